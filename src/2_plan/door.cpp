// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/door.h"

#include <algorithm>
#include <cstdlib>

#include "2_plan/dimension.h"
#include "2_plan/renderer.h"
#include "2_plan/units.h"

namespace kavo::plan {

namespace {

constexpr int kLabelOffsetPx = 5;  // from the doorway's middle, at scale 1
constexpr int kLabelMinWidthPx = 24;
constexpr int kLabelMaxScale = 2;

// One swing code: the quarter the leaf sweeps (degrees counter-clockwise
// from 3 o'clock), the directions from the hinge to the open leaf's end and
// along the doorway (y down), and the side the width label goes.
struct Swing {
  int startDeg, endDeg;
  int leafX, leafY;
  int doorX, doorY;
  int labelSide;
};

constexpr Swing kSwings[kLastSwing + 1] = {
    {},
    {180, 270, -1, 0, 0, 1, -1},  // vertical doorway, latch below, opens left
    {90, 180, -1, 0, 0, -1, -1},  // latch above, opens left
    {270, 360, 1, 0, 0, 1, 1},    // latch below, opens right
    {0, 90, 1, 0, 0, -1, 1},      // latch above, opens right
    {0, 90, 0, -1, 1, 0, -1},     // horizontal doorway, latch right, opens up
    {90, 180, 0, -1, -1, 0, -1},  // latch left, opens up
    {270, 360, 0, 1, 1, 0, 1},    // latch right, opens down
    {180, 270, 0, 1, -1, 0, 1},   // latch left, opens down
};

// The middle of p and q, rounded towards p.
int mid(int p, int q) { return p < q ? p + std::abs(p - q) / 2 : p - std::abs(p - q) / 2; }

}  // namespace

void drawDoor(const Canvas& canvas, const PlanElement& e, const Ink& ink) {
  const uint8_t code = static_cast<uint8_t>(textAsInt(e));
  if (code < kFirstSwing || code > kLastSwing) return;
  const Swing& sw = kSwings[code];
  const bool vertical = code <= 4;
  auto pageX = [&](int v) { return toPageX(canvas.units, v); };
  auto pageY = [&](int v) { return toPageY(canvas.units, v); };
  gfx::Graphics& g = canvas.g;

  const int w = std::max(std::abs(e.x1 - e.x2), std::abs(e.y1 - e.y2));
  // Both page widths take every coordinate through the same axis's factor.
  const int wx = std::max(std::abs(pageX(e.x1) - pageX(e.x2)), std::abs(pageX(e.y1) - pageX(e.y2)));
  const int wy = std::max(std::abs(pageY(e.x1) - pageY(e.x2)), std::abs(pageY(e.y1) - pageY(e.y2)));
  const int hx = pageX(e.x1), hy = pageY(e.y1);
  const int lx = hx + sw.leafX * wx, ly = hy + sw.leafY * wy;
  const int dx = hx + sw.doorX * wx, dy = hy + sw.doorY * wy;

  // The swept quarter is cleared, whatever the door stands over. Its radii
  // reach the leaf's end and the doorway's end, also on a page whose two
  // factors differ (the pixels of such a printer are not square).
  g.fill = {gfx::kSolidFill, 0};
  gfx::pieSlice(g, hx, hy, sw.startDeg, sw.endDeg, wx, wy);
  if (vertical)
    gfx::line(g, hx, hy - 1, lx, ly - 1);
  else
    gfx::line(g, hx - 1, hy, lx - 1, ly);
  // The opening: the slice's other radius and the wall line along it.
  g.colour = 0;
  gfx::line(g, hx, hy, dx, dy);
  g.colour = ink.drawingColour(canvas.look);

  const int sf = canvas.units.scaleFactor;
  if (sf <= kLabelMaxScale && w >= kLabelMinWidthPx / sf) {
    const int offset = sw.labelSide * kLabelOffsetPx / sf;
    g.text.font = gfx::kSmallFont;
    g.text.size = 3;
    g.text.horiz = gfx::kCentreText;
    g.text.vert = gfx::kVCentreText;
    g.text.direction = vertical ? gfx::kVertDir : gfx::kHorizDir;
    if (ink.page) setPrintTextSize(canvas.units, g);
    const std::string width = formatLength(canvas, w);
    if (vertical)
      gfx::outTextXY(g, mid(hx, dx) + pageX(offset), mid(hy, dy), width);
    else
      gfx::outTextXY(g, mid(hx, dx), mid(hy, dy) + pageY(offset), width);
  }
  if (ink.page) applyLineType(g, canvas.look.lineType);  // the printout goes on in the current type
}

}  // namespace kavo::plan
