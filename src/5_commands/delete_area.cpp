// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/delete_area.h"

#include <algorithm>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/status_bar.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

// The marker box is 6 pixels square, from the first corner down and to the right.
constexpr int kMarker = 6;  // the dotted box on the first corner

constexpr Prompt kPrompt{"Use the NUMBER PAD KEYS to Place the DOTTED", "LINE around the Area to be DELETED.",
                         "Then Press <Enter> ... Esc to EXIT"};

void cursorAt(Context& ctx) { screen::drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y); }

// Copy mode, not exclusive-or, is set before each draw, so a rectangle is removed only by painting
// it again in colour 0.
void rectangle(Context& ctx, Point a, Point b, uint16_t style, const plan::Ink& ink) {
  ctx.g().writeMode = gfx::kCopyPut;
  plan::draw(ctx.canvas(), plan::makeElement(plan::kind::kRectangle, a.x, a.y, b.x, b.y, style), ink);
}

}  // namespace

void deleteAreaCommand(Context& ctx) {
  DrawingState& d = ctx.draw;
  // When the plan has no room, the command ends after one cursor toggle.
  if (refuseWhenFull(ctx)) return cursorAt(ctx);
  const Point first = d.cursorPos;
  showPrompt(ctx, kPrompt);
  // The marker stays until the replay at the end.
  rectangle(ctx, first, {static_cast<int16_t>(first.x + kMarker), static_cast<int16_t>(first.y + kMarker)}, 2,
            plan::Ink::screen());
  screen::showLineType(ctx, d.lineType);
  d.anchorPoint = d.cursorPos;
  screen::showOdometers(ctx);
  for (;;) {
    const CommandKey k = readCommandKey(ctx);
    cursorAt(ctx);
    // The previous box is painted over in colour 0, which also blanks plan lines under it until
    // the replay at the end.
    rectangle(ctx, first, d.cursorPos, d.lineType, plan::Ink::in(0));
    // The graphics colour is set back to the drawing foreground after the erase.
    ctx.g().colour = ctx.config.drawFore;
    if (k.code == key::kEsc) return screen::replayPlan(ctx);
    moveByCursorKey(ctx);
    screen::showOdometers(ctx);
    cursorAt(ctx);
    // The new box is drawn in style 2, whatever the chosen line type.
    rectangle(ctx, first, d.cursorPos, 2, plan::Ink::screen());
    screen::showLineType(ctx, d.lineType);
    // Enter is checked after the box is redrawn, so the last box stays visible until the replay.
    if (k.code == key::kEnter) break;
  }
  screen::clearOdometers(ctx);
  const Point second = d.cursorPos;
  // Corners are sorted, so first (50, 80) and second (20, 100) store the area (20, 80)-(50, 100).
  plan::appendElement(ctx.plan, plan::makeElement(plan::kind::kClearedArea, std::min(first.x, second.x),
                                                  std::min(first.y, second.y), std::max(first.x, second.x),
                                                  std::max(first.y, second.y), d.lineType));
  ctx.plan.planModified = true;
  screen::replayPlan(ctx);
}

}  // namespace kavo::commands
