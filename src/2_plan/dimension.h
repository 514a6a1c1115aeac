// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dimensions: a measured line between two points with ticks, arrowheads when
// there is room, and its length written in a gap in the middle. The length
// is never stored: it is measured each time the dimension is drawn, so it
// follows the plan's scale and the units chosen with F9.
#pragma once

#include <string>

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"

namespace kavo::plan {

// The text for a length of `n` plan pixels, as dimensions and door widths
// show it: whole millimetres without a unit while dimensionsInMm, otherwise
// feet and inches ("12' 6\"", "12'", and "2'6\"" below 36 pixels). At most
// 12 characters.
std::string formatLength(const Canvas& canvas, int n);

// A kind-8 element: horizontal when its ends lie further apart across than
// down, otherwise vertical, drawn from its first point. The screen draws it
// thin solid whatever its Style, and undo paints it off the same way, so a
// dotted one leaves no dots behind; a page draws it in its Style.
void drawDimension(const Canvas& canvas, const PlanElement& e, const Ink& ink);

}  // namespace kavo::plan
