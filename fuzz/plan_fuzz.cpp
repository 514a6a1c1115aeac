// Fuzz target: a plan file as anyone might hand it over. It is loaded as the
// program loads it, replayed on the screen and on a printer page, and put
// through every alter-plan function; nothing may crash, read or write out of
// bounds, overflow, or leave the table unsound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "alter/plan_edits.h"
#include "files/plan_file.h"
#include "plan/renderer.h"
#include "platform/backend_headless.h"
#include "screen/status_bar.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

void checkTable(const kavo::plan::PlanState& p) {
  using namespace kavo::plan;
  check(p.nextSlot >= 1 && p.nextSlot <= kMaxNextSlot);
  check(p.slot(p.nextSlot).kind == kind::kEndMarker);
  if (p.allocated[kLastSlot]) check(p.slot(kLastSlot).kind == kind::kEndMarker);
  for (int i = 1; i < p.nextSlot; ++i) check(p.slot(i).textLength <= kTextCapacity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  static platform::HeadlessBackend backend;
  static platform::Platform platform(backend);
  Context ctx(platform);
  plan::initElementStore(ctx.plan, 1);
  files::LoadDamage damage;
  if (!files::readPlan(std::string_view(reinterpret_cast<const char*>(data), size), ctx.plan, damage))
    return 0;
  checkTable(ctx.plan);

  screen::openDrawingScreen(ctx);
  screen::replayPlan(ctx);
  checkTable(ctx.plan);

  gfx::Surface page(300, 400);
  gfx::attach(ctx.g(), page);
  ctx.units.printMode = true;
  ctx.units.printScaleX = 0.47, ctx.units.printScaleY = 0.85;
  plan::printReplay(ctx);
  ctx.units.printMode = false;
  platform::enterGraphics(ctx.pf);

  plan::PlanState& p = ctx.plan;
  alter::reverseHorizontally(p, true);
  alter::reverseVertically(p, false);
  alter::hasWallSystems(p);
  const alter::Box box = alter::planExtent(p);
  alter::shiftPlan(p, 17 - box.left, -box.top);
  const std::vector<int> group = alter::elementsInside(p, {0, 0, 639, 469});
  alter::moveGroup(p, group, 3, -2);
  alter::copyGroup(p, group, -5, 4);
  for (int i = 1; i < p.nextSlot && i < 40; ++i) {
    const plan::PlanElement e = p.slot(i);
    p.slot(i) = alter::resized(e, e, 1.1);
    alter::hits(ctx, p.slot(i), {320, 240});
    alter::elementCategory(e.kind);
  }
  checkTable(p);
  while (p.nextSlot > 1) plan::removeSlot(p, 1 + (p.nextSlot * 7) % (p.nextSlot - 1));
  checkTable(p);
  return 0;
}
