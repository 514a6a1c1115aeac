// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/dimension.h"

#include <cstdlib>

#include "1_platform/key_codes.h"
#include "3_screen/cursor.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "3_screen/windows.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

constexpr int kMinSpanPx = 24;  // shorter along both axes: dropped without a word

constexpr Prompt kStartPrompt{"Use the ARROW KEYS to Place the CURSOR",
                              "where you want the Dimension to START.", "Then Press <Enter>."};
constexpr Prompt kEndPrompt{"Use the ARROW KEYS to Place the CURSOR", "where you want the Dimension to END.",
                            "Then Press <Enter>."};

// A dimension's ends are placed along the axes: the keypad's straight steps,
// the arrow keys and the speed keys; the start may also be centred.
bool placesDimension(uint8_t code, bool centring) {
  // clang-format off
  switch (code) {
    case '+': case '-': case '2': case '4': case '6': case '8':
    case 72: case 80: case 75: case 77:  // Up, Down, Left, Right
      return true;
    case '*': return centring;
    default: return false;
  }
  // clang-format on
}

// Moves the cursor until Enter takes the point (true) or Esc cancels the
// command (false, with the plan replayed). Other keys are ignored.
bool placePoint(Context& ctx, const Prompt& prompt, bool centring) {
  DrawingState& d = ctx.draw;
  for (;;) {
    const uint8_t code = readCommandKey(ctx).code;
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    if (code == key::kEsc) {
      screen::replayPlan(ctx);
      return false;
    }
    if (code == key::kEnter)
      erasePrompt(ctx, prompt);
    else if (placesDimension(code, centring))
      screen::moveCursorKey(ctx);
    else
      screen::typedMoveKey(ctx, screen::MoveDirections::kAlongAxes);  // along an axis too
    screen::showOdometers(ctx);
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    if (code == key::kEnter) return true;
  }
}

}  // namespace

void dimensionCommand(Context& ctx) {
  DrawingState& d = ctx.draw;
  showPrompt(ctx, kStartPrompt);
  d.anchorPoint = d.cursorPos;
  screen::showOdometers(ctx);
  if (!placePoint(ctx, kStartPrompt, true)) return;
  showPrompt(ctx, kEndPrompt);
  d.anchorPoint = d.cursorPos;  // the start
  screen::showOdometers(ctx);
  if (!placePoint(ctx, kEndPrompt, false)) return;

  screen::clearOdometers(ctx);
  d.linePending = false;
  const Point start = d.anchorPoint, end = d.cursorPos;
  if (std::abs(start.x - end.x) < kMinSpanPx && std::abs(start.y - end.y) < kMinSpanPx)
    return screen::replayPlan(ctx);
  screen::drawCursor(ctx, end.x, end.y);
  if (refuseWhenFull(ctx)) return screen::replayPlan(ctx);
  plan::appendElement(ctx.plan,
                      plan::makeElement(plan::kind::kDimension, start.x, start.y, end.x, end.y, d.lineType));
  ctx.plan.planModified = true;
  screen::replayPlan(ctx);
}

}  // namespace kavo::commands
