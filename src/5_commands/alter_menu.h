// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Altering a plan that is drawn: Ctrl+F10 shows a menu of six functions,
// Ctrl+F1 to Ctrl+F6 run them directly. The first three act on the whole
// plan: a mirror image left to right, one top to bottom, and moving it all
// with a box. The others edit a group, edit one element, and step through
// the plan's history to purge any element. Afterwards the plan is replayed.
#pragma once

#include <cstdint>

#include "3_screen/context.h"

namespace kavo::alter {

// Ctrl+F10 (the menu) or Ctrl+F1 to Ctrl+F6, by the scan code last read.
void alterPlanKey(Context& ctx);
// `hotKey` '1' to '6' runs that function; 0 shows the menu first.
void alterPlanMenu(Context& ctx, uint8_t hotKey);

// The wall warning before a reverse, when wall segments follow each other in
// the plan: true when the user aborts with Esc.
bool wallSystemWarning(Context& ctx);
void reverseHorizontallyCommand(Context& ctx);
void reverseVerticallyCommand(Context& ctx);
void moveWholePlan(Context& ctx);

}  // namespace kavo::alter
