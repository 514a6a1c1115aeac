// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and erase lines: the first press of Enter, L or E takes the start,
// the second appends the element; the key of the second press decides the
// kind. There is no rubber band: the status bar measures meanwhile.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

// Enter, L or E on the drawing screen (the key last read says which).
void lineKey(Context& ctx);
void addLine(Context& ctx, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void addEraseLine(Context& ctx, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

}  // namespace kavo::commands
