// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape a command pulls out with the cursor: drawn dotted in the drawing
// colour, and taken off by drawing it again in colour 0 with the current line
// type (which may wipe a little more than was drawn, or leave gaps in other
// elements; the replay at the end of the command restores them).
#pragma once

#include "2_plan/element.h"
#include "3_screen/context.h"

namespace kavo::commands {

// Draws `shape` dotted, then shows the current line type again.
void drawRubberBand(Context& ctx, plan::PlanElement shape);
// Draws `shape` in colour 0 with the current line type, then makes the
// drawing colour current again.
void eraseRubberBand(Context& ctx, plan::PlanElement shape);

}  // namespace kavo::commands
