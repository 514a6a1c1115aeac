// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/cursor.h"

#include <algorithm>

#include "2_plan/renderer.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"

namespace kavo::screen {

namespace {

// Moves and draws the keyboard cursor in viewport-relative coordinates, from 0 to the viewport's
// width and height, and clamps every step to that range. One step is speed + 1 pixels. The speed
// keys change cursorSpeed in amounts set by the measurement system, and nudge zeroes the speed for
// a single move. The cursor and the cross hairs are drawn in exclusive-or mode, and backToDrawing
// then restores the drawing colour, line type and copy mode for the plan.
int viewWidth(const Context& ctx) { return ctx.pf.gfx.viewport.x2 - ctx.pf.gfx.viewport.x1; }
int viewHeight(const Context& ctx) { return ctx.pf.gfx.viewport.y2 - ctx.pf.gfx.viewport.y1; }

void backToDrawing(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  g.colour = ctx.config.drawFore;
  plan::applyLineType(g, ctx.draw.lineType);
  g.writeMode = gfx::kCopyPut;
}

}  // namespace

void drawCursor(Context& ctx, int x, int y) {
  gfx::Graphics& g = ctx.g();
  g.writeMode = gfx::kXorPut;
  g.line = {};
  g.colour = ctx.config.cursorColour;
  // The arms point towards the viewport's centre: at x 100 in a 639-wide view, sx is +6, so the
  // arms reach right to x 106.
  const int sx = x <= viewWidth(ctx) / 2 ? 6 : -6;
  const int sy = y <= viewHeight(ctx) / 2 ? 6 : -6;
  gfx::line(g, x, y, x + sx, y);
  gfx::line(g, x, y, x, y + sy);
  gfx::line(g, x, y, x + sx, y + sy);
  backToDrawing(ctx);
  if (ctx.draw.crossHairsOn) drawCrossHairs(ctx, x, y);
}

// Four arms that leave 20 pixels free on each side of the point.
void drawCrossHairs(Context& ctx, int x, int y) {
  gfx::Graphics& g = ctx.g();
  g.writeMode = gfx::kXorPut;
  g.line = {};
  g.colour = ctx.config.crossHairColour;
  gfx::line(g, x - 20, y, 0, y);
  gfx::line(g, x + 20, y, 639, y);
  gfx::line(g, x, y - 20, x, 0);
  gfx::line(g, x, y + 20, x, 472);
  backToDrawing(ctx);
}

void centreCursor(Context& ctx) {
  ctx.draw.cursorPos = {static_cast<int16_t>(viewWidth(ctx) / 2), static_cast<int16_t>(viewHeight(ctx) / 2)};
}

void stepRight(Context& ctx) {
  int x = ctx.draw.cursorPos.x + 1;
  const int s = ctx.draw.cursorSpeed, w = viewWidth(ctx);
  // With width 639 and speed 5, the cursor goes from 100 to 106; from 633, x becomes 634, which is
  // not below 634, so the cursor stops at 639.
  x = x < w - s ? x + s : w;
  ctx.draw.cursorPos.x = static_cast<int16_t>(x);
}

void stepLeft(Context& ctx) {
  int x = ctx.draw.cursorPos.x - 1;
  const int s = ctx.draw.cursorSpeed;
  // From 6 at speed 5, x becomes 5, which is not above 5, so the cursor stops at 0 instead of
  // going negative.
  x = x > s ? x - s : 0;
  ctx.draw.cursorPos.x = static_cast<int16_t>(x);
}

void stepUp(Context& ctx) {
  int y = ctx.draw.cursorPos.y - 1;
  const int s = ctx.draw.cursorSpeed;
  y = y > s ? y - s : 0;
  ctx.draw.cursorPos.y = static_cast<int16_t>(y);
}

void stepDown(Context& ctx) {
  int y = ctx.draw.cursorPos.y + 1;
  const int s = ctx.draw.cursorSpeed, h = viewHeight(ctx);
  y = y < h - s ? y + s : h;
  ctx.draw.cursorPos.y = static_cast<int16_t>(y);
}

void speedUp(Context& ctx) {
  int s = ctx.draw.cursorSpeed;
  if (ctx.metric())
    s = s == 0 ? 3 : s + 4;
  else
    s = s == 0 ? 5 : s + 6;
  ctx.draw.cursorSpeed = static_cast<int16_t>(std::min(s, 59));
  showSpeed(ctx);
}

void speedDown(Context& ctx) {
  // Goes down by the same amounts and stops at 0, so metric speed 3 falls to 0.
  const int s = ctx.draw.cursorSpeed - (ctx.metric() ? 4 : 6);
  ctx.draw.cursorSpeed = static_cast<int16_t>(std::max(s, 0));
  showSpeed(ctx);
}

void toggleCrossHairs(Context& ctx) { ctx.draw.crossHairsOn = !ctx.draw.crossHairsOn; }

void resetSpeed(Context& ctx) {
  // Ends at speed 7 (metric) or 11 (USA), so one step is 8 or 12 pixels.
  ctx.draw.cursorSpeed = 0;
  speedUp(ctx);
  speedUp(ctx);
}

void nudge(Context& ctx, int dx, int dy) {
  const int16_t speed = ctx.draw.cursorSpeed;
  // At speed 0 each step moves exactly one pixel; the old speed is restored afterwards.
  ctx.draw.cursorSpeed = 0;
  if (dy < 0) stepUp(ctx);
  if (dy > 0) stepDown(ctx);
  if (dx < 0) stepLeft(ctx);
  if (dx > 0) stepRight(ctx);
  ctx.draw.cursorSpeed = speed;
}

void cycleLineType(Context& ctx) {
  ctx.draw.lineType = ctx.draw.lineType >= 2 ? 0 : ctx.draw.lineType + 1;
  showLineType(ctx, ctx.draw.lineType);
}

void moveCursorKey(Context& ctx) {
  switch (ctx.draw.key) {
    case '5':
    case '*':
    case 197: centreCursor(ctx); break;
    case '8': stepUp(ctx); break;
    case '2': stepDown(ctx); break;
    case '4': stepLeft(ctx); break;
    case '6': stepRight(ctx); break;
    case '7': stepUp(ctx), stepLeft(ctx); break;
    case '9': stepUp(ctx), stepRight(ctx); break;
    case '1': stepDown(ctx), stepLeft(ctx); break;
    case '3': stepDown(ctx), stepRight(ctx); break;
    // These scan codes move one pixel through nudge, in the direction given by its dx and dy.
    case 72: nudge(ctx, 0, -1); break;
    case 80: nudge(ctx, 0, 1); break;
    case 75: nudge(ctx, -1, 0); break;
    case 77: nudge(ctx, 1, 0); break;
    case 71: nudge(ctx, -1, -1); break;
    case 73: nudge(ctx, 1, -1); break;
    case 79: nudge(ctx, -1, 1); break;
    case 81: nudge(ctx, 1, 1); break;
    case '+': speedUp(ctx); break;
    case '-': speedDown(ctx); break;
    case ' ': cycleLineType(ctx); break;
    case kTypedMoveKey: typedMoveKey(ctx); break;
    default: break;
  }
}

}  // namespace kavo::screen
