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

  // Factors above 1 take coordinates beyond 16 bits, unequal as on a printer
  // whose dots are not square.
  gfx::Surface page(300, 400);
  gfx::attach(ctx.g(), page);
  ctx.units.printMode = true;
  ctx.units.printScaleX = 2.5, ctx.units.printScaleY = 1.875;
  plan::printReplay(ctx.canvas(), ctx.plan);
  ctx.units.printMode = false;
  platform::enterGraphics(ctx.pf);

  fuzz::alterEverything(ctx);
  screen::replayPlan(ctx);
  fuzz::purgeEverything(ctx.plan);
  return 0;
}
