// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary is made of the pixel edges between a lit and a dark pixel,
// each directed so that the lit pixel lies on its right. Every corner then
// has as many edges leaving as arriving, so following them closes loops.
#include "1_platform/pixel_outline.h"

#include <algorithm>
#include <cstddef>

namespace kavo::gfx {

namespace {

struct Edge {
  Corner from, to;
};

// The pixels of the row runs `a` not in the row runs `b`, both sorted and
// apart, as (first, last) columns.
void difference(std::span<const VectorRun> a, std::span<const VectorRun> b, std::vector<VectorRun>& out) {
  out.clear();
  size_t j = 0;
  for (const VectorRun& r : a) {
    int from = r.x1;
    while (j < b.size() && b[j].x2 < from) ++j;
    for (size_t k = j; k < b.size() && b[k].x1 <= r.x2; ++k) {
      if (b[k].x1 > from) out.push_back({r.y, from, b[k].x1 - 1});
      from = std::max(from, b[k].x2 + 1);
    }
    if (from <= r.x2) out.push_back({r.y, from, r.x2});
  }
}

bool before(const Corner& a, const Corner& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

void mergeRuns(std::vector<VectorRun>& runs) {
  std::sort(runs.begin(), runs.end(),
            [](const VectorRun& a, const VectorRun& b) { return a.y != b.y ? a.y < b.y : a.x1 < b.x1; });
  size_t kept = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const VectorRun r = runs[i];
    if (kept > 0 && runs[kept - 1].y == r.y && r.x1 <= runs[kept - 1].x2 + 1)
      runs[kept - 1].x2 = std::max(runs[kept - 1].x2, r.x2);
    else
      runs[kept++] = r;
  }
  runs.resize(kept);
}

std::vector<std::vector<Corner>> outlineOf(std::span<const VectorRun> given) {
  std::vector<VectorRun> runs(given.begin(), given.end());
  mergeRuns(runs);

  // The edges, row by row: the ends of each run, and its top and bottom
  // where the row above or below is dark.
  std::vector<Edge> edges;
  std::vector<VectorRun> open;
  const std::span<const VectorRun> all(runs);
  std::span<const VectorRun> above;
  for (size_t at = 0; at < runs.size();) {
    const int y = runs[at].y;
    size_t end = at;
    while (end < runs.size() && runs[end].y == y) ++end;
    const std::span<const VectorRun> row = all.subspan(at, end - at);
    std::span<const VectorRun> below;
    if (end < runs.size() && runs[end].y == y + 1) {
      size_t last = end;
      while (last < runs.size() && runs[last].y == y + 1) ++last;
      below = all.subspan(end, last - end);
    }
    if (!above.empty() && above.front().y != y - 1) above = {};
    for (const VectorRun& r : row) {
      edges.push_back({{r.x1, y + 1}, {r.x1, y}});
      edges.push_back({{r.x2 + 1, y}, {r.x2 + 1, y + 1}});
    }
    difference(row, above, open);
    for (const VectorRun& r : open) edges.push_back({{r.x1, y}, {r.x2 + 1, y}});
    difference(row, below, open);
    for (const VectorRun& r : open) edges.push_back({{r.x2 + 1, y + 1}, {r.x1, y + 1}});
    above = row;
    at = end;
  }

  // The edges by the corner they leave; where two leave one corner (pixels
  // touching diagonally) a loop turns right, staying round its own pixel.
  std::vector<size_t> byStart(edges.size());
  for (size_t i = 0; i < byStart.size(); ++i) byStart[i] = i;
  std::sort(byStart.begin(), byStart.end(),
            [&](size_t a, size_t b) { return before(edges[a].from, edges[b].from); });
  std::vector<bool> used(edges.size(), false);
  auto next = [&](const Edge& e) -> size_t {
    auto it = std::lower_bound(byStart.begin(), byStart.end(), e.to,
                               [&](size_t i, const Corner& c) { return before(edges[i].from, c); });
    size_t found = edges.size();
    const int rightX = -sign(e.to.y - e.from.y), rightY = sign(e.to.x - e.from.x);
    for (; it != byStart.end() && edges[*it].from == e.to; ++it) {
      if (used[*it]) continue;
      const Edge& n = edges[*it];
      if (sign(n.to.x - n.from.x) == rightX && sign(n.to.y - n.from.y) == rightY) return *it;
      found = *it;
    }
    return found;
  };

  std::vector<std::vector<Corner>> loops;
  std::vector<size_t> loop;
  for (size_t first : byStart) {
    if (used[first]) continue;
    loop.clear();
    for (size_t e = first; e < edges.size() && !used[e]; e = next(edges[e])) {
      used[e] = true;
      loop.push_back(e);
    }
    // The corners where the direction changes.
    std::vector<Corner> corners;
    for (size_t k = 0; k < loop.size(); ++k) {
      const Edge& e = edges[loop[k]];
      const Edge& prev = edges[loop[(k + loop.size() - 1) % loop.size()]];
      if (sign(e.to.x - e.from.x) != sign(prev.to.x - prev.from.x) ||
          sign(e.to.y - e.from.y) != sign(prev.to.y - prev.from.y))
        corners.push_back(e.from);
    }
    loops.push_back(std::move(corners));
  }
  return loops;
}

}  // namespace kavo::gfx
