// Lines and erase lines: the first press of Enter, L or E takes the start,
// the second appends the element; the key of the second press decides the
// kind. There is no rubber band: the status bar measures meanwhile.
#pragma once

#include "context.h"

namespace kavo::commands {

// Enter or L (erase = false), E (erase = true) on the drawing screen.
void lineKey(Context& ctx, bool erase);
void addLine(Context& ctx, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void addEraseLine(Context& ctx, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

}  // namespace kavo::commands
