// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/walls.h"

#include <cstdlib>
#include <string>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"
#include "5_commands/wall_spacing.h"

namespace kavo::commands {

namespace {

// The wall prompts show whether prompts are on or not.
constexpr std::string_view kStartPrompt = "Put the CURSOR at START of the Wall.";
constexpr std::string_view kEndPrompt = "Go to the END of the  new WALL.";
constexpr std::string_view kQuitPrompt = " Press ENTER .....    ESC Quits.";

void showWallPrompt(Context& ctx, std::string_view first, std::string_view second, int colour) {
  ui::showPromptLines(ctx, first, second, "", colour);
}

bool samePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Appends the segment from the anchor to the cursor and draws it.
void appendWall(Context& ctx, uint8_t kind) {
  const DrawingState& d = ctx.draw;
  plan::PlanElement e =
      plan::makeElement(kind, d.anchorPoint.x, d.anchorPoint.y, d.cursorPos.x, d.cursorPos.y, d.lineType);
  plan::setText(e, std::to_string(d.wallSpacing));
  plan::appendElement(ctx.plan, e);
  ctx.plan.planModified = true;
  plan::draw(ctx.canvas(), e, plan::Ink::screen());
}

// The start point. Returns false on Esc.
bool takeStart(Context& ctx) {
  showWallPrompt(ctx, kStartPrompt, kQuitPrompt, ctx.config.promptColour);
  ctx.draw.anchorPoint = ctx.draw.cursorPos;
  screen::showOdometers(ctx);
  toggleCursor(ctx);
  for (;;) {
    const uint8_t key = readCommandKey(ctx).code;
    toggleCursor(ctx);
    beepIfCtrlOrAlt(ctx);
    if (key == key::kEsc) return false;  // the prompts stay until the next replay
    if (isCursorKey(key) || screen::isTypedMoveKey(ctx))
      screen::moveCursorKey(ctx);
    else if (key == key::kF5)
      screen::toggleCrossHairs(ctx);
    else if (key != key::kEnter)
      platform::beep(ctx.pf);
    screen::showOdometers(ctx);
    toggleCursor(ctx);
    if (key == key::kEnter) return true;
  }
}

enum class Chain { kEnded, kRefused };

// Segment steps from the start point until Esc, or until the plan is full.
Chain drawChain(Context& ctx) {
  DrawingState& d = ctx.draw;
  d.anchorPoint = d.cursorPos;
  showWallPrompt(ctx, kStartPrompt, "", 0);
  bool empty = true;
  uint8_t previous = 0;
  for (;;) {
    showWallPrompt(ctx, kEndPrompt, kQuitPrompt, ctx.config.promptColour);
    d.anchorPoint = d.cursorPos;
    screen::showOdometers(ctx);
    Point shown = d.cursorPos;
    bool stepDone = false;
    while (!stepDone) {
      const uint8_t key = readCommandKey(ctx).code;
      toggleCursor(ctx);
      beepIfCtrlOrAlt(ctx);
      switch (key) {
        // Only straight moves: a wall runs along an axis.
        case '2':
        case '4':
        case '6':
        case '8':
        case '+':
        case '-':
        case key::kUp:
        case key::kDown:
        case key::kLeft:
        case key::kRight: screen::moveCursorKey(ctx); break;
        case key::kF5: screen::toggleCrossHairs(ctx); break;
        case key::kEsc: screen::replayPlan(ctx); return Chain::kEnded;
        case key::kEnter: {
          if (refuseWhenFull(ctx)) {
            screen::replayPlan(ctx);
            return Chain::kRefused;
          }
          const uint8_t direction = wallDirection(d.anchorPoint, d.cursorPos);
          if (empty) {
            appendWall(ctx, plan::kind::kWallStart);
            empty = false;
            d.anchorPoint = d.cursorPos;
            screen::showOdometers(ctx);
          } else {
            appendWall(ctx, wallKind(previous, direction));
            // The next segment starts on the straight extension of this one.
            if (std::abs(d.anchorPoint.x - d.cursorPos.x) > std::abs(d.anchorPoint.y - d.cursorPos.y))
              d.cursorPos.y = d.anchorPoint.y;
            else
              d.cursorPos.x = d.anchorPoint.x;
            stepDone = true;
          }
          previous = direction;
          break;
        }
        default:  // a typed move runs along an axis too
          if (!screen::typedMoveKey(ctx, screen::MoveDirections::kAlongAxes)) platform::beep(ctx.pf);
          break;
      }
      toggleCursor(ctx);
      if (!samePoint(d.cursorPos, shown)) {
        screen::showOdometers(ctx);
        shown = d.cursorPos;
      }
    }
  }
}

}  // namespace

uint8_t wallDirection(Point from, Point to) {
  if (std::abs(from.x - to.x) < std::abs(from.y - to.y)) return from.y < to.y ? kDown : kUp;
  return from.x < to.x ? kRight : kLeft;
}

uint8_t wallKind(uint8_t previous, uint8_t next) {
  const bool wasVertical = previous == kUp || previous == kDown;
  const bool isVertical = next == kUp || next == kDown;
  if (wasVertical == isVertical) return plan::kind::kWallStraight;
  switch (previous * 10 + next) {
    case 86: return 246;  // up, then right
    case 84: return 247;  // up, then left
    case 26: return 248;  // down, then right
    case 24: return 249;  // down, then left
    case 68: return 250;  // right, then up
    case 62: return 251;  // right, then down
    case 42: return 252;  // left, then down
    default: return 253;  // left, then up
  }
}

void wallCommand(Context& ctx) {
  if (refuseWhenFull(ctx)) return;
  chooseWallSpacing(ctx);
  screen::replayPlan(ctx);
  if (!takeStart(ctx)) return screen::clearOdometers(ctx);
  // A refusal's message stays in the odometer box.
  if (drawChain(ctx) == Chain::kEnded) screen::clearOdometers(ctx);
}

}  // namespace kavo::commands
