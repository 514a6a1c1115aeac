// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a plan file as anyone might hand it over. It is loaded as the
// program loads it, replayed on the screen and on a printer page, put
// through every alter-plan function and replayed again; nothing may crash,
// read or write out of bounds, overflow, or leave the table unsound.
#include <cstddef>
#include <cstdint>

#include "1_platform/backend_headless.h"
#include "2_plan/renderer.h"
#include "3_screen/status_bar.h"
#include "plan_fuzzing.h"
#include "plan_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  static platform::HeadlessBackend backend;
  static platform::Platform platform(backend);
  Context ctx(platform);
  if (!fuzz::loadPlan(ctx, data, size)) return 0;

  screen::openDrawingScreen(ctx);
  screen::replayPlan(ctx);
  fuzz::checkTable(ctx.plan);

  // The page's factors come from two bytes of the header that the program
  // never reads: from 0.25 to 10, past a 600-dpi page's 9.4, and unequal as on
  // a printer whose dots are not square.
  auto factor = [&](size_t at) { return 0.25 + (size > at ? data[at] % 40 : 9) * 0.25; };
  gfx::Surface page(300, 400);
  gfx::attach(ctx.g(), page);
  ctx.units.printMode = true;
  ctx.units.printScaleX = factor(3), ctx.units.printScaleY = factor(4);
  plan::printReplay(ctx.canvas(), ctx.plan);
  ctx.units.printMode = false;
  platform::enterGraphics(ctx.pf);

  fuzz::alterEverything(ctx);
  screen::replayPlan(ctx);
  fuzz::purgeEverything(ctx.plan);
  return 0;
}
