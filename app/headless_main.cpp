// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kavo without a window: runs a key script from start-up, then writes the
// screen to a PNG file and prints the plan and the sounds. For trying a
// behaviour from the outside:
//
//   kavo-headless "Enter 6 6 Enter Alt+U" screen.png
//   kavo-headless "F1 &Esc Pause:500 Esc"
//
// Keys are typed as the program waits for them; "&" types a key ahead with
// the one before it, "Pause:N" lets N ms pass. The whole notation is
// described in src/1_platform/backend_headless.h.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "1_platform/backend_headless.h"
#include "1_platform/frame.h"
#include "1_platform/safe_write.h"
#include "6_program/program.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: kavo-headless KEYS [SCREEN.png]\n");
    return 2;
  }
  try {
    kavo::platform::HeadlessBackend backend(argv[1]);
    kavo::platform::Platform platform(backend);
    kavo::Context ctx(platform);
    const kavo::RunResult result = kavo::runProgram(ctx);
    if (argc == 3) {
      const std::string png = kavo::platform::pngBytes(kavo::platform::compose(platform.display));
      const int failure = png.empty() ? EINVAL
                                      : kavo::files::writeWhole(argv[2], png.data(), png.size(),
                                                                kavo::files::Create::kReplace);
      if (failure) {
        std::fprintf(stderr, "kavo-headless: cannot write %s: %s\n", argv[2], std::strerror(failure));
        return 2;
      }
    }
    std::printf("%s, exit code %d\n", result.scriptEnded ? "script ended" : "program ended", result.exitCode);
    std::printf("elements %d, NextSlot %d, PlanModified %d\n", ctx.plan.nextSlot - 1, ctx.plan.nextSlot,
                ctx.plan.planModified);
    for (int i = 1; i < ctx.plan.nextSlot; ++i) {
      const kavo::plan::PlanElement& e = ctx.plan.slot(i);
      std::printf("  %4d: kind %3d  (%d, %d) (%d, %d)  style %d  \"%s\"\n", i, e.kind, int{e.x1}, int{e.y1},
                  int{e.x2}, int{e.y2}, int{e.style}, kavo::plan::textOf(e).c_str());
    }
    std::printf("cursor (%d, %d), speed %d\n", int{ctx.draw.cursorPos.x}, int{ctx.draw.cursorPos.y},
                int{ctx.draw.cursorSpeed});
    for (const kavo::platform::Tone& t : backend.tones)
      std::printf("  tone %d Hz %d ms\n", t.frequency_hz, t.length_ms);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "kavo-headless: %s\n", e.what());
    return 2;
  }
  return 0;
}
