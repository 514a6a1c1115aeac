// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/configuration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "1_platform/safe_write.h"
#include "3_screen/context.h"
#include "3_screen/menu.h"

namespace kavo::ui {

namespace {

constexpr int kNameShift = 2;  // the file keeps each character of the name plus 2

void shiftName(Configuration& c, int by) {
  c.ownerNameLength = std::min<uint8_t>(c.ownerNameLength, kOwnerNameCapacity);
  for (int i = 0; i < c.ownerNameLength; ++i) c.ownerName[i] = static_cast<char>(c.ownerName[i] + by);
}

// Reads the file over `cfg`; returns false when it was there but shorter
// than the record. Never waits: a FIFO of the name opens at once, and only a
// regular file is read.
bool readSettingsFile(Configuration& cfg) {
  const int fd = ::open(kConfigFileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return true;
  struct stat s {};
  bool whole = true;
  if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode)) {
    Configuration read = cfg;
    size_t got = 0;
    while (got < sizeof read) {
      const ssize_t n = ::read(fd, reinterpret_cast<char*>(&read) + got, sizeof read - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    whole = got == sizeof read;
    shiftName(read, -kNameShift);
    cfg = read;
  }
  ::close(fd);
  return whole;
}

// What every reading of the settings sets.
void settle(Configuration& cfg) {
  cfg.pickWithTab = 1;
  if (cfg.reserved71 == 0) cfg.reserved71 = 12;
}

}  // namespace

std::string ownerName(const Configuration& c) {
  return std::string(c.ownerName, std::min<size_t>(c.ownerNameLength, kOwnerNameCapacity));
}

bool readSettings(Context& ctx) {
  const bool whole = readSettingsFile(ctx.config);
  settle(ctx.config);
  return whole;
}

void readConfiguration(Context& ctx) {
  if (!readSettingsFile(ctx.config)) writeConfiguration(ctx);
  settle(ctx.config);
}

int writeConfiguration(const Context& ctx) {
  Configuration stored = ctx.config;
  shiftName(stored, kNameShift);
  return files::writeWhole(kConfigFileName, &stored, sizeof stored, files::Create::kReplace, ctx.fileCalls);
}

void saveSettings(Context& ctx) {
  const int failure = writeConfiguration(ctx);
  if (!failure) return;
  platform::enterText(ctx.pf);
  showHelpWindow(ctx, 8, 8, 72, 15, " The Settings were NOT saved ",
                 {"", std::string(" ") + kConfigFileName + ": " + std::strerror(failure), "",
                  " They stay in force until Kavo ends.", "", "                                Hit any key"});
}

}  // namespace kavo::ui
