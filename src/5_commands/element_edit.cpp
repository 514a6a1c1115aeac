// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/element_edit.h"

#include <cstring>

#include "1_platform/key_codes.h"
#include "2_plan/figures.h"
#include "3_screen/cursor.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "5_commands/alter_common.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_edits.h"
#include "5_commands/plan_full.h"

namespace kavo::alter {

namespace {

using plan::PlanElement;

constexpr commands::Prompt kSelectPrompt{"Place the CURSOR on the desired Element.",
                                         "Press TAB Until the Correct Element is Highlighted",
                                         "Enter Selects the Highlighted Element."};
constexpr commands::Prompt kEditPrompt{"CURSOR Keys to position.      <+> <-> to Size.",
                                       "Shift ENTER to MOVE.   Ctrl ENTER to COPY.",
                                       "Del to DELETE the Highlighted Element. ESC Cancels."};
// A text cannot be resized, so its prompt leaves the size keys out.
constexpr commands::Prompt kEditTextPrompt{"CURSOR Keys to position.", kEditPrompt.l2, kEditPrompt.l3};

constexpr double kCoarseGrow = 1.1, kCoarseShrink = 0.9;  // the keypad's + and -
constexpr double kFineGrow = 1.01, kFineShrink = 0.99;    // with Shift

struct Selection {
  int slot = 0;           // 0: nothing highlighted
  PlanElement copy;       // the element as it was: Esc and Ctrl+Enter put it back
  PlanElement reference;  // moved with the element; every resize starts from it
};

// Round shapes, figures and texts are wiped off in colour 0 when they move;
// the rest take their highlight off by drawing it again in exclusive-or.
bool wipedWhenMoved(uint8_t kind) { return kind == plan::kind::kText || isOnePointKind(kind); }
// A door is wiped off too when it is resized; a text never changes size.
bool wipedWhenResized(uint8_t kind) { return kind == plan::kind::kDoor || isOnePointKind(kind); }

void takeOffImage(Context& ctx, int slot, bool wiped) {
  ctx.g().writeMode = gfx::kXorPut;
  if (wiped)
    eraseElement(ctx, slot);
  else
    highlightElement(ctx, slot);
}

// The next element after the highlighted one that lies under the cursor, in
// plan order; when there is none the highlight stays where it was.
void findNextElement(Context& ctx, Selection& sel) {
  if (sel.slot) drawNormally(ctx, sel.slot);
  const int end = std::min(ctx.plan.nextSlot, plan::kMaxNextSlot);
  for (int i = sel.slot + 1; i < end; ++i) {
    if (hits(ctx, ctx.plan.slot(i), ctx.draw.cursorPos)) {
      sel.slot = i;
      break;
    }
  }
  if (!sel.slot) return;
  sel.copy = sel.reference = ctx.plan.slot(sel.slot);
  highlightElement(ctx, sel.slot);
}

// Returns false on Esc; true with an element selected.
bool selectElement(Context& ctx, Selection& sel) {
  DrawingState& d = ctx.draw;
  commands::showPrompt(ctx, kSelectPrompt);
  d.anchorPoint = d.cursorPos;
  screen::showOdometers(ctx);
  findNextElement(ctx, sel);
  for (;;) {
    const uint8_t code = commands::readCommandKey(ctx).code;
    toggleCursor(ctx);
    if (isPointingKey(code) || screen::isTypedMoveKey(ctx)) {
      screen::moveCursorKey(ctx);
      if (sel.slot) drawNormally(ctx, sel.slot);
      sel.slot = 0;
    } else if (code == key::kF5) {
      screen::toggleCrossHairs(ctx);
    } else if (code == key::kEsc) {
      screen::clearOdometers(ctx);
      return false;
    } else if (code == key::kTab) {
      findNextElement(ctx, sel);
    }
    toggleCursor(ctx);
    screen::showOdometers(ctx);
    if (code == key::kEnter && sel.slot) return true;
  }
}

void resizeElement(Context& ctx, const Selection& sel, double factor) {
  PlanElement& e = ctx.plan.slot(sel.slot);
  takeOffImage(ctx, sel.slot, wipedWhenResized(e.kind));
  e = resized(e, sel.reference, factor);
  ctx.g().writeMode = gfx::kCopyPut;
  highlightElement(ctx, sel.slot);
}

void dragTo(Context& ctx, Selection& sel, Point old) {
  const Point now = ctx.draw.cursorPos;
  screen::showOdometers(ctx);
  screen::drawCursor(ctx, old.x, old.y);
  screen::drawCursor(ctx, now.x, now.y);
  takeOffImage(ctx, sel.slot, wipedWhenMoved(sel.copy.kind));
  dragElement(ctx.plan.slot(sel.slot), sel.reference, old, now);
  highlightElement(ctx, sel.slot);
  ctx.g().writeMode = gfx::kCopyPut;
}

// Drags and resizes the selected element until a key ends the edit.
void editElement(Context& ctx, Selection& sel) {
  DrawingState& d = ctx.draw;
  plan::PlanState& plan = ctx.plan;
  commands::erasePrompt(ctx, kSelectPrompt);
  commands::showPrompt(ctx, sel.copy.kind == plan::kind::kText ? kEditTextPrompt : kEditPrompt);
  screen::resetSpeed(ctx);
  d.anchorPoint = d.cursorPos;
  screen::showOdometers(ctx);
  double factor = 1.0;
  for (;;) {
    const Point old = d.cursorPos;
    while (d.cursorPos.x == old.x && d.cursorPos.y == old.y) {
      const uint8_t code = commands::readCommandKey(ctx).code;
      const bool shift = platform::shiftHeld(ctx.pf);
      PlanElement& e = plan.slot(sel.slot);
      if (isDragKey(code) || screen::isTypedMoveKey(ctx)) {
        screen::moveCursorKey(ctx);
      } else if (code == '-' || code == '+') {
        factor *= code == '+' ? (shift ? kFineGrow : kCoarseGrow) : (shift ? kFineShrink : kCoarseShrink);
        resizeElement(ctx, sel, factor);
      } else if (code == key::kF5) {
        toggleCursor(ctx);
        screen::toggleCrossHairs(ctx);
        toggleCursor(ctx);
      } else if (code == key::kEsc) {
        e = sel.copy;
        return;
      } else if (code == key::kCtrlEnter) {
        if (!commands::refuseWhenFull(ctx)) {
          plan::appendElement(plan, e);
          plan.planModified = true;
        }
        plan.slot(sel.slot) = sel.copy;
        return;
      } else if (code == key::kEnter && shift) {
        if (std::memcmp(&e, &sel.copy, sizeof e) != 0) plan.planModified = true;
        return;
      } else if (code == key::kDel) {
        plan::removeSlot(plan, sel.slot);
        plan.planModified = true;
        return;
      }
    }
    dragTo(ctx, sel, old);
  }
}

}  // namespace

void elementEdit(Context& ctx) {
  DrawingState& d = ctx.draw;
  const bool crossHairs = d.crossHairsOn;
  d.crossHairsOn = false;
  toggleCursor(ctx);
  Selection sel;
  if (selectElement(ctx, sel)) {
    const int16_t speed = d.cursorSpeed;
    editElement(ctx, sel);
    d.cursorSpeed = speed;
    screen::showSpeed(ctx);
    ctx.g().writeMode = gfx::kCopyPut;
    screen::clearOdometers(ctx);
  }
  d.crossHairsOn = crossHairs;
}

}  // namespace kavo::alter
