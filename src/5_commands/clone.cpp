// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/clone.h"

#include <algorithm>

#include "1_platform/key_codes.h"
#include "3_screen/cursor.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

// Kinds whose second point is a pair of radii or angles, not a point.
bool keepsItsSecondPoint(uint8_t kind) {
  // Ovals keep their radii and arcs their angles; moving only the first point moves the whole
  // shape.
  return kind == plan::kind::kOval || kind == plan::kind::kDoubleOval || kind == plan::kind::kArc;
}

void endWithReplay(Context& ctx) {
  screen::clearOdometers(ctx);
  screen::replayPlan(ctx);
}

}  // namespace

// Other kinds keep their extent: source (10, 20)-(40, 60) cloned at (100, 100) gives (100,
// 100)-(130, 140). The sums are done in int before plan::saturated16 is applied.
plan::PlanElement cloneAt(const plan::PlanElement& source, int x, int y) {
  plan::PlanElement copy = source;
  copy.x1 = plan::saturated16(x), copy.y1 = plan::saturated16(y);
  if (!keepsItsSecondPoint(source.kind)) {
    copy.x2 = plan::saturated16(x + (source.x2 - source.x1));
    copy.y2 = plan::saturated16(y + (source.y2 - source.y1));
  }
  return copy;
}

void cloneCommand(Context& ctx) {
  // The source is slot nextSlot - 1, so nothing is cloned until nextSlot is at least 2.
  if (ctx.plan.nextSlot < 2) return;
  ui::showPromptLines(ctx, "CLONING the LAST COMMAND", "Move the Cursor and Press ENTER", "",
                      ctx.config.promptColour);
  const plan::PlanElement source = ctx.plan.slot(ctx.plan.nextSlot - 1);
  DrawingState& d = ctx.draw;
  // An element may lie off the drawing area (moved there, or from a file);
  // the cursor never leaves it.
  d.cursorPos = {static_cast<int16_t>(std::clamp<int>(source.x1, 0, plan::kDrawingArea.x2)),
                 static_cast<int16_t>(std::clamp<int>(source.y1, 0, plan::kDrawingArea.y2))};
  screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
  d.anchorPoint = d.cursorPos;
  screen::showOdometers(ctx);
  for (;;) {
    const CommandKey key = readCommandKey(ctx);
    // The cursor is taken off before the move and drawn again after it, so Enter breaks with the
    // cursor shown at the chosen place.
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    if (key.code == key::kEsc) return endWithReplay(ctx);
    moveByCursorKey(ctx);
    screen::showOdometers(ctx);
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    if (key.code == key::kEnter) break;
  }
  screen::clearOdometers(ctx);
  // The fullness check comes after the place is chosen; a full plan ends the command with a replay
  // and nothing added.
  if (refuseWhenFull(ctx)) return screen::replayPlan(ctx);
  plan::appendElement(ctx.plan, cloneAt(source, d.cursorPos.x, d.cursorPos.y));
  screen::replayPlan(ctx);
}

}  // namespace kavo::commands
