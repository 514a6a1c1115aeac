// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/page_placement.h"

#include <algorithm>

namespace kavo::print {

namespace {

// The shift along one axis that brings ink from `a` to `b` (inches from the
// page's edge) inside `low` to `high` of the paper: the printable area's
// start when the ink fits from there, else back as far as the ink's blank
// start allows.
double shiftOnAxis(double a, double b, double low, double high) {
  const double fromStart = low - a, fromEnd = high - b;
  if (fromStart > fromEnd) return fromStart;  // too large: its far end is cut
  return std::max(fromStart, std::min(low, fromEnd));
}

}  // namespace

PaperMargins marginsOnPage(const PaperMargins& paper, bool turned) {
  if (!turned) return paper;
  return {paper.bottom, paper.left, paper.top, paper.right};
}

InkBox newInk(const gfx::Surface& page, const std::vector<uint8_t>& before) {
  InkBox box;
  const bool fresh = before.size() != page.pixels.size();
  for (int y = 0; y < page.height; ++y) {
    const size_t row = static_cast<size_t>(y) * page.width;
    for (int x = 0; x < page.width; ++x) {
      if (page.pixels[row + x] == 0 || (!fresh && before[row + x] != 0)) continue;
      box.x1 = std::min(box.x1, x), box.x2 = std::max(box.x2, x);
      box.y1 = std::min(box.y1, y), box.y2 = std::max(box.y2, y);
    }
  }
  return box;
}

bool PagePlacement::cut() const {
  return std::any_of(cuts.begin(), cuts.end(), [](const PartCut& c) { return c.any(); });
}

PagePlacement placePage(double widthIn, double heightIn, int dpiX, int dpiY, const PaperMargins& margins,
                        const std::array<InkBox, kPageParts>& ink) {
  InkBox all;
  for (const InkBox& b : ink)
    if (!b.empty())
      all = {std::min(all.x1, b.x1), std::min(all.y1, b.y1), std::max(all.x2, b.x2), std::max(all.y2, b.y2)};
  const double right = widthIn - margins.right, bottom = heightIn - margins.bottom;
  PagePlacement p{margins.left, margins.top, {}};
  if (all.empty()) return p;
  // A dot covers from its own edge to the next dot's.
  p.x_in = shiftOnAxis(double(all.x1) / dpiX, double(all.x2 + 1) / dpiX, margins.left, right);
  p.y_in = shiftOnAxis(double(all.y1) / dpiY, double(all.y2 + 1) / dpiY, margins.top, bottom);
  // Less than a thousandth of an inch is no cut: it is the arithmetic's.
  constexpr double kSlack = 1e-3;
  auto beyond = [](double d) { return d > kSlack ? d : 0.0; };
  for (int part = 0; part < kPageParts; ++part) {
    const InkBox& b = ink[part];
    if (b.empty()) continue;
    p.cuts[part] = {beyond(margins.left - (p.x_in + double(b.x1) / dpiX)),
                    beyond(margins.top - (p.y_in + double(b.y1) / dpiY)),
                    beyond(p.x_in + double(b.x2 + 1) / dpiX - right),
                    beyond(p.y_in + double(b.y2 + 1) / dpiY - bottom)};
  }
  return p;
}

}  // namespace kavo::print
