// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/circle.h"

#include <cstdlib>
#include <string>

#include "1_platform/key_codes.h"
#include "3_screen/cursor.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"
#include "5_commands/rubber_band.h"
#include "5_commands/wall_spacing.h"

namespace kavo::commands {

namespace {

// The * key moves the cursor in other loops but is kept from moving it while the rim is pulled; =
// ends either loop like Enter, and ending the position loop with it makes a double-walled oval.
constexpr uint8_t kCentreKey = '*', kDoubleWallKey = '=';
// The radii of the small ellipse drawn on the centre before the first key is read.
constexpr int16_t kMarkerRadius = 6;

constexpr Prompt kCentrePrompt{"Use the NUMBER PAD KEYS to Place the CURSOR",
                               "at the Center of the Circle or Oval.", "Then Press Enter>."};
constexpr Prompt kRimPrompt{"Move the Rim with the Cursor", "Then Press ENTER", ""};
// Shown whether prompts are on or not.
constexpr Prompt kPositionPrompt{"Position the Circle with the cursor", "Then Press ENTER",
                                 "or Press \"=\" for a double Wall"};

// Rubber-band ellipses carry line type 0; only the finished element takes the user's line type.
plan::PlanElement ovalAt(Point centre, Point radii) {
  return plan::makeElement(plan::kind::kOval, centre.x, centre.y, radii.x, radii.y, 0);
}

bool endsLoop(uint8_t key) { return key == key::kEnter || key == kDoubleWallKey; }

}  // namespace

// Each step is: cursor off, old band erased, key acted on, cursor on, new band drawn. Erasing
// draws the same ellipse again, so the radii must not change between drawing and erasing.
void circleCommand(Context& ctx) {
  DrawingState& d = ctx.draw;
  if (refuseWhenFull(ctx)) return toggleCursor(ctx);
  showPrompt(ctx, kCentrePrompt);
  if (!takeFirstPoint(ctx)) return;

  erasePrompt(ctx, kCentrePrompt);
  showPrompt(ctx, kRimPrompt);
  // The centre is fixed here; only the radii change in the next loop.
  const Point centre = d.cursorPos;
  // The first ellipse only marks the centre: the radii follow the cursor
  // from the first key on, the key that ends the rim included.
  Point radii{kMarkerRadius, kMarkerRadius};
  drawRubberBand(ctx, ovalAt(centre, radii));
  // The odometers measure from the centre while the rim is pulled.
  d.anchorPoint = centre;
  screen::showOdometers(ctx);
  for (uint8_t key = 0; !endsLoop(key);) {
    key = readCommandKey(ctx).code;
    toggleCursor(ctx);
    eraseRubberBand(ctx, ovalAt(centre, radii));
    screen::showLineType(ctx, d.lineType);
    // The replay redraws the plan, which clears the band and prompts left on screen.
    if (key == key::kEsc) return screen::replayPlan(ctx);
    if (key != kCentreKey) moveByCursorKey(ctx);  // * does not centre while the rim is pulled
    screen::showOdometers(ctx);
    // Centre (100, 50) and cursor (130, 30) give radii (30, 20); the absolute value lets the
    // cursor sit on any side of the centre.
    radii = {static_cast<int16_t>(std::abs(centre.x - d.cursorPos.x)),
             static_cast<int16_t>(std::abs(centre.y - d.cursorPos.y))};
    toggleCursor(ctx);
    drawRubberBand(ctx, ovalAt(centre, radii));
  }

  toggleCursor(ctx);
  // The cursor is taken off, moved to the centre and drawn again, so the finished shape is then
  // moved by its centre.
  d.cursorPos = centre;
  toggleCursor(ctx);
  erasePrompt(ctx, kRimPrompt);
  ui::showPromptLines(ctx, kPositionPrompt.l1, kPositionPrompt.l2, kPositionPrompt.l3,
                      ctx.config.promptColour);
  screen::showOdometers(ctx);
  // Declared outside the loop so the key that ended it decides the kind below. It starts at 0, so
  // an = that ended the rim loop does not end this one.
  uint8_t key = 0;
  while (!endsLoop(key)) {
    key = readCommandKey(ctx).code;
    toggleCursor(ctx);
    eraseRubberBand(ctx, ovalAt(d.cursorPos, radii));
    screen::showLineType(ctx, d.lineType);
    if (key == key::kEsc) return screen::replayPlan(ctx);
    moveByCursorKey(ctx);
    screen::showOdometers(ctx);
    toggleCursor(ctx);
    drawRubberBand(ctx, ovalAt(d.cursorPos, radii));
  }
  screen::showOdometers(ctx);
  toggleCursor(ctx);
  screen::clearOdometers(ctx);
  // Erased in colour 0 whatever the prompt setting, as it was shown regardless.
  ui::showPromptLines(ctx, kPositionPrompt.l1, kPositionPrompt.l2, kPositionPrompt.l3, 0);
  // Chosen before the element is built so d.wallSpacing holds the new spacing.
  if (key == kDoubleWallKey) chooseWallSpacing(ctx);

  plan::PlanElement e =
      plan::makeElement(plan::kind::kOval, d.cursorPos.x, d.cursorPos.y, radii.x, radii.y, d.lineType);
  if (key == kDoubleWallKey) {
    e.kind = plan::kind::kDoubleOval;
    // The wall spacing is kept in the element as decimal text.
    plan::setText(e, std::to_string(d.wallSpacing));
  }
  ctx.plan.planModified = true;
  plan::appendElement(ctx.plan, e);
  screen::replayPlan(ctx);
}

}  // namespace kavo::commands
