/*
 * Reads and writes the 104-byte settings record whole, with each owner-name character stored two
 * higher. Bytes a short or missing file does not supply keep their current values, and a short
 * file is rewritten at once. After every read pickWithTab is set to 1, and a zero reserved71
 * becomes 12.
 */
#include "ui/configuration.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "context.h"
#include "files/safe_write.h"
#include "ui/menu.h"

namespace kavo::ui {

namespace {

constexpr int kNameShift = 2;  // the file keeps each character of the name plus 2

void shiftName(Configuration& c, int by) {
  // The length is capped in place first, so a damaged length byte never carries the loop past the
  // name buffer.
  c.ownerNameLength = std::min<uint8_t>(c.ownerNameLength, kOwnerNameCapacity);
  for (int i = 0; i < c.ownerNameLength; ++i) c.ownerName[i] = static_cast<char>(c.ownerName[i] + by);
}

}  // namespace

std::string ownerName(const Configuration& c) {
  return std::string(c.ownerName, std::min<size_t>(c.ownerNameLength, kOwnerNameCapacity));
}

void readConfiguration(Context& ctx) {
  Configuration& cfg = ctx.config;
  std::ifstream in(kConfigFileName, std::ios::binary);
  if (in) {
    // Starting from a copy of the current settings lets a short file change only the bytes it
    // holds.
    Configuration read = cfg;
    in.read(reinterpret_cast<char*>(&read), sizeof read);
    const bool whole = in.gcount() == static_cast<std::streamsize>(sizeof read);
    in.close();
    shiftName(read, -kNameShift);
    cfg = read;
    if (!whole) writeConfiguration(ctx);
  }
  cfg.pickWithTab = 1;
  if (cfg.reserved71 == 0) cfg.reserved71 = 12;
}

int writeConfiguration(const Context& ctx) {
  Configuration stored = ctx.config;
  shiftName(stored, kNameShift);
  return files::writeWhole(kConfigFileName, &stored, sizeof stored, files::Create::kReplace, ctx.fileCalls);
}

void saveSettings(Context& ctx) {
  // writeWhole returns an errno value, which strerror turns into the message's text.
  const int failure = writeConfiguration(ctx);
  if (!failure) return;
  platform::enterText(ctx.pf);
  showHelpWindow(ctx, 8, 8, 72, 15, " The Settings were NOT saved ",
                 {"", std::string(" ") + kConfigFileName + ": " + std::strerror(failure), "",
                  " They stay in force until Kavo ends.", "", "                                Hit any key"});
}

}  // namespace kavo::ui
