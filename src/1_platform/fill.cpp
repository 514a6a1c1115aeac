// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bars and flood fill.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "1_platform/graphics.h"
#include "1_platform/pixel_writer.h"
#include "1_platform/scratch.h"

namespace kavo::gfx {

namespace detail {

// Whole runs of memory: the hatch is a grid with a line every fourth row and
// column, as `patternColour` gives it.
void fillSpan(Surface& d, int y, int x1, int x2, int style, int colour) {
  uint8_t* row = d.pixels.data() + static_cast<size_t>(y) * d.width;
  const uint8_t c = static_cast<uint8_t>(colour & 15);
  const size_t n = static_cast<size_t>(x2 - x1 + 1);
  if (style == kEmptyFill) {
    std::memset(row + x1, 0, n);
  } else if (style == kHatchFill && y % 4 != 0) {
    std::memset(row + x1, 0, n);
    for (int x = (x1 + 3) & ~3; x <= x2; x += 4) row[x] = c;
  } else {
    std::memset(row + x1, c, n);
  }
}

}  // namespace detail

void bar(Graphics& g, int x1, int y1, int x2, int y2) {
  detail::PixelWriter w(g, 0, kCopyPut, false);
  const detail::ClipRect& c = w.clip();
  const int ax1 = std::max(std::min(x1, x2) + w.originX(), c.x1);
  const int ax2 = std::min(std::max(x1, x2) + w.originX(), c.x2);
  const int ay1 = std::max(std::min(y1, y2) + w.originY(), c.y1);
  const int ay2 = std::min(std::max(y1, y2) + w.originY(), c.y2);
  if (ax1 > ax2) return;
  for (int y = ay1; y <= ay2; ++y) detail::fillSpan(*g.device, y, ax1, ax2, g.fill.style, g.fill.colour);
  if (VectorSink* v = g.device->vectors; v && ay1 <= ay2)
    v->fillRect(detail::vectorClip(g), {g.fill.style, g.fill.colour & 15}, ax1, ay1, ax2, ay2);
}

// A span fill with an explicit stack: each popped seed fills its whole run
// on the row and pushes the start of every fillable run on the rows above
// and below. A visited mark (not the colour) tells filled pixels, so a fill
// colour equal to the region's colour, or a pattern with gaps, still ends.
void floodFill(Graphics& g, int x, int y, int border) {
  Surface& d = *g.device;
  const detail::ClipRect c = detail::clipRect(g);
  const int sx = x + g.viewport.x1, sy = y + g.viewport.y1;
  if (!c.contains(sx, sy) || d.at(sx, sy) == (border & 15)) return;
  ++d.version;

  // The stamp buffer doubles as the visited map: no clearing between fills.
  uint32_t mark = 0;
  uint32_t* visited = d.scratch.get().freshStamp(d.pixels.size(), mark);
  uint8_t* px = d.pixels.data();
  const uint8_t edge = static_cast<uint8_t>(border & 15);
  const int w = d.width;
  auto fillable = [&](int ax, int ay) {
    const size_t i = static_cast<size_t>(ay) * w + ax;
    return visited[i] != mark && px[i] != edge;
  };

  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(sx, sy);
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    stack.pop_back();
    if (!fillable(cx, cy)) continue;
    int lx = cx, rx = cx;
    while (lx > c.x1 && fillable(lx - 1, cy)) --lx;
    while (rx < c.x2 && fillable(rx + 1, cy)) ++rx;
    const size_t row = static_cast<size_t>(cy) * w;
    for (int ax = lx; ax <= rx; ++ax) {
      visited[row + ax] = mark;
      px[row + ax] = detail::patternColour(g.fill.style, g.fill.colour, ax, cy);
    }
    for (int ny : {cy - 1, cy + 1}) {
      if (ny < c.y1 || ny > c.y2) continue;
      bool inRun = false;
      for (int ax = lx; ax <= rx; ++ax) {
        const bool f = fillable(ax, ny);
        if (f && !inRun) stack.emplace_back(ax, ny);
        inRun = f;
      }
    }
  }
}

}  // namespace kavo::gfx
