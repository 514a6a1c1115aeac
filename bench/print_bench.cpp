// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a full plan (1001 elements of every kind the renderer draws):
// the page drawn in the printer's dots and encoded in its language, at
// 150 dpi (the laser drivers) and 180 dpi (the 24-pin), and the PDF made
// of such a page.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <string>

#include "1_platform/backend_headless.h"
#include "2_plan/renderer.h"
#include "3_screen/status_bar.h"
#include "4_services/devices.h"
#include "4_services/page_bitmap.h"
#include "4_services/pdf_page.h"
#include "4_services/printer_settings.h"
#include "4_services/printer_streams.h"

namespace kavo {
namespace {

int rand(std::mt19937& r, int n) { return static_cast<int>(r() % static_cast<unsigned>(n)); }

// i % 8 picks the kind: 0 and 1 make lines, 2 an erase line, 3 a rectangle, 4 an oval, 5 an arc, 6
// a text, and 7 a cleared area. Style cycles 0, 1, 2 with i % 3. For example, i = 13 gives an arc
// with style 1. x and y are drawn before the switch, so every kind takes them from the generator
// in the same order.
plan::PlanElement mixedElement(std::mt19937& r, int i) {
  using namespace plan::kind;
  const uint16_t style = static_cast<uint16_t>(i % 3);
  const int x = rand(r, 640), y = rand(r, 470);
  switch (i % 8) {
    case 0:
    case 1: return plan::makeElement(kLine, x, y, rand(r, 640), rand(r, 470), style);
    case 2: return plan::makeElement(kEraseLine, x, y, rand(r, 640), rand(r, 470), style);
    case 3: return plan::makeElement(kRectangle, x, y, x + rand(r, 120), y + rand(r, 90), style);
    case 4: return plan::makeElement(kOval, x, y, 5 + rand(r, 100), 5 + rand(r, 80), style);
    case 5: {
      plan::PlanElement e = plan::makeElement(kArc, x, y, rand(r, 360), rand(r, 360), style);
      plan::setText(e, std::to_string(5 + rand(r, 100)));
      return e;
    }
    case 6: {
      plan::PlanElement e = plan::makeElement(kText, x, y, 0, 0, 0);
      plan::setText(e, "Bedroom 12'6\" x 10'");
      return e;
    }
    default: return plan::makeElement(kClearedArea, x, y, x + rand(r, 40), y + rand(r, 30), 0);
  }
}

struct PrintedPlan {
  // Slots are filled through appendElement until there is no room. One more element then goes into
  // kMaxNextSlot, with an end marker after it in kLastSlot. The driver code is stored in the
  // config before preparePrinterDriver reads it.
  explicit PrintedPlan(int code) : platform(backend), ctx(platform) {
    plan::initElementStore(ctx.plan, 1);
    screen::openDrawingScreen(ctx);
    std::mt19937 rng(7);
    int i = 0;
    for (; plan::hasRoom(ctx.plan); ++i) plan::appendElement(ctx.plan, mixedElement(rng, i));
    // Commands stop at 1000; a plan loaded from a file may hold one more.
    plan::PlanState& pl = ctx.plan;
    pl.slot(plan::kMaxNextSlot) = mixedElement(rng, i);
    pl.slot(plan::kLastSlot) = plan::makeElement(plan::kind::kEndMarker, 0, 0, 0, 0, 0);
    // These two slots were written directly rather than through appendElement, so they are marked
    // allocated here by hand.
    pl.allocated[plan::kMaxNextSlot] = pl.allocated[plan::kLastSlot] = true;
    ctx.config.printerDriver = static_cast<uint8_t>(code);
    print::preparePrinterDriver(ctx);
    // The 24-pin setup serves kDotMatrix24. Every other code, LaserJet included, gets kHpLj2's
    // page size in the prepared graph mode.
    setup =
        *print::pageSetup(print::driverName(code == print::kDotMatrix24 ? print::kEp24Pin : print::kHpLj2),
                          ctx.print.graphMode);
  }
  // The page as the print job draws it: a blank page, then the plan.
  gfx::Surface drawPage() {
    // Each call draws on a fresh blank page. printMode is switched on only for the replay, then
    // off again, so ctx is left drawing for the screen.
    gfx::Surface page(setup.widthPx(), setup.heightPx());
    gfx::attach(ctx.g(), page);
    ctx.units.printMode = true;
    plan::printReplay(ctx.canvas(), ctx.plan);
    ctx.units.printMode = false;
    return page;
  }
  platform::HeadlessBackend backend;
  platform::Platform platform;
  Context ctx;
  print::PageSetup setup;
};

// Each iteration draws, packs and encodes the whole page. bytes keeps the stream size from the
// last iteration for the counter. The elements counter is replayEnd - 1.
void printPage(benchmark::State& state, int code) {
  PrintedPlan p(code);
  size_t bytes = 0;
  for (auto _ : state) {
    const gfx::Surface page = p.drawPage();
    const std::string stream = print::encodePage(p.setup, print::packPage(page));
    bytes = stream.size();
    benchmark::DoNotOptimize(stream.data());
  }
  state.counters["elements"] = p.ctx.plan.replayEnd - 1;
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}

void pdfOfPage(benchmark::State& state) {
  PrintedPlan p(print::kLaserJet);
  // The page is drawn and packed once, outside the loop, so only the PDF encoding is timed. It is
  // given 150 x 150 dots on an 8.5 x 11 page.
  const print::PageBitmap dots = print::packPage(p.drawPage());
  std::string error;
  for (auto _ : state) {
    const std::optional<std::string> pdf = print::pdfOfPage(dots, 150, 150, 8.5, 11, "bench", error);
    if (!pdf) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(pdf);
  }
}

BENCHMARK_CAPTURE(printPage, LaserJet150, print::kLaserJet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printPage, DotMatrix24, print::kDotMatrix24)->Unit(benchmark::kMillisecond);
BENCHMARK(pdfOfPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavo
