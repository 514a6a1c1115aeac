// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Doors: the plan symbol of a hinged door. The quarter disc the leaf sweeps
// is cleared and outlined, the open leaf is doubled, the wall line across
// the doorway is erased, and at fine scales the width is written beside it.
#pragma once

#include <cstdint>

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"

namespace kavo::plan {

// Swing codes: 1 to 4 for a vertical doorway (latch below or above the
// hinge, leaf opening left or right), 5 to 8 for a horizontal one (latch
// right or left, leaf opening up or down).
constexpr uint8_t kFirstSwing = 1, kLastSwing = 8;

// A kind-242 element: hinge (X1, Y1), the open leaf's end (X2, Y2), the swing
// code in the text. A code outside 1 to 8 (a damaged file) draws nothing.
void drawDoor(const Canvas& canvas, const PlanElement& e, const Ink& ink);

}  // namespace kavo::plan
