// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two compound rectangles: a double-walled rectangle (a room drawn with
// its wall thickness) and a framing rectangle (a wall seen from above with
// its studs). Sizes are worked out in drawing-area pixels; only the corners
// drawn go through the page transform.
#pragma once

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"

namespace kavo::plan {

// Kind 255: the rectangle, and a second one inset by the spacing in the text
// on every side, whichever corner came first. A rectangle narrower than twice
// the spacing gets its inner one turned inside out.
void drawDoubleRectangle(const Canvas& canvas, const PlanElement& e, const Ink& ink);
// Kind 7: the outline with studs every 16 or 24 units on centre (the text;
// anything else counts as 16), across the longer side; a square gets
// vertical studs. A stud is 2 pixels wide at scale 1, else 1; when the step
// in pixels is too small for studs to show apart, only the end stud is drawn.
void drawFraming(const Canvas& canvas, const PlanElement& e, const Ink& ink);

}  // namespace kavo::plan
