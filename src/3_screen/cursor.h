// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor: an arrow whose body points towards the centre of the
// viewport, and full-screen cross hairs, both drawn in exclusive-or so that a
// second drawing at the same point removes them.
#pragma once

#include <cstdint>

#include "3_screen/context.h"

namespace kavo::screen {

void drawCursor(Context& ctx, int x, int y);
void drawCrossHairs(Context& ctx, int x, int y);
void centreCursor(Context& ctx);
void stepRight(Context& ctx);
void stepLeft(Context& ctx);
void stepUp(Context& ctx);
void stepDown(Context& ctx);
void speedUp(Context& ctx);
void speedDown(Context& ctx);
void toggleCrossHairs(Context& ctx);
// The opening menu's start for every plan: speed 0, then two steps up.
void resetSpeed(Context& ctx);
// One pixel in a direction (dx, dy of -1, 0 or 1), whatever the speed.
void nudge(Context& ctx, int dx, int dy);
// Keypad moves, arrows, speed keys, centring, Space and the typed move ("@",
// typed_move.h), by the key last read; other keys are ignored.
void moveCursorKey(Context& ctx);
void cycleLineType(Context& ctx);

}  // namespace kavo::screen
