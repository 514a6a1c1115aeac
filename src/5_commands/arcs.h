// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arcs through three points: the user places the two ends, then pulls the
// rim out with the cursor while the arc follows it.
#pragma once

#include <cstdint>

#include "3_screen/context.h"

namespace kavo::commands {

// A counter-clockwise arc from `start` to `end` (whole degrees, 0 up, angles
// growing counter-clockwise on the screen; an end below the start passes 0).
struct Arc {
  int16_t cx = 0, cy = 0, radius = 0, start = 0, end = 0;
  bool valid = false;
};

// The arc of the circle through p1, p2 and p3 that runs from p1 to p2 through
// p3. When there is none (the points on one line, or two of them the same, or
// a circle too large for the record) `arc` is only marked not valid: it keeps
// the last arc it held.
void arcThrough(Arc& arc, Point p1, Point p2, Point p3);

// Alt+9 or Alt+0: the arc command. It replays the plan when it ends.
void arcCommand(Context& ctx);

}  // namespace kavo::commands
