// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/lines.h"

#include "3_screen/status_bar.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

// The key that, read on the second press, makes the element an erase line; any other second key
// makes a plain line.
constexpr uint8_t kEraseKey = 'E';

// Each element is stored with the line type currently chosen in the drawing state.
void append(Context& ctx, uint8_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  plan::appendElement(ctx.plan, plan::makeElement(kind, x1, y1, x2, y2, ctx.draw.lineType));
}

}  // namespace

// Draws with the configured drawing colours first, then stores the element, so the screen and the
// plan agree.
void addLine(Context& ctx, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  gfx::Graphics& g = ctx.g();
  g.colour = ctx.config.drawFore;
  gfx::setBkColour(g, ctx.config.drawBack);
  gfx::line(g, x1, y1, x2, y2);
  ctx.plan.planModified = true;
  append(ctx, plan::kind::kLine, x1, y1, x2, y2);
}

void addEraseLine(Context& ctx, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  gfx::Graphics& g = ctx.g();
  // The colour in use is kept and put back after the erase, so later drawing keeps its own colour.
  const int colour = g.colour;
  g.colour = 0;
  gfx::setBkColour(g, ctx.config.drawBack);
  gfx::line(g, x1, y1, x2, y2);
  append(ctx, plan::kind::kEraseLine, x1, y1, x2, y2);
  g.colour = colour;
}

void lineKey(Context& ctx) {
  DrawingState& d = ctx.draw;
  // The first press only remembers the cursor as the start; nothing is drawn or stored yet.
  if (!d.linePending) {
    d.anchorPoint = d.cursorPos;
    d.linePending = true;
    return;
  }
  // Cleared before the full check, so a refused line still leaves the next press starting afresh.
  d.linePending = false;
  screen::clearOdometers(ctx);
  if (refuseWhenFull(ctx)) return;
  if (d.key == kEraseKey)
    addEraseLine(ctx, d.anchorPoint.x, d.anchorPoint.y, d.cursorPos.x, d.cursorPos.y);
  else
    addLine(ctx, d.anchorPoint.x, d.anchorPoint.y, d.cursorPos.x, d.cursorPos.y);
}

}  // namespace kavo::commands
