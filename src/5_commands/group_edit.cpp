// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/group_edit.h"

#include <algorithm>
#include <vector>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "5_commands/alter_common.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_edits.h"
#include "5_commands/plan_full.h"

namespace kavo::alter {

namespace {

// Line style of the dotted outline shown while the area is pulled open; after each step the plan's
// own line type is shown again.
constexpr uint16_t kDotted = 2;

constexpr commands::Prompt kCornerPrompt{"Use the NUMBER PAD KEYS to Place the CURSOR",
                                         "at one Corner of the Area to be Selected.", "Then Press <Enter>."};
constexpr commands::Prompt kAreaPrompt{"Use CURSOR to Select the desired Area.", "Then Press Enter.", ""};
constexpr commands::Prompt kBoxPrompt{"The ARROW Keys position the BOX.",
                                      "Shift ENTER to MOVE.   Ctrl ENTER to COPY.",
                                      "Del to DELETE the Highlighted Elements. ESC Cancels."};

// kNone is what Esc gives back: the group is left where it was.
enum class Operation { kNone, kMove, kCopy, kDelete };

// The area between the first corner and the cursor, drawn as a rectangle
// through the one drawing path.
void drawArea(Context& ctx, Point first, uint16_t style, const plan::Ink& ink) {
  const Point c = ctx.draw.cursorPos;
  // The rectangle runs from the first corner to the cursor whichever way round they lie, so the
  // area can be pulled open in any direction.
  plan::draw(ctx.canvas(), plan::makeElement(plan::kind::kRectangle, first.x, first.y, c.x, c.y, style), ink);
}

// The first corner, pointed at with the cursor. Returns false on Esc.
bool placeFirstCorner(Context& ctx) {
  DrawingState& d = ctx.draw;
  commands::showPrompt(ctx, kCornerPrompt);
  d.anchorPoint = d.cursorPos;
  screen::showOdometers(ctx);
  // Only Enter ends the loop; keys that neither point nor make a typed move just take the cursor
  // off and put it back where it stood.
  for (uint8_t code = 0; code != key::kEnter;) {
    code = commands::readCommandKey(ctx).code;
    toggleCursor(ctx);
    if (code == key::kEsc) {
      screen::clearOdometers(ctx);
      return false;
    }
    if (isPointingKey(code) || screen::isTypedMoveKey(ctx)) screen::moveCursorKey(ctx);
    toggleCursor(ctx);
    screen::showOdometers(ctx);
  }
  return true;
}

// The area pulled open from the cursor. Returns false on Esc; otherwise the
// cursor is off and the second corner is where it stands.
bool pullArea(Context& ctx, Point& first) {
  DrawingState& d = ctx.draw;
  gfx::Graphics& g = ctx.g();
  first = d.cursorPos;
  d.anchorPoint = first;
  g.writeMode = gfx::kCopyPut;
  screen::showLineType(ctx, kDotted);
  screen::showOdometers(ctx);
  commands::erasePrompt(ctx, kCornerPrompt);
  commands::showPrompt(ctx, kAreaPrompt);
  for (uint8_t code = 0; code != key::kEnter;) {
    code = commands::readCommandKey(ctx).code;
    toggleCursor(ctx);
    // Ink 0 wipes the outline at its old size before the cursor moves, so Esc returns with neither
    // outline nor cursor on the screen.
    drawArea(ctx, first, d.lineType, plan::Ink::in(0));
    g.colour = ctx.config.drawFore;
    if (code == key::kEsc) {
      screen::clearOdometers(ctx);
      return false;
    }
    if (isPointingKey(code) || screen::isTypedMoveKey(ctx)) screen::moveCursorKey(ctx);
    toggleCursor(ctx);
    screen::showOdometers(ctx);
    g.writeMode = gfx::kCopyPut;
    screen::showLineType(ctx, kDotted);
    // The outline is drawn again, dotted and in the prompt colour, out to the cursor's new place.
    drawArea(ctx, first, kDotted, plan::Ink::in(ctx.config.promptColour));
    g.colour = ctx.config.drawFore;
    screen::showLineType(ctx, d.lineType);
  }
  screen::showOdometers(ctx);
  // The Enter step drew the cursor again; this takes it off, so the second corner is left where
  // the cursor stands without it showing.
  toggleCursor(ctx);
  screen::clearOdometers(ctx);
  return true;
}

// The box follows the cursor keys, one step of the cursor speed (1 with
// Shift) a key, until a key chooses what to do with the group.
Operation moveBox(Context& ctx, Box box, int& dx, int& dy) {
  DrawingState& d = ctx.draw;
  gfx::Graphics& g = ctx.g();
  commands::erasePrompt(ctx, kAreaPrompt);
  commands::showPrompt(ctx, kBoxPrompt);
  auto drawBox = [&] { gfx::rectangle(g, box.left, box.top, box.right, box.bottom); };
  g.colour = ctx.config.promptColour;
  drawBox();
  const int maxX = gfx::maxX(g);
  // Step length of a box move, taken again after every key: Shift on the last key read makes it 1.
  int step = d.cursorSpeed;
  for (;;) {
    const Point old = d.cursorPos;
    bool typed = false;
    // Keys that leave the cursor where it is are read and dropped; a plain Enter without Shift
    // therefore does nothing.
    while (d.cursorPos.x == old.x && d.cursorPos.y == old.y) {
      const uint8_t code = commands::readCommandKey(ctx).code;
      if (code == key::kCtrlEnter) return Operation::kCopy;
      if (code == key::kEnter && platform::shiftHeld(ctx.pf)) return Operation::kMove;
      if (code == key::kEsc) return Operation::kNone;
      if (code == key::kDel) return Operation::kDelete;
      // A typed move is tried first; only when it was not one does a box key step the cursor.
      typed = screen::typedMoveKey(ctx, screen::MoveDirections::kAny, screen::MoveRange::kAnywhere);
      if (isBoxKey(code) && !typed) screen::moveCursorKey(ctx);
      step = platform::shiftHeld(ctx.pf) ? 1 : d.cursorSpeed;
    }
    const Point now = d.cursorPos;
    g.writeMode = gfx::kXorPut;
    g.colour = ctx.config.promptColour;
    // Drawing the box again in exclusive-or takes it off at its old place.
    drawBox();
    auto moveX = [&](int by) { box.left += by, box.right += by, dx += by; };
    auto moveY = [&](int by) { box.top += by, box.bottom += by, dy += by; };
    if (typed) {
      // A typed move takes the box the whole distance, when it stays on the screen.
      if (staysInside(box, now.x - old.x, now.y - old.y))
        moveX(now.x - old.x), moveY(now.y - old.y);
      else
        platform::beep(ctx.pf);
    } else {
      // The cursor's move gives only the direction; the box moves one step, and only while it
      // stays on the screen: with a step of 10 and box.left 10 the box does not move left.
      if (now.x < old.x && step < box.left) moveX(-step);
      if (now.y < old.y && step < box.top) moveY(-step);
      if (now.x > old.x && box.right < maxX - step) moveX(step);
      if (now.y > old.y && box.bottom < kBottomEdge - step) moveY(step);
    }
    drawBox();
    // The cursor goes back to a fixed home, so the next key's direction is read from there; dx and
    // dy add up the box's whole offset.
    d.cursorPos = kBoxHome;
    g.writeMode = gfx::kCopyPut;
  }
}

}  // namespace

void groupEdit(Context& ctx) {
  // Takes the cursor off before the area is chosen.
  toggleCursor(ctx);
  // Without prompts the area starts where the cursor stands.
  if (ctx.draw.promptsOn && !placeFirstCorner(ctx)) return;
  Point first;
  if (!pullArea(ctx, first)) return;

  const Point second = ctx.draw.cursorPos;
  // The corners are put in order, left and top first, whichever way the area was pulled.
  const Box area{std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
                 std::max(first.y, second.y)};
  const std::vector<int> group = elementsInside(ctx.plan, area);
  for (int slot : group) highlightElement(ctx, slot);

  int dx = 0, dy = 0;
  plan::PlanState& plan = ctx.plan;
  switch (moveBox(ctx, area, dx, dy)) {
    case Operation::kMove:
      moveGroup(plan, group, dx, dy);
      // The plan counts as changed only when there was a group to move and it moved.
      if (!group.empty() && (dx || dy)) plan.planModified = true;
      break;
    case Operation::kCopy:
      // A copy needs room for every element of the group; when there is not that much room the
      // plan is left as it was.
      if (commands::refuseWhenFull(ctx, static_cast<int>(group.size()))) break;
      copyGroup(plan, group, dx, dy);
      if (!group.empty()) plan.planModified = true;
      break;
    case Operation::kDelete:
      deleteGroup(plan, group);
      if (!group.empty()) plan.planModified = true;
      break;
    case Operation::kNone: break;
  }
}

}  // namespace kavo::alter
