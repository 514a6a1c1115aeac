// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The outline of a set of pixels: what a page fills in one go instead of a
// square a pixel, since abutting squares show hairline seams in every viewer
// that smooths their edges.
#pragma once

#include <span>
#include <vector>

#include "1_platform/vector_sink.h"

namespace kavo::gfx {

// A pixel corner: (x, y) is the top-left corner of pixel (x, y).
struct Corner {
  int x, y;
  bool operator==(const Corner&) const = default;
};

// Sorts the runs by row and then by x, and joins those of a row that
// overlap or touch.
void mergeRuns(std::vector<VectorRun>& runs);

// The boundary of the pixels of `runs` (in any order, overlapping or not) as
// closed loops of the corners where it turns. Each loop keeps the pixels on
// its right, going round the page's y-down frame: clockwise around an outer
// edge, counter-clockwise around a hole. Filled with the non-zero or the
// even-odd rule, the loops cover exactly the pixels.
std::vector<std::vector<Corner>> outlineOf(std::span<const VectorRun> runs);

}  // namespace kavo::gfx
