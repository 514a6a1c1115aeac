// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/double_oval.h"

#include "2_plan/units.h"

namespace kavo::plan {

// On a page each radius is scaled along its own axis, the spacing along x
// for both.
void drawDoubleOval(const Canvas& canvas, const PlanElement& e, const Ink&) {
  const Units& u = canvas.units;
  gfx::Graphics& g = canvas.g;
  const int x = toPageX(u, e.x1), y = toPageY(u, e.y1);
  const int rx = toPageX(u, e.x2), ry = toPageY(u, e.y2);
  const int s = toPageX(u, textAsInt(e));
  gfx::ellipse(g, x, y, 0, 360, rx, ry);
  if (rx - s > 0 && ry - s > 0) gfx::ellipse(g, x, y, 0, 360, rx - s, ry - s);
}

}  // namespace kavo::plan
