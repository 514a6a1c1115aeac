// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon (src/1_platform/icon.h) for the desktop, at
// build time:  icongen SIZE OUT.png  makes it SIZE x SIZE pixels, and
// icongen svg OUT.svg  makes the scalable one.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "1_platform/icon.h"
#include "1_platform/safe_write.h"

int main(int argc, char** argv) {
  const bool svg = argc == 3 && std::strcmp(argv[1], "svg") == 0;
  const int size = argc == 3 && !svg ? std::atoi(argv[1]) : 0;
  if (!svg && (size < 1 || size > 1024)) {
    std::fprintf(stderr, "usage: icongen SIZE OUT.png | icongen svg OUT.svg\n");
    return 2;
  }
  const std::string bytes =
      svg ? kavo::platform::iconSvg() : kavo::platform::pngBytes(kavo::platform::iconImage(size));
  if (bytes.empty() ||
      kavo::files::writeWhole(argv[2], bytes.data(), bytes.size(), kavo::files::Create::kReplace)) {
    std::fprintf(stderr, "icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
