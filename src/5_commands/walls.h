// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wall command (Alt+W): the wall spacing first, then a chain of wall
// segments from corner to corner. Each Enter after the start point appends
// one segment; the kind of each one after the first says how it turns from
// the one before, so its joint is drawn clean.
#pragma once

#include <cstdint>

#include "3_screen/context.h"

namespace kavo::commands {

// Directions, named after the keypad digit that points that way.
constexpr uint8_t kDown = 2, kLeft = 4, kRight = 6, kUp = 8;

// The direction of a segment: vertical only when it spans more in y than in
// x; ties, and a segment of length 0, count as horizontal (left when the
// points are equal).
uint8_t wallDirection(Point from, Point to);
// The kind of a segment going `next` after one going `previous`: 245 on the
// same axis, a corner kind (246 to 253) after a turn.
uint8_t wallKind(uint8_t previous, uint8_t next);

// Alt+W: the spacing chooser, a replay, the chain until Esc, and the
// odometers cleared.
void wallCommand(Context& ctx);

}  // namespace kavo::commands
