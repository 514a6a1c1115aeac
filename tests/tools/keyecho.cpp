// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the real window and prints the DOS byte codes of every key typed,
// one line per key press, until Esc; then whether a timed wait for a key ran
// out on the way. The window tests drive it.
#include <cstdio>

#include "1_platform/backend_sdl.h"
#include "1_platform/platform.h"

int main() {
  std::string error;
  auto backend = kavo::platform::createSdlBackend(error);
  if (!backend) {
    std::fprintf(stderr, "keyecho: %s\n", error.c_str());
    return 1;
  }
  kavo::platform::Platform p(*backend);
  kavo::platform::enterGraphics(p);
  kavo::gfx::outTextXY(p.gfx, 10, 10, "keyecho: type keys, Esc ends");
  bool timedOut = false;
  try {
    for (;;) {
      while (!kavo::platform::waitForKey(p, 50)) timedOut = true;
      const int b = kavo::platform::readKey(p);
      if (b == 0) {
        std::printf("0 %d\n", kavo::platform::readKey(p));
      } else {
        std::printf("%d\n", b);
        if (b == 27) break;
      }
      std::fflush(stdout);
    }
  } catch (const kavo::platform::CloseRequested&) {
    std::printf("closed\n");
  }
  if (timedOut) std::printf("timed out\n");
  return 0;
}
