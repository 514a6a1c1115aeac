// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/area.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "5_commands/command_keys.h"

namespace kavo::commands {

namespace {

constexpr int kShade = 11;  // the colour of the shaded rectangles

constexpr Prompt kSecondCornerPrompt{"Use the NUMBERPAD KEYS to", "create the desired Rectangle.",
                                     "Then Press <Enter>"};

// The first prompt names the First corner until one rectangle has been measured, and the Next
// corner after that.
Prompt firstCornerPrompt(bool first) {
  return {"Use the NUMBER PAD KEYS to Place the CURSOR",
          first ? "at the First corner of the area to be calculated."
                : "at the Next Corner of the Area to be calculated.",
          "Then Press <Enter>.....Esc to end"};
}

// The keypad, the speed keys, Space and the four arrows (by their codes, so
// H, K, M and P too); the diagonal grey keys are not taken here, and centring
// only for the first corner.
bool movesCursor(uint8_t code, bool centring) {
  // A code counts when its character appears anywhere in this string: the keypad digits without 5,
  // the speed keys + and -, and Space.
  constexpr std::string_view kKeypad = "12346789+- ";
  // * is settled before the string search, so whether it moves the cursor depends only on
  // `centring`, which only the first corner passes as true.
  if (code == '*') return centring;
  return kKeypad.find(static_cast<char>(code)) != std::string_view::npos || code == key::kUp ||
         code == key::kDown || code == key::kLeft || code == key::kRight;
}

// Draws the cursor where it is, or takes it off again; the calls come in pairs around every change
// to the screen.
void cursorAt(Context& ctx) { screen::drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y); }

// Draws the rectangle from corner `a` to the cursor; colour 0 is used to take the previous one off
// before the cursor moves.
void rubberRectangle(Context& ctx, Point a, uint16_t style, const plan::Ink& ink) {
  const Point b = ctx.draw.cursorPos;
  plan::draw(ctx.canvas(), plan::makeElement(plan::kind::kRectangle, a.x, a.y, b.x, b.y, style), ink);
}

// Shades the rectangle from `a` to the cursor and labels it with its area at
// its centre. The border is solid even when the line type is dotted, so the
// hatching stays inside it.
void shade(Context& ctx, Point a, Point centre, double area) {
  gfx::Graphics& g = ctx.g();
  const Point b = ctx.draw.cursorPos;
  cursorAt(ctx);
  screen::showLineType(ctx, ctx.draw.lineType);
  if (ctx.draw.lineType == 2) plan::applyLineType(g, 0);
  g.colour = kShade;
  gfx::rectangle(g, a.x, a.y, b.x, b.y);
  // The fill settings are saved and restored so the hatch pattern does not carry over to later
  // fills.
  const gfx::FillSettings fill = g.fill;
  g.fill = {gfx::kHatchFill, kShade};
  // The fill starts at the centre and stops at pixels of colour 11, which is the colour the border
  // was just drawn in.
  gfx::floodFill(g, centre.x, centre.y, kShade);
  g.fill = fill;
  plan::applyLineType(g, ctx.draw.lineType);
  g.colour = ctx.config.drawFore;
  g.text = {gfx::kSmallFont, gfx::kHorizDir, 4, gfx::kCentreText, gfx::kBottomText};
  char label[32];
  // One decimal place, so an area of 12.34 shows as "12.3"; the figure sits above the centre and
  // the unit below it.
  std::snprintf(label, sizeof label, "%4.1f", area);
  gfx::outTextXY(g, centre.x, centre.y, label);
  g.text.vert = gfx::kTopText;
  gfx::outTextXY(g, centre.x, centre.y, ctx.metric() ? "Sq Meters" : "Sq Ft");
  cursorAt(ctx);
}

}  // namespace

double sideInUnits(const Context& ctx, int d_px) {
  // The pixel distance times the scale factor is cut to a 16-bit integer before conversion: 48 px
  // at factor 2 gives 96, which is 8 ft or 2.4 m.
  const auto product = static_cast<int16_t>(d_px * ctx.units.scaleFactor);
  return ctx.metric() ? product * 0.025 : product / 12.0;
}

void areaCommand(Context& ctx) {
  DrawingState& d = ctx.draw;
  double total = 0;
  bool firstRectangle = true;
  for (;;) {
    cursorAt(ctx);
    const Prompt firstPrompt = firstCornerPrompt(firstRectangle);
    showPrompt(ctx, firstPrompt);
    screen::showAreaTotal(ctx, total);
    for (;;) {
      const CommandKey k = readCommandKey(ctx);
      cursorAt(ctx);
      if (k.code == key::kEsc) return screen::replayPlan(ctx);
      if (movesCursor(k.code, true) || screen::isTypedMoveKey(ctx)) screen::moveCursorKey(ctx);
      cursorAt(ctx);
      if (k.code == key::kEnter) break;
    }

    // The first corner becomes the anchor, so the odometers measure the rectangle from it.
    const Point first = d.cursorPos;
    d.anchorPoint = first;
    screen::showOdometers(ctx);
    erasePrompt(ctx, firstPrompt);
    showPrompt(ctx, kSecondCornerPrompt);
    for (;;) {
      const CommandKey k = readCommandKey(ctx);
      cursorAt(ctx);
      // The rubber rectangle from the previous pass is drawn over in colour 0 before the key is
      // acted on.
      rubberRectangle(ctx, first, d.lineType, plan::Ink::in(0));
      ctx.g().colour = ctx.config.drawFore;
      if (k.code == key::kEsc) {
        screen::clearOdometers(ctx);
        return screen::replayPlan(ctx);
      }
      if (movesCursor(k.code, false) || screen::isTypedMoveKey(ctx)) screen::moveCursorKey(ctx);
      cursorAt(ctx);
      screen::showOdometers(ctx);
      rubberRectangle(ctx, first, 2, plan::Ink::screen());
      screen::showLineType(ctx, d.lineType);
      if (k.code == key::kEnter) break;
    }
    erasePrompt(ctx, kSecondCornerPrompt);

    const Point second = d.cursorPos;
    // The midpoint is the larger coordinate less half the span: x from 100 to 40 gives 100 - 30 =
    // 70.
    const Point centre{static_cast<int16_t>(std::max(first.x, second.x) - std::abs(first.x - second.x) / 2),
                       static_cast<int16_t>(std::max(first.y, second.y) - std::abs(first.y - second.y) / 2)};
    const double area =
        sideInUnits(ctx, std::abs(second.x - first.x)) * sideInUnits(ctx, std::abs(second.y - first.y));
    total += area;
    // A rectangle with no width or height adds 0 to the total and is not shaded.
    if (area > 0) shade(ctx, first, centre, area);
    screen::showOdometers(ctx);
    cursorAt(ctx);
    screen::clearOdometers(ctx);
    firstRectangle = false;
  }
}

}  // namespace kavo::commands
