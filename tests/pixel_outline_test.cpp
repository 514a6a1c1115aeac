// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The outline of a set of pixels: exact loops for small shapes, then the
// invariant that the loops wind once round every lit pixel and never round
// a dark one.
#include "1_platform/pixel_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace kavo::gfx {
namespace {

using Loop = std::vector<Corner>;

// The loops each begun at their least corner, in order: the same outline
// whichever corner and loop the tracing began with.
std::vector<Loop> canonical(std::vector<Loop> loops) {
  auto less = [](const Corner& a, const Corner& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
  for (Loop& l : loops) std::rotate(l.begin(), std::min_element(l.begin(), l.end(), less), l.end());
  std::sort(loops.begin(), loops.end(), [&](const Loop& a, const Loop& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less);
  });
  return loops;
}

TEST(PixelOutline, SmallShapesGiveTheirExactLoops) {
  struct Case {
    const char* name;
    std::vector<VectorRun> runs;  // y, x1, x2
    std::vector<Loop> loops;      // clockwise round the pixels, y down
  };
  const Case cases[] = {
      {"one pixel", {{5, 2, 2}}, {{{2, 5}, {3, 5}, {3, 6}, {2, 6}}}},
      {"a run", {{0, 1, 4}}, {{{1, 0}, {5, 0}, {5, 1}, {1, 1}}}},
      {"overlapping and touching runs of a row join",
       {{0, 3, 4}, {0, 1, 3}, {0, 5, 5}},
       {{{1, 0}, {6, 0}, {6, 1}, {1, 1}}}},
      {"an L", {{0, 0, 0}, {1, 0, 2}}, {{{0, 0}, {1, 0}, {1, 1}, {3, 1}, {3, 2}, {0, 2}}}},
      {"a ring keeps its hole, the other way round",
       {{0, 0, 2}, {1, 0, 0}, {1, 2, 2}, {2, 0, 2}},
       {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
      {"pixels touching at a corner stay apart",
       {{0, 0, 0}, {1, 1, 1}},
       {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
      {"rows apart",
       {{0, 0, 1}, {2, 0, 1}},
       {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 2}, {2, 2}, {2, 3}, {0, 3}}}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canonical(outlineOf(c.runs)), canonical(c.loops));
  }
}

// How often the loops wind round the point (px, py), clockwise counted
// positive on the y-down page; and how many edges a ray to its right
// crosses.
std::pair<int, int> windingAndCrossings(const std::vector<Loop>& loops, double px, double py) {
  int winding = 0, crossings = 0;
  for (const Loop& l : loops)
    for (size_t i = 0; i < l.size(); ++i) {
      const Corner a = l[i], b = l[(i + 1) % l.size()];
      if (a.x != b.x || a.x < px) continue;  // only vertical edges cross a horizontal ray
      if (py > std::min(a.y, b.y) && py < std::max(a.y, b.y)) {
        ++crossings;
        winding += b.y > a.y ? 1 : -1;  // down on the right: clockwise
      }
    }
  return {winding, crossings};
}

TEST(PixelOutline, TheLoopsCoverExactlyThePixelsUnderEitherRule) {
  uint32_t seed = 12345;
  auto random = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
  constexpr int kSize = 12;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::set<std::pair<int, int>> lit;
    std::vector<VectorRun> runs;
    const unsigned density = 20 + random() % 60;  // percent
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (random() % 100 < density) {
          lit.insert({x, y});
          runs.push_back({y, x, x});
        }
    std::vector<VectorRun> shuffled = runs;
    std::reverse(shuffled.begin(), shuffled.end());
    const std::vector<Loop> loops = outlineOf(shuffled);
    for (const Loop& l : loops) {
      ASSERT_GE(l.size(), 4u);
      for (size_t i = 0; i < l.size(); ++i) {  // every corner turns
        const Corner a = l[(i + l.size() - 1) % l.size()], b = l[i], c = l[(i + 1) % l.size()];
        ASSERT_TRUE((a.x == b.x) != (b.x == c.x)) << "at (" << b.x << ", " << b.y << ")";
      }
    }
    for (int y = -1; y <= kSize; ++y)
      for (int x = -1; x <= kSize; ++x) {
        const auto [winding, crossings] = windingAndCrossings(loops, x + 0.5, y + 0.5);
        const int want = lit.count({x, y}) ? 1 : 0;
        ASSERT_EQ(winding, want) << "pixel (" << x << ", " << y << ")";
        ASSERT_EQ(crossings % 2, want) << "pixel (" << x << ", " << y << ")";
      }
  }
}

TEST(PixelOutline, MergeRunsSortsAndJoins) {
  std::vector<VectorRun> runs = {{2, 5, 6}, {1, 4, 4}, {2, 0, 1}, {2, 2, 3}, {1, 0, 2}, {2, 9, 9}, {2, 6, 7}};
  mergeRuns(runs);
  // Row 2 keeps its gaps at 4 and 8.
  const VectorRun want[] = {{1, 0, 2}, {1, 4, 4}, {2, 0, 3}, {2, 5, 7}, {2, 9, 9}};
  ASSERT_EQ(runs.size(), std::size(want));
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].y, want[i].y) << i;
    EXPECT_EQ(runs[i].x1, want[i].x1) << i;
    EXPECT_EQ(runs[i].x2, want[i].x2) << i;
  }
}

}  // namespace
}  // namespace kavo::gfx
