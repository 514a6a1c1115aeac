// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying a full plan (1000 elements) on the screen and onto a printer
// page: one row per element kind and line type, and a plan mixing them all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "1_platform/backend_headless.h"
#include "2_plan/renderer.h"
#include "2_plan/units.h"
#include "3_screen/status_bar.h"
#include "5_commands/export_dxf.h"

namespace kavo {
namespace {

using plan::PlanElement;
using Maker = std::function<PlanElement(std::mt19937&)>;

// A value in [0, n) from the generator's raw output. n must be positive.
int rand(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// Both end points fall inside 640 x 470, the drawing area.
Maker lines(uint8_t kind, uint16_t style) {
  return [=](std::mt19937& r) {
    return plan::makeElement(kind, rand(r, 640), rand(r, 470), rand(r, 640), rand(r, 470), style);
  };
}

// The third and fourth fields are 5..104 and 5..84, so they are never zero.
Maker ovals(uint16_t style) {
  return [=](std::mt19937& r) {
    return plan::makeElement(plan::kind::kOval, rand(r, 640), rand(r, 470), 5 + rand(r, 100), 5 + rand(r, 80),
                             style);
  };
}

// The fourth and fifth fields are 0..359. The element's text holds a number from 5..104, written
// as decimal digits.
Maker arcs(uint16_t style) {
  return [=](std::mt19937& r) {
    PlanElement e =
        plan::makeElement(plan::kind::kArc, rand(r, 640), rand(r, 470), rand(r, 360), rand(r, 360), style);
    plan::setText(e, std::to_string(5 + rand(r, 100)));
    return e;
  };
}

// The second corner is never left of or above the first: it lies up to 79 columns right and 59
// rows below.
Maker clearedAreas() {
  return [](std::mt19937& r) {
    const int x = rand(r, 600), y = rand(r, 430);
    return plan::makeElement(plan::kind::kClearedArea, x, y, x + rand(r, 80), y + rand(r, 60), 0);
  };
}

struct Row {
  std::string name;
  std::vector<Maker> makers;  // used in turn
};

// Twelve single-kind rows (4 kinds x 3 line types), then ClearedAreas, then Mixed. Mixed uses 5
// makers per type plus one cleared-area maker, 16 in all. Plain lines appear twice per type, so
// they make up a larger share of the mixed plan.
std::vector<Row> rows() {
  std::vector<Row> r;
  const char* types[] = {"Thin", "Thick", "Dotted"};
  for (uint16_t t = 0; t < 3; ++t) {
    r.push_back({std::string("Lines") + types[t], {lines(plan::kind::kLine, t)}});
    r.push_back({std::string("EraseLines") + types[t], {lines(plan::kind::kEraseLine, t)}});
    r.push_back({std::string("Ovals") + types[t], {ovals(t)}});
    r.push_back({std::string("Arcs") + types[t], {arcs(t)}});
  }
  r.push_back({"ClearedAreas", {clearedAreas()}});
  Row mixed{"Mixed", {}};
  for (uint16_t t = 0; t < 3; ++t)
    for (Maker m : {lines(plan::kind::kLine, t), lines(plan::kind::kLine, t),
                    lines(plan::kind::kEraseLine, t), ovals(t), arcs(t)})
      mixed.makers.push_back(m);
  mixed.makers.push_back(clearedAreas());
  r.push_back(mixed);
  return r;
}

// Members are built in declaration order: backend, then platform on it, then ctx on platform. The
// constructor opens the drawing screen, then appends elements until the store has no room. It uses
// the row's makers in turn with seed 7, so every run builds the same plan.
struct FullPlan {
  explicit FullPlan(const Row& row) : platform(backend), ctx(platform) {
    plan::initElementStore(ctx.plan, 1);
    screen::openDrawingScreen(ctx);
    std::mt19937 rng(7);
    for (int i = 0; plan::hasRoom(ctx.plan); ++i)
      plan::appendElement(ctx.plan, row.makers[i % row.makers.size()](rng));
  }
  platform::HeadlessBackend backend;
  platform::Platform platform;
  Context ctx;
};

// Each iteration clears the drawing area first, so each redraw starts from a blank area rather
// than drawing over the last one.
void redraw(benchmark::State& state, const Row& row) {
  FullPlan p(row);
  for (auto _ : state) {
    plan::clearDrawingArea(p.ctx.g());
    plan::redrawPlan(p.ctx.canvas(), p.ctx.plan);
  }
}

// A 1275 x 1650 page replaces the screen as the drawing target. The scales map the 640 x 470 area
// onto it: 1275 / 640 ≈ 1.99 across and 1650 / 470 ≈ 3.51 down.
void printReplay(benchmark::State& state, const Row& row) {
  FullPlan p(row);
  gfx::Surface page(1275, 1650);
  gfx::attach(p.ctx.g(), page);
  p.ctx.units.printMode = true;
  p.ctx.units.printScaleX = 1275.0 / 640;
  p.ctx.units.printScaleY = 1650.0 / 470;
  for (auto _ : state) {
    gfx::clearViewport(p.ctx.g());
    plan::printReplay(p.ctx.canvas(), p.ctx.plan);
  }
}

// A full plan as a DXF drawing, cuts of its erases included.
void dxf(benchmark::State& state, const Row& row) {
  FullPlan p(row);
  char dir[] = "/tmp/kavo-bench-XXXXXX";
  // mkdtemp replaces the XXXXXX in dir in place. The resulting name is what dxfOfPlan writes under
  // and what rmdir later removes.
  if (!::mkdtemp(dir)) return state.SkipWithError("no temporary directory");
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(exporting::dxfOfPlan(p.ctx.plan, dir, error));
  ::rmdir(dir);
  if (!error.empty()) state.SkipWithError(error.c_str());
}

// Registration runs while statics are initialised, before the benchmark main starts. Every row
// gets a redraw benchmark. Only Mixed also gets the print replay and DXF benchmarks.
[[maybe_unused]] const bool kRegistered = [] {
  for (const Row& row : rows()) {
    benchmark::RegisterBenchmark(("BM_Redraw1000/" + row.name).c_str(), redraw, row)
        ->Unit(benchmark::kMicrosecond);
    if (row.name == "Mixed") {
      benchmark::RegisterBenchmark("BM_PrintReplay1000/Mixed", printReplay, row)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark("BM_Dxf1000/Mixed", dxf, row)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace kavo
