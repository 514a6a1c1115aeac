// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon (src/1_platform/icon.h) as a PNG file for the
// desktop, at build time:  icongen SCALE OUT.png  makes it SCALE x 32 pixels.
#include <cstdio>
#include <cstdlib>

#include "1_platform/icon.h"
#include "1_platform/safe_write.h"

int main(int argc, char** argv) {
  const int scale = argc == 3 ? std::atoi(argv[1]) : 0;
  if (scale < 1 || scale > 16) {
    std::fprintf(stderr, "usage: icongen SCALE OUT.png\n");
    return 2;
  }
  const std::string png = kavo::platform::pngBytes(kavo::platform::iconFrame(scale));
  if (png.empty() ||
      kavo::files::writeWhole(argv[2], png.data(), png.size(), kavo::files::Create::kReplace)) {
    std::fprintf(stderr, "icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
