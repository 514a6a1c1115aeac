// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a printed page lies on a printer's paper. A printer cannot print at
// the very edges of its paper: the page goes inside the edges it can print
// on, at its true size, its corner at the corner of that area, or moved back
// as far as its blank edges allow when its ink would run past the far side.
// Whatever still falls outside is cut, and said part by part.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "1_platform/graphics.h"

namespace kavo::print {

// The width of each edge of the paper a printer cannot print on, in inches.
struct PaperMargins {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The margins of the paper in the directions of a page that lies on it
// turned a quarter as the drivers turn a landscape page: the page's top edge
// along the paper's left edge, the page's left edge along its bottom.
PaperMargins marginsOnPage(const PaperMargins& paper, bool turned);

// What the print job draws on a page, in the order it draws them.
enum PagePart : int { kFooter, kPlan, kScaleLabel, kPageParts };

// The dots a part of the page inked, corners included; empty when none.
struct InkBox {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;
  bool empty() const { return x2 < x1; }
  bool operator==(const InkBox&) const = default;
};
// The dots of `page` that are ink and were paper in `before`, the page's
// pixels earlier (all paper when empty).
InkBox newInk(const gfx::Surface& page, const std::vector<uint8_t>& before);

// How much of a part falls outside each edge the printer can print to, in
// inches, in the page's directions.
struct PartCut {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct PagePlacement {
  double x_in = 0, y_in = 0;  // the page's top left corner from the paper's, in the page's directions
  std::array<PartCut, kPageParts> cuts;
  bool cut() const;
};

// Places a page of widthIn x heightIn inches, at dpiX x dpiY dots an inch,
// whose parts inked `ink`, on its paper inside `margins` (in the page's
// directions).
PagePlacement placePage(double widthIn, double heightIn, int dpiX, int dpiY, const PaperMargins& margins,
                        const std::array<InkBox, kPageParts>& ink);

}  // namespace kavo::print
