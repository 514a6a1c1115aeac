// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/alter_common.h"

#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "5_commands/command_keys.h"

namespace kavo::alter {

namespace {

constexpr uint8_t kCentreCode = 197;

// Draws slot `slot` with `ink`. Wall segments leave the cursor at their end
// when drawn; here the cursor stays where the user put it.
void drawSlot(Context& ctx, int slot, const plan::Ink& ink) {
  if (slot < 1 || slot > plan::kLastSlot) return;
  const Point cursor = ctx.draw.cursorPos;
  plan::drawElement(ctx.canvas(), ctx.plan, slot, ink);
  ctx.draw.cursorPos = cursor;
  ctx.g().colour = ctx.config.drawFore;  // a text drawn next takes the current colour
}

}  // namespace

void highlightElement(Context& ctx, int slot) {
  if (slot < 1 || slot > plan::kLastSlot) return;
  const plan::Ink ink = plan::Ink::in(ctx.config.promptColour);
  drawSlot(ctx, slot, ink);
  const plan::PlanElement& e = ctx.plan.slot(slot);
  if (e.kind != plan::kind::kClearedArea) return;
  plan::draw(ctx.canvas(), plan::makeElement(plan::kind::kRectangle, e.x1, e.y1, e.x2, e.y2, 2), ink);
  plan::applyLineType(ctx.g(), ctx.draw.lineType);
  ctx.g().colour = ctx.config.drawFore;
}

void eraseElement(Context& ctx, int slot) {
  ctx.g().writeMode = gfx::kCopyPut;
  drawSlot(ctx, slot, plan::Ink::in(0));
}

void drawNormally(Context& ctx, int slot) { drawSlot(ctx, slot, plan::Ink::screen()); }

bool isDragKey(uint8_t code) {
  return code != '+' && code != '-' && code != '*' && (commands::isCursorKey(code) || code == kCentreCode);
}

bool isBoxKey(uint8_t code) { return isDragKey(code) || code == '+' || code == '-'; }

bool isPointingKey(uint8_t code) { return isBoxKey(code) || code == '*'; }

void toggleCursor(Context& ctx) { screen::drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y); }

}  // namespace kavo::alter
