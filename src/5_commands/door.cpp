// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/door.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/keys.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

constexpr Prompt kHingePrompt{"Place the Cursor on the HINGE point", "Then press < Enter >", ""};
constexpr Prompt kLatchPrompt{"Place the Cursor on the LATCH side of the Door", "Then Press ENTER", ""};
constexpr Prompt kSwingPrompt{"Press the ARROW key that points in the direction", "that the Door will OPEN",
                              ""};

constexpr uint8_t kDottedLine = 2;

// The latch is placed with the cursor keys, where 5 centres the cursor and
// * does nothing.
bool placesLatch(uint8_t code) { return code == '5' || (code != '*' && isCursorKey(code)); }

// The rubber line from the hinge to the cursor, drawn as a line element.
void rubberLine(Context& ctx, Point hinge, uint16_t style, const plan::Ink& ink) {
  const Point c = ctx.draw.cursorPos;
  plan::draw(ctx.canvas(), plan::makeElement(plan::kind::kLine, hinge.x, hinge.y, c.x, c.y, style), ink);
}

// Moves the cursor until Enter takes the hinge (true) or Esc cancels the
// command (false, with the plan replayed).
bool placeHinge(Context& ctx) {
  DrawingState& d = ctx.draw;
  for (;;) {
    const uint8_t code = readCommandKey(ctx).code;
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    if (code == key::kEsc) {
      screen::replayPlan(ctx);
      return false;
    }
    moveByCursorKey(ctx);
    screen::showOdometers(ctx);
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    if (code == key::kEnter) return true;
  }
}

// The same for the latch side, with a dotted rubber line from the hinge to
// the cursor.
bool placeLatch(Context& ctx, Point hinge) {
  DrawingState& d = ctx.draw;
  for (;;) {
    const uint8_t code = readCommandKey(ctx).code;
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    rubberLine(ctx, hinge, d.lineType, plan::Ink::in(0));
    ctx.g().colour = ctx.config.drawFore;
    if (code == key::kEsc) {
      screen::replayPlan(ctx);
      return false;
    }
    if (placesLatch(code) || screen::isTypedMoveKey(ctx)) screen::moveCursorKey(ctx);
    screen::showOdometers(ctx);
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    rubberLine(ctx, hinge, kDottedLine, plan::Ink::screen());
    screen::showLineType(ctx, d.lineType);
    if (code == key::kEnter) return true;
  }
}

}  // namespace

void doorCommand(Context& ctx) {
  DrawingState& d = ctx.draw;
  // The first prompt is shown even with prompts off.
  ui::showPromptLines(ctx, kHingePrompt.l1, kHingePrompt.l2, kHingePrompt.l3, ctx.config.promptColour);
  d.anchorPoint = d.cursorPos;
  screen::showOdometers(ctx);
  if (!placeHinge(ctx)) return;
  const Point hinge = d.cursorPos;
  erasePrompt(ctx, kHingePrompt);
  showPrompt(ctx, kLatchPrompt);
  d.anchorPoint = hinge;
  screen::showOdometers(ctx);
  if (!placeLatch(ctx, hinge)) return;

  const Point latch = d.cursorPos;
  const int width = std::max(std::abs(hinge.x - latch.x), std::abs(hinge.y - latch.y));
  screen::drawCursor(ctx, latch.x, latch.y);
  screen::clearOdometers(ctx);
  erasePrompt(ctx, kLatchPrompt);
  showPrompt(ctx, kSwingPrompt);

  // The arrow keys arrive as 0, which beeps, and then as K, M, H or P.
  int x2 = hinge.x, y2 = hinge.y;
  int swing;
  if (std::abs(hinge.x - latch.x) < std::abs(hinge.y - latch.y)) {
    const uint8_t key = ui::readKeyFromSet(ctx, ui::keySet({key::kEsc, '4', '6', 'K', 'M'}));
    if (key == key::kEsc) return screen::replayPlan(ctx);
    const bool left = key == '4' || key == 'K';
    x2 = left ? hinge.x - width : hinge.x + width;
    swing = (left ? 1 : 3) + (hinge.y < latch.y ? 0 : 1);
  } else {
    const uint8_t key = ui::readKeyFromSet(ctx, ui::keySet({key::kEsc, '2', '8', 'H', 'P'}));
    if (key == key::kEsc) return screen::replayPlan(ctx);
    const bool down = key == '2' || key == 'P';
    y2 = down ? hinge.y + width : hinge.y - width;
    swing = (down ? 7 : 5) + (hinge.x < latch.x ? 0 : 1);
  }

  if (refuseWhenFull(ctx)) return screen::replayPlan(ctx);
  plan::PlanElement door = plan::makeElement(plan::kind::kDoor, hinge.x, hinge.y, x2, y2, d.lineType);
  plan::setText(door, std::to_string(swing));
  plan::appendElement(ctx.plan, door);
  ctx.plan.planModified = true;
  screen::replayPlan(ctx);
}

}  // namespace kavo::commands
