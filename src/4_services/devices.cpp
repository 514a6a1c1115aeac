// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/devices.h"

#include <cmath>
#include <string>

namespace kavo::print {

namespace {

// Only the width differs between letter and wide carriage; the height is the same 11 inches.
constexpr double kLetterWidthIn = 8.5, kWideWidthIn = 14, kPaperHeightIn = 11;

// The names addDriverImage accepts; X24 and DJ500B are not among them.
constexpr std::string_view kBuiltIn[] = {"EP9PIN", "EP24PIN", "HPLJ2"};

// Builds a portrait page; landscape and port are set later by pageSetup.
PageSetup dotMatrix(Language lang, int dpiX, int dpiY, bool wide) {
  PageSetup p;
  p.language = lang;
  p.paperDpiX = dpiX, p.paperDpiY = dpiY;
  p.paperWidthIn = wide ? kWideWidthIn : kLetterWidthIn;
  p.paperHeightIn = kPaperHeightIn;
  return p;
}

}  // namespace

// A linear search keeps a name's number stable. A new name gets the next number after
// kFirstDriverNumber, and imageAdded grows in step with names so both share one index.
int installDriver(DeviceTable& t, std::string_view name) {
  for (size_t i = 0; i < t.names.size(); ++i)
    if (t.names[i] == name) return DeviceTable::kFirstDriverNumber + static_cast<int>(i);
  t.names.emplace_back(name);
  t.imageAdded.push_back(false);
  return DeviceTable::kFirstDriverNumber + static_cast<int>(t.names.size()) - 1;
}

int addDriverImage(DeviceTable& t, std::string_view name) {
  bool known = false;
  for (std::string_view b : kBuiltIn) known |= b == name;
  if (!known) return -1;
  const int number = installDriver(t, name);
  // Subtracting kFirstDriverNumber turns the driver number back into the index into imageAdded.
  t.imageAdded[number - DeviceTable::kFirstDriverNumber] = true;
  return 0;
}

// Rounds to the nearest pixel; e.g. 8.5 inches at 120 dpi is 1020 pixels.
int PageSetup::paperWidthPx() const { return static_cast<int>(std::lround(paperWidthIn * paperDpiX)); }
int PageSetup::paperHeightPx() const { return static_cast<int>(std::lround(paperHeightIn * paperDpiY)); }

std::optional<PageSetup> pageSetup(std::string_view name, int mode) {
  constexpr int kPortBits = kLpt2Mode | kCom1Mode;
  // Strips the landscape and port bits to leave the model. For example, mode 161 (129 + 32) gives
  // model 129, EP9PIN letter on LPT 2. By the header's numbers, COM 2 (40) is both port bits
  // together.
  const int model = mode & ~(kLandscapeMode | kPortBits);
  std::optional<PageSetup> p;
  if (name == "EP9PIN" && (model == 129 || model == 132))
    p = dotMatrix(Language::kEscP, 120, 144, model == 132);
  else if (name == "EP24PIN" && (model == 128 || model == 132))
    p = dotMatrix(Language::kEscP2, 180, 180, model == 132);
  else if (name == "X24" && (model == 128 || model == 130))
    p = dotMatrix(Language::kProprinter, 180, 180, model == 130);
  else if ((name == "HPLJ2" || name == "DJ500B") && (model == 0 || model == 2))
    p = dotMatrix(name == "HPLJ2" ? Language::kPcl : Language::kPclPacked, model == 0 ? 75 : 150,
                  model == 0 ? 75 : 150, false);
  // An unknown driver or model leaves `p` empty, and it is returned before landscape or port is
  // set.
  if (!p) return p;
  p->landscape = (mode & kLandscapeMode) != 0;
  // Neither port bit set means LPT 1.
  switch (mode & kPortBits) {
    case kLpt2Mode: p->port = Port::kLpt2; break;
    case kCom1Mode: p->port = Port::kCom1; break;
    case kCom2Mode: p->port = Port::kCom2; break;
    default: p->port = Port::kLpt1; break;
  }
  return p;
}

}  // namespace kavo::print
