// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kind 254, the double-walled oval: the ellipse, and a second one about the
// same centre with both radii smaller by the spacing in the text.
#pragma once

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"

namespace kavo::plan {

// When the spacing leaves an inner radius of zero or less, the walls fill the
// oval and only the outer ellipse is drawn: a zero radius would draw a line or
// a dot that is no face of any wall, and a negative one has no shape.
void drawDoubleOval(const Canvas& canvas, const PlanElement& e, const Ink& ink);

}  // namespace kavo::plan
