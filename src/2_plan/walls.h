// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wall segments: two parallel faces `spacing` pixels apart (the number in the
// element's text), the second face on the right-hand side of the direction of
// travel, closed by a cap at the end. The kind says how a segment joins the
// one before it in its chain:
//
//   243 first segment: its start is capped too
//   244 open start: nothing at the start (old plans only)
//   245 straight on: the previous end cap is erased
//   246 to 253 after a turn: an outer corner erases the previous end cap and
//       closes the corner square; an inner corner erases the stubs of the
//       second faces that now lie inside the other wall
//
// The erasing is drawn in colour 0, thick, one pixel inside the faces (in page
// pixels), so it also removes what other elements had there. Every kind but
// 243 leaves the cursor at the segment's end; a replay puts it back.
#pragma once

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"

namespace kavo::plan {

void drawWallStart(const Canvas& canvas, const PlanElement& e, const Ink& ink);     // 243
void drawWallOpen(const Canvas& canvas, const PlanElement& e, const Ink& ink);      // 244
void drawWallStraight(const Canvas& canvas, const PlanElement& e, const Ink& ink);  // 245
void drawWallCorner(const Canvas& canvas, const PlanElement& e, const Ink& ink);    // 246 to 253

}  // namespace kavo::plan
