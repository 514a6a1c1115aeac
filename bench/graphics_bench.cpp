// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the graphics surface on the 640 x 480 screen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "1_platform/graphics.h"

namespace kavo::gfx {
namespace {

struct Screen {
  Screen() : surface(640, 480) { attach(g, surface); }
  Surface surface;
  Graphics g;
};

// Time spent zeroing the raw pixel buffer with memset, as a floor to compare clearViewport
// against. DoNotOptimize keeps the compiler from dropping stores that nothing reads.
void BM_Memset(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    std::memset(s.surface.pixels.data(), 0, s.surface.pixels.size());
    benchmark::DoNotOptimize(s.surface.pixels.data());
  }
}
BENCHMARK(BM_Memset);

// Clears through the Graphics with the viewport that attach left in place, so it measures the same
// buffer as BM_Memset, but by the library's own path.
void BM_ClearScreen(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    clearViewport(s.g);
    benchmark::DoNotOptimize(s.surface.pixels.data());
  }
}
BENCHMARK(BM_ClearScreen);

// Random points over the whole screen, the same on every run.
std::vector<int> randomPoints() {
  // The fixed seed gives the same 2048 (x, y) pairs in every run. Each x falls in 0..639 and each
  // y in 0..479, so rows 470..479 lie below the drawing area.
  std::mt19937 rng(1);
  std::vector<int> c(4096);
  for (size_t i = 0; i < c.size(); i += 2) c[i] = rng() % 640, c[i + 1] = rng() % 480;
  return c;
}

// The drawing area clips at row 469, so some of the random shapes cross its edge.
constexpr ViewPort kDrawingArea{0, 0, 639, 469, true};

// A line style, a thickness and a write mode together, so that one BENCHMARK_CAPTURE names a whole
// combination.
struct Pen {
  int style, thickness, writeMode;
};
constexpr Pen kThin{kSolidLine, kNormalWidth, kCopyPut}, kThick{kSolidLine, kThickWidth, kCopyPut},
    kDotted{kDottedLine, kNormalWidth, kCopyPut}, kThickDotted{kDottedLine, kThickWidth, kCopyPut};
// The same pen, but drawing with kXorPut in place of its own write mode.
constexpr Pen inXor(Pen p) { return {p.style, p.thickness, kXorPut}; }

void usePen(Graphics& g, Pen p) {
  g.line = {p.style, p.thickness};
  g.writeMode = p.writeMode;
}

// Each iteration draws between two points taken from four ints in a row. The index steps by 4 and
// wraps modulo c.size() - 4 = 4092, which is a multiple of 4. So the largest start is 4088, and
// c[i + 3] reads at most c[4091].
void BM_Line(benchmark::State& state, Pen pen) {
  Screen s;
  setViewport(s.g, kDrawingArea);
  usePen(s.g, pen);
  const std::vector<int> c = randomPoints();
  size_t i = 0;
  for (auto _ : state) {
    line(s.g, c[i], c[i + 1], c[i + 2], c[i + 3]);
    i = (i + 4) % (c.size() - 4);
  }
}
BENCHMARK_CAPTURE(BM_Line, thin, kThin);
BENCHMARK_CAPTURE(BM_Line, thick, kThick);
BENCHMARK_CAPTURE(BM_Line, dotted, kDotted);
BENCHMARK_CAPTURE(BM_Line, thickDotted, kThickDotted);
BENCHMARK_CAPTURE(BM_Line, thinXor, inXor(kThin));
BENCHMARK_CAPTURE(BM_Line, thickXor, inXor(kThick));
BENCHMARK_CAPTURE(BM_Line, dottedXor, inXor(kDotted));

// The same point stream as BM_Line, used as opposite corners. The corners come in any order and
// may cross the clip at row 469.
void BM_Rectangle(benchmark::State& state, Pen pen) {
  Screen s;
  setViewport(s.g, kDrawingArea);
  usePen(s.g, pen);
  const std::vector<int> c = randomPoints();
  size_t i = 0;
  for (auto _ : state) {
    rectangle(s.g, c[i], c[i + 1], c[i + 2], c[i + 3]);
    i = (i + 4) % (c.size() - 4);
  }
}
BENCHMARK_CAPTURE(BM_Rectangle, thin, kThin);
BENCHMARK_CAPTURE(BM_Rectangle, thick, kThick);
BENCHMARK_CAPTURE(BM_Rectangle, dotted, kDotted);
BENCHMARK_CAPTURE(BM_Rectangle, thickDotted, kThickDotted);
BENCHMARK_CAPTURE(BM_Rectangle, thinXor, inXor(kThin));
BENCHMARK_CAPTURE(BM_Rectangle, thickXor, inXor(kThick));
BENCHMARK_CAPTURE(BM_Rectangle, dottedXor, inXor(kDotted));

// No viewport or pen is set, so the circle is drawn with whatever attach left.
void BM_Circle50(benchmark::State& state) {
  Screen s;
  for (auto _ : state) circle(s.g, 320, 240, 50);
}
BENCHMARK(BM_Circle50);

void BM_Ellipse60x40(benchmark::State& state) {
  Screen s;
  for (auto _ : state) ellipse(s.g, 320, 240, 0, 360, 60, 40);
}
BENCHMARK(BM_Ellipse60x40);

// An ellipse or arc of 60 x 40 at (x, y): in the middle of the screen, or
// across the drawing area's bottom edge.
struct Oval {
  // A start and end angle in degrees, where 0 to 360 is a whole ellipse. The centre row defaults
  // to the screen's middle.
  int startDeg, endDeg;
  Pen pen;
  int y = 240;
};

void BM_Oval60x40(benchmark::State& state, Oval o) {
  Screen s;
  setViewport(s.g, kDrawingArea);
  usePen(s.g, o.pen);
  for (auto _ : state) ellipse(s.g, 320, o.y, o.startDeg, o.endDeg, 60, 40);
}
BENCHMARK_CAPTURE(BM_Oval60x40, arc0to180, Oval{0, 180, kThin});
BENCHMARK_CAPTURE(BM_Oval60x40, arc30to300, Oval{30, 300, kThin});
BENCHMARK_CAPTURE(BM_Oval60x40, arc0to180Thick, Oval{0, 180, kThick});
BENCHMARK_CAPTURE(BM_Oval60x40, thick, Oval{0, 360, kThick});
BENCHMARK_CAPTURE(BM_Oval60x40, dotted, Oval{0, 360, kDotted});
BENCHMARK_CAPTURE(BM_Oval60x40, thickDotted, Oval{0, 360, kThickDotted});
BENCHMARK_CAPTURE(BM_Oval60x40, thickXor, Oval{0, 360, inXor(kThick)});
// With y = 450 and a half-height of 40, the shape spans rows 410..490, so the part below row 469
// is clipped.
BENCHMARK_CAPTURE(BM_Oval60x40, clipped, Oval{0, 360, kThin, 450});
BENCHMARK_CAPTURE(BM_Oval60x40, clippedThick, Oval{0, 360, kThick, 450});

void BM_FillEllipse60x40(benchmark::State& state) {
  Screen s;
  for (auto _ : state) fillEllipse(s.g, 320, 240, 60, 40);
}
BENCHMARK(BM_FillEllipse60x40);

void BM_PieSlice60x40(benchmark::State& state, int startDeg, int endDeg) {
  Screen s;
  for (auto _ : state) pieSlice(s.g, 320, 240, startDeg, endDeg, 60, 40);
}
BENCHMARK_CAPTURE(BM_PieSlice60x40, 0to180, 0, 180);
BENCHMARK_CAPTURE(BM_PieSlice60x40, 30to300, 30, 300);

// The second fill value is the colour, here 3. Corners 100..199 inclusive make a 100 x 100 box.
void BM_Bar100(benchmark::State& state, int fillStyle) {
  Screen s;
  s.g.fill = {fillStyle, 3};
  for (auto _ : state) bar(s.g, 100, 100, 199, 199);
}
BENCHMARK_CAPTURE(BM_Bar100, solid, kSolidFill);
BENCHMARK_CAPTURE(BM_Bar100, hatch, kHatchFill);

// A border in colour 15 around the interior 101..200. The fill colour cycles 1, 2, ... 14, 1
// (colour % 14 + 1), so each fill differs from the last and repaints the whole interior. The fill
// never uses 15, so it never matches the border it stops at.
void BM_FloodFill100(benchmark::State& state) {
  Screen s;
  s.g.colour = 15;
  rectangle(s.g, 100, 100, 201, 201);
  int colour = 1;
  for (auto _ : state) {
    s.g.fill = {kSolidFill, colour};
    colour = colour % 14 + 1;
    floodFill(s.g, 150, 150, 15);
  }
}
BENCHMARK(BM_FloodFill100);

}  // namespace
}  // namespace kavo::gfx
