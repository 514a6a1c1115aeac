// Speed of the graphics surface on the 640 x 480 screen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/graphics.h"

namespace kavo::gfx {
namespace {

struct Screen {
  Screen() : surface(640, 480) { attach(g, surface); }
  Surface surface;
  Graphics g;
};

void BM_Memset(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    std::memset(s.surface.pixels.data(), 0, s.surface.pixels.size());
    benchmark::DoNotOptimize(s.surface.pixels.data());
  }
}
BENCHMARK(BM_Memset);

void BM_ClearScreen(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    clearViewport(s.g);
    benchmark::DoNotOptimize(s.surface.pixels.data());
  }
}
BENCHMARK(BM_ClearScreen);

void BM_RandomLine(benchmark::State& state) {
  Screen s;
  std::mt19937 rng(1);
  std::vector<int> c(4096);
  for (size_t i = 0; i < c.size(); i += 2) c[i] = rng() % 640, c[i + 1] = rng() % 480;
  size_t i = 0;
  for (auto _ : state) {
    line(s.g, c[i], c[i + 1], c[i + 2], c[i + 3]);
    i = (i + 4) % (c.size() - 4);
  }
}
BENCHMARK(BM_RandomLine);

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
