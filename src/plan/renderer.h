// Drawing elements from their records: one element, the whole plan on the
// screen, or the whole plan on a printer page through the print transform.
#pragma once

#include "context.h"

namespace kavo::plan {

// Line types: 0 thin solid, 1 thick solid, 2 dotted; other values set nothing.
void applyLineType(gfx::Graphics& g, int type);
// applyLineType, and for types 0 to 2 the status bar's sample repainted.
void showLineType(Context& ctx, int type);

// The text style elements are drawn with: Small, horizontal, size 4,
// justified left and on the vertical centre.
void setElementTextStyle(gfx::Graphics& g);

void drawElement(Context& ctx, int slot);
// Draws every element in order; callers clear the drawing area first.
void redrawPlan(Context& ctx);
// The same on the current device with PrintMode set by the print job.
void printReplay(Context& ctx);

}  // namespace kavo::plan
