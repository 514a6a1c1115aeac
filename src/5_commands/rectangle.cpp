// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/rectangle.h"

#include <string>

#include "1_platform/key_codes.h"
#include "1_platform/platform.h"
#include "3_screen/cursor.h"
#include "3_screen/status_bar.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"
#include "5_commands/rubber_band.h"
#include "5_commands/wall_spacing.h"

namespace kavo::commands {

namespace {

// Any of these keys, or Enter, confirms the second corner. The key pressed also decides which kind
// of element is made.
constexpr uint8_t kRectangleKey = 'R', kFramingKey = 'F', kDoubleWallKey = '=';
// The first rubber band is a small square from the corner, 6 units each way, which marks the
// chosen corner before the cursor moves.
constexpr int kMarkerSize = 6;

constexpr Prompt kFirstCornerPrompt{"Use the NUMBER PAD KEYS to Place the CURSOR", "at one Corner.",
                                    "Then Press <Enter>."};
constexpr Prompt kSecondCornerPrompt{"Use CURSOR to create the desired Rectangle.",
                                     "Press the <=> key for a Double Wall",
                                     "<F> shows FRAMING <R> for a Rectangle"};

plan::PlanElement rectangleBetween(Point a, Point b) {
  return plan::makeElement(plan::kind::kRectangle, a.x, a.y, b.x, b.y, 0);
}

bool endsSecondCorner(uint8_t key) {
  return key == kRectangleKey || key == kFramingKey || key == kDoubleWallKey || key == key::kEnter;
}

}  // namespace

void rectangleCommand(Context& ctx) {
  DrawingState& d = ctx.draw;
  if (refuseWhenFull(ctx)) return toggleCursor(ctx);
  showPrompt(ctx, kFirstCornerPrompt);
  if (!takeFirstPoint(ctx)) return;

  const Point first = d.cursorPos;
  d.anchorPoint = first;
  drawRubberBand(ctx, rectangleBetween(first, {static_cast<int16_t>(first.x + kMarkerSize),
                                               static_cast<int16_t>(first.y + kMarkerSize)}));
  screen::showOdometers(ctx);
  erasePrompt(ctx, kFirstCornerPrompt);
  showPrompt(ctx, kSecondCornerPrompt);
  int studSpacing = 16;
  uint8_t key = 0;
  // Each key erases the band at the cursor's current position, moves the cursor if the key is a
  // cursor key, and draws the band again at the new position.
  while (!endsSecondCorner(key)) {
    key = readCommandKey(ctx).code;
    toggleCursor(ctx);
    eraseRubberBand(ctx, rectangleBetween(first, d.cursorPos));
    if (key == key::kEsc) {
      screen::clearOdometers(ctx);
      return screen::replayPlan(ctx);
    }
    // Shift at the moment F is read decides, not the letter's case.
    if (!moveByCursorKey(ctx) && key == kFramingKey) studSpacing = platform::shiftHeld(ctx.pf) ? 24 : 16;
    toggleCursor(ctx);
    screen::showOdometers(ctx);
    drawRubberBand(ctx, rectangleBetween(first, d.cursorPos));
  }
  screen::showOdometers(ctx);
  toggleCursor(ctx);
  screen::clearOdometers(ctx);
  // The spacing is chosen after the band is gone and before the element is built, so d.wallSpacing
  // holds the new value when it is stored below.
  if (key == kDoubleWallKey) chooseWallSpacing(ctx);

  // The element keeps the current line type rather than the band's dotted style.
  plan::PlanElement e =
      plan::makeElement(plan::kind::kRectangle, first.x, first.y, d.cursorPos.x, d.cursorPos.y, d.lineType);
  // The spacing is stored as the element's text, e.g. "24" for a framing rectangle confirmed with
  // Shift held.
  if (key == kFramingKey) {
    e.kind = plan::kind::kFraming;
    plan::setText(e, std::to_string(studSpacing));
  } else if (key == kDoubleWallKey) {
    e.kind = plan::kind::kDoubleRectangle;
    plan::setText(e, std::to_string(d.wallSpacing));
  }
  plan::appendElement(ctx.plan, e);
  ctx.plan.planModified = true;
  // The replay redraws the plan, restoring anything the erased bands wiped.
  screen::replayPlan(ctx);
}

}  // namespace kavo::commands
