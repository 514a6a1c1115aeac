// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/printer_streams.h"

namespace kavo::print {

// PackBits coding: 2 to 128 equal bytes become 257 - run and the byte, so five zeros give 252 (-4
// as a signed byte) and 0. A literal of 1 to 128 bytes is preceded by its length less one.
void packBits(const uint8_t* data, int n, std::string& out) {
  int i = 0;
  while (i < n) {
    int run = 1;
    while (i + run < n && run < 128 && data[i + run] == data[i]) ++run;
    if (run >= 2) {
      out += static_cast<char>(257 - run);
      out += static_cast<char>(data[i]);
      i += run;
      continue;
    }
    // Bytes as they are, up to where a run of two or more begins.
    int lit = 1;
    while (i + lit < n && lit < 128 && !(i + lit + 1 < n && data[i + lit] == data[i + lit + 1])) ++lit;
    out += static_cast<char>(lit - 1);
    out.append(reinterpret_cast<const char*>(data + i), static_cast<size_t>(lit));
    i += lit;
  }
}

std::string encodePage(const PageSetup& setup, const PageBitmap& page) {
  // Only a landscape page is turned; a portrait page is used as it is and turned stays empty.
  const PageBitmap turned = setup.landscape ? turnOntoPaper(page) : PageBitmap();
  const PageBitmap& paper = setup.landscape ? turned : page;
  switch (setup.language) {
    case Language::kEscP: return encodeEscP(paper);
    case Language::kEscP2: return encodeEscP2(paper);
    case Language::kProprinter: return encodeProprinter(paper);
    case Language::kPcl: return encodePcl(paper, setup.paperDpiX, false);
    case Language::kPclPacked: return encodePcl(paper, setup.paperDpiX, true);
  }
  // A language outside the switch gives an empty stream.
  return {};
}

}  // namespace kavo::print
