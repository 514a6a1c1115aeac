// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "6_program/help_screen.h"

#include <span>

#include "3_screen/keys.h"
#include "3_screen/status_bar.h"

namespace kavo::screen {

namespace {

constexpr int kLightRed = 12;
// The line between the columns. The right column's Triplex lines need 266
// pixels of our font, so it stands left of the middle, as far from the left
// column's widest line (which ends at x = 331) as the right column's widest
// ends from the frame.
constexpr int kDividerX = 348;

struct Line {
  int x, y;
  bool triplex;
  const char* text;
};

// The left column, Triplex size 2 at x = 10.
constexpr Line kEditCommands[] = {
    {10, 10, true, "     EDIT COMMANDS:"},
    {10, 40, true, "NumberPad Keys move Cursor"},
    {10, 60, true, "Space ___ Select Line Type"},
    {10, 80, true, "L ________LINE Draw"},
    {10, 100, true, "E ________ERASE Line"},
    {10, 120, true, "= ________CLONE last Command"},
    {10, 140, true, "\\ ________Insert a DOOR "},
    {10, 160, true, "[  ______ Calculate SQUARE FT."},
    {10, 180, true, "Del ______DELETE a screen Area"},
    {10, 200, true, "Ins ______Insert TEXT"},
    {10, 220, true, "Alt ) ____ARC"},
    {10, 240, true, "Alt C ____CIRCLE"},
    {10, 260, true, "Alt D ____AUTO DIMENSION"},
    {10, 280, true, "Alt F ____PRE-DRAWN Figures"},
    {10, 300, true, "Alt R ____RECTANGLE"},
    {10, 320, true, "Alt U ____UNDO"},
    {10, 340, true, "Alt W ____Draw WALLS"},
    {10, 360, true, "Shift Alt F___Copy/Move Figures"},
    {10, 390, true, " -   Cursor Speed   + "},
};

// The right column: the 8 x 8 font or Triplex size 2. "Ctrl F10" stands
// beside the underscores of the line under it in this table, as part of it.
constexpr Line kOtherCommands[] = {
    {10, 30, false, "Ctrl Home __Go to OPENING MENU"},
    {10, 50, false, "Ctrl BkSpc__On-screen PROMPTS"},
    {10, 70, false, "F5 ____Toggle Cross Hairs     "},
    {10, 90, false, "F9 ____Toggle METRIC / USA dim"},
    {10, 120, false, "Esc __ Cancel Current Operation"},
    {10, 160, true, " FILE COMMANDS:"},
    {10, 200, false, "Start a NEW PLAN _______ _Alt N"},
    {10, 220, false, "LOAD a Plan from Disk ___ Alt L"},
    {10, 240, false, "SAVE a Plan To Disk   ___ Alt S"},
    {10, 260, false, "PRINT the Current Plan __ Alt P"},
    {10, 280, false, "DELETE a Plan from Disk _ Ctrl D"},
    {205, 328, false, "Ctrl F10"},  // after "Menu__", its foot on the capitals' line
    {2, 320, true, "ALTER PLAN Menu__"},
    {2, 340, true, "Alt X__Exit Drawing Screen"},
    {75, 390, false, "Hit a key to Return"},
};

void column(gfx::Graphics& g, const gfx::ViewPort& vp, std::span<const Line> lines) {
  gfx::setViewport(g, vp);
  gfx::clearViewport(g);
  for (const Line& l : lines) {
    g.text = {l.triplex ? gfx::kTriplexFont : gfx::kDefaultFont, gfx::kHorizDir, l.triplex ? 2 : 1,
              gfx::kLeftText, gfx::kTopText};
    gfx::outTextXY(g, l.x, l.y, l.text);
  }
}

}  // namespace

void showHelpScreen(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  const gfx::ViewPort viewport = g.viewport;
  const int colour = g.colour;
  const gfx::LineSettings line = g.line;

  g.colour = kLightRed;
  g.line = {gfx::kSolidLine, gfx::kThickWidth};
  gfx::rectangle(g, 0, 0, 639, 440);
  gfx::rectangle(g, 5, 5, 634, 445);
  gfx::line(g, kDividerX, 0, kDividerX, 440);
  g.colour = ctx.config.promptColour;
  column(g, {5, 5, kDividerX - 2, 439, true}, kEditCommands);
  column(g, {kDividerX + 2, 5, 634, 439, true}, kOtherCommands);

  ui::KeySet any;
  for (int k = 1; k <= 128; ++k) any.set(k);
  ui::readKeyFromSet(ctx, any);

  g.colour = colour;
  g.viewport = viewport;
  g.line = line;
  replayPlan(ctx);
}

}  // namespace kavo::screen
