// Replaying a full plan on the screen and onto a printer page.
#include <benchmark/benchmark.h>

#include <random>

#include "plan/renderer.h"
#include "platform/backend_headless.h"
#include "screen/status_bar.h"

namespace kavo {
namespace {

struct FullPlan {
  FullPlan() : platform(backend), ctx(platform) {
    plan::initElementStore(ctx.plan, 1);
    screen::openDrawingScreen(ctx);
    std::mt19937 rng(7);
    for (int i = 0; i < 1001; ++i) {
      plan::PlanElement& e = ctx.plan.slot(ctx.plan.nextSlot);
      e = {};
      e.kind = i % 4 == 3 ? plan::kind::kEraseLine : plan::kind::kLine;
      e.x1 = static_cast<int16_t>(rng() % 640), e.y1 = static_cast<int16_t>(rng() % 470);
      e.x2 = static_cast<int16_t>(rng() % 640), e.y2 = static_cast<int16_t>(rng() % 470);
      e.style = static_cast<uint16_t>(rng() % 3);
      plan::advanceNextSlot(ctx.plan);
    }
  }
  platform::HeadlessBackend backend;
  platform::Platform platform;
  Context ctx;
};

void BM_RedrawPlan1001Lines(benchmark::State& state) {
  FullPlan p;
  for (auto _ : state) {
    screen::clearDrawingArea(p.ctx);
    plan::redrawPlan(p.ctx);
  }
}
BENCHMARK(BM_RedrawPlan1001Lines)->Unit(benchmark::kMicrosecond);

void BM_PrintReplay1001Lines(benchmark::State& state) {
  FullPlan p;
  gfx::Surface page(1275, 1650);
  gfx::attach(p.ctx.g(), page);
  p.ctx.units.printMode = true;
  p.ctx.units.printScaleX = 1275.0 / 640;
  p.ctx.units.printScaleY = 1650.0 / 470;
  for (auto _ : state) {
    gfx::clearViewport(p.ctx.g());
    plan::printReplay(p.ctx);
  }
}
BENCHMARK(BM_PrintReplay1001Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
