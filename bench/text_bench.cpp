// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of text on the 640 x 480 screen, with the glyph cache cold (emptied
// before every string) and warm.
#include <benchmark/benchmark.h>

#include <string_view>

#include "1_platform/glyph_cache.h"
#include "1_platform/graphics.h"
#include "1_platform/scratch.h"

namespace kavo::gfx {
namespace {

struct Screen {
  Screen() : surface(640, 480) { attach(g, surface); }
  void forgetGlyphs() { surface.scratch.get().glyphs.reset(); }
  Surface surface;
  Graphics g;
};

constexpr std::string_view kTwenty = "Twenty characters ok";
// Lights 516 pixels in the 8 x 8 font.
constexpr std::string_view kDigitsAndCapitals = "0123456789 ABCDEFGHIJ";
// The longest odometer text of the status bar.
constexpr std::string_view kOdometer = " Horiz 12 ft  3 in  Vert 0 ft  7 in      ";

void drawText(benchmark::State& state, int font, int size, std::string_view text, bool cold) {
  Screen s;
  s.g.text.font = font;
  s.g.text.size = size;
  for (auto _ : state) {
    if (cold) s.forgetGlyphs();
    outTextXY(s.g, 10, 100, text);
  }
  benchmark::DoNotOptimize(s.surface.pixels.data());
}

void BM_Text8x8_20(benchmark::State& state) { drawText(state, kDefaultFont, 1, kTwenty, false); }
BENCHMARK(BM_Text8x8_20);

void BM_TextTriplex_20(benchmark::State& state) { drawText(state, kTriplexFont, 4, kTwenty, false); }
BENCHMARK(BM_TextTriplex_20);

void BM_Text8x8_516px(benchmark::State& state) {
  drawText(state, kDefaultFont, 1, kDigitsAndCapitals, state.range(0));
}
BENCHMARK(BM_Text8x8_516px)->ArgName("cold")->Arg(1)->Arg(0);

// Triplex at size 1 and 3, 20 characters, cold and warm.
void BM_TextTriplexSize_20(benchmark::State& state) {
  drawText(state, kTriplexFont, static_cast<int>(state.range(0)), kTwenty, state.range(1));
}
BENCHMARK(BM_TextTriplexSize_20)->ArgNames({"size", "cold"})->ArgsProduct({{1, 3}, {1, 0}});

// The odometers in the status bar: Small at size 4, left-justified and
// vertically centred in the clipping box.
void BM_TextSmallStatus(benchmark::State& state) {
  Screen s;
  setViewport(s.g, {0, 472, 250, 479, true});
  s.g.text = {kSmallFont, kHorizDir, 4, kLeftText, kVCentreText};
  for (auto _ : state) {
    if (state.range(0)) s.forgetGlyphs();
    outTextXY(s.g, 0, 2, kOdometer);
  }
  benchmark::DoNotOptimize(s.surface.pixels.data());
}
BENCHMARK(BM_TextSmallStatus)->ArgName("cold")->Arg(1)->Arg(0);

// What the drawing screen does after a key: a Triplex prompt, then the status
// bar in Small, so the two fonts take turns.
void BM_TextTriplexThenSmall(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    s.g.text = {kTriplexFont, kHorizDir, 3, kLeftText, kTopText};
    outTextXY(s.g, 10, 10, kTwenty);
    s.g.text = {kSmallFont, kHorizDir, 4, kLeftText, kVCentreText};
    outTextXY(s.g, 0, 474, kOdometer);
  }
  benchmark::DoNotOptimize(s.surface.pixels.data());
}
BENCHMARK(BM_TextTriplexThenSmall);

}  // namespace
}  // namespace kavo::gfx
