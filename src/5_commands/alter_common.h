// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the alter-plan functions share: showing the element being worked on
// in the prompt colour, and the keys that move their cursor.
#pragma once

#include <cstdint>

#include "3_screen/context.h"

namespace kavo::alter {

// Where the boxes that follow the cursor keys put the cursor back after
// each step: the cursor only tells the direction.
constexpr Point kBoxHome{319, 236};

// The element in `slot` in the prompt colour, in the current write mode; a
// cleared area also gets its outline dotted, since clearing shows nothing.
void highlightElement(Context& ctx, int slot);
// The element in `slot` in colour 0, in copy mode.
void eraseElement(Context& ctx, int slot);
// The element in `slot` in its own colours, which takes a highlight off.
void drawNormally(Context& ctx, int slot);

// The keypad steps, the arrows and diagonals (and the letters that share
// their codes), the centring code 197 and Space: what drags a box or an
// element.
bool isDragKey(uint8_t code);
// Those, and the speed keys + and -.
bool isBoxKey(uint8_t code);
// Those, and * (centre): what moves the cursor while pointing at the plan.
bool isPointingKey(uint8_t code);

// The cursor drawn (or taken off) where it is.
void toggleCursor(Context& ctx);

}  // namespace kavo::alter
