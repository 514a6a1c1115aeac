// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Doors: the door symbol on the screen and on a printer page, and the door
// command's three phases.
#include "2_plan/door.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "1_platform/frame.h"
#include "2_plan/renderer.h"
#include "2_plan/undo.h"
#include "5_commands/door.h"
#include "screen_fixture.h"
#include "script_helpers.h"
#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using test::cursorTo;
using test::moves;
using test::promptPixels;

using plan::kind::kDoor;
using test::Session;

// The colour index the tests expect for drawn lines and symbols.
constexpr int kDrawFore = 1;
constexpr int kPromptColour = 4;

// Counts the non-zero pixels in the rectangle, both corners included.
int litIn(const gfx::Surface& s, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.at(x, y) != 0;
  return n;
}

// Rows 15 to 110 of the 640-pixel-wide screen, taken from the row-major pixel array; the end
// pointer at row 111 is exclusive.
std::vector<uint8_t> promptBand(const Session& s) {
  const auto& p = s.platform.display.screen.pixels;
  return {p.begin() + 15 * 640, p.begin() + 111 * 640};
}

// A door record from hinge to latch, with its swing code stored as the element's text.
plan::PlanElement door(int x1, int y1, int x2, int y2, const char* swing, uint16_t style = 0) {
  plan::PlanElement e = plan::makeElement(kDoor, x1, y1, x2, y2, style);
  plan::setText(e, swing);
  return e;
}

TEST(DrawDoor, ClearsTheQuarterDoublesTheLeafAndOpensTheWall) {
  test::Screen s;
  // The wall runs down x 100 through the hinge at (100, 100). The line at y 110 lies inside the
  // quarter disc the door sweeps.
  s.add(plan::kind::kLine, 100, 60, 100, 170);  // the wall
  s.add(plan::kind::kLine, 75, 110, 95, 110);   // something where the door swings
  // Swing 1 with the latch 30 pixels to the left of the hinge.
  plan::appendElement(s.ctx.plan, door(100, 100, 70, 100, "1"));
  screen::replayPlan(s.ctx);
  const gfx::Surface& d = s.platform.display.screen;
  EXPECT_EQ(d.at(85, 110), 0);          // the quarter disc is cleared
  EXPECT_EQ(d.at(80, 100), kDrawFore);  // the leaf
  // The leaf is doubled on the row above it, y 99, and not on the row below.
  EXPECT_EQ(d.at(80, 99), kDrawFore);   // doubled
  EXPECT_EQ(d.at(80, 101), 0);
  // The doorway opens the wall for the leaf's 30 pixels below the hinge, so y 115 is dark and the
  // wall is lit again from 131 on.
  EXPECT_EQ(d.at(100, 115), 0);          // the doorway
  EXPECT_EQ(d.at(100, 131), kDrawFore);  // the wall beyond it
  EXPECT_EQ(d.at(100, 90), kDrawFore);
  // At 225 degrees a radius of 30 gives (100 - 21.2, 100 + 21.2), about (79, 121).
  EXPECT_GT(litIn(d, 78, 120, 80, 122), 0);  // the arc at 225 degrees: (79, 121)
  // 2'6", written upwards and centred at (95, 115).
  int top = 200, bottom = 0, left = 200, right = 0;
  for (int y = 102; y <= 124; ++y)
    for (int x = 88; x <= 98; ++x)
      if (d.at(x, y))
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
        right = std::max(right, x);
  EXPECT_EQ(right - left + 1, 5);  // Small at size 3
  EXPECT_EQ((left + right) / 2, 95);
  EXPECT_NEAR((top + bottom) / 2.0, 115, 1);
  EXPECT_GT(bottom - top, 10);
}

TEST(DrawDoor, EverySwingCode) {
  test::Screen s;
  const char* codes[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  for (int i = 0; i < 8; ++i) {
    // Four columns of doors in two rows: the first four codes stand in vertical walls, the last
    // four in horizontal ones.
    const int x = 60 + 150 * (i % 4), y = 120 + 200 * (i / 4);
    const bool vertical = i < 4;
    // A wall through the hinge along the doorway, with the door in it.
    if (vertical)
      s.add(plan::kind::kLine, x, y - 70, x, y + 70);
    else
      s.add(plan::kind::kLine, x - 70, y, x + 70, y);
    // The latch's direction from the hinge for each code: 1 and 2 to the left, 3 and 4 to the
    // right, 5 and 6 up, 7 and 8 down.
    const int sides[8][2] = {{-1, 0}, {-1, 0}, {1, 0}, {1, 0}, {0, -1}, {0, -1}, {0, 1}, {0, 1}};
    // Each latch is 40 pixels from its hinge, and the style cycles through 0, 1 and 2.
    plan::appendElement(s.ctx.plan, door(x, y, x + 40 * sides[i][0], y + 40 * sides[i][1], codes[i], i % 3));
  }
  s.add(plan::kind::kDimension, 20, 440, 320, 440);
  s.add(plan::kind::kDimension, 600, 20, 600, 170);
  s.add(plan::kind::kDimension, 560, 200, 560, 344);
  screen::replayPlan(s.ctx);
  // compareWithGolden returns an empty string when the composed screen matches the stored image.
  EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "doors_and_dimensions"), "");
}

TEST(DrawDoor, TheWidthIsWrittenOnlyAtFineScales) {
  struct Case {
    int scale, width;
    bool label;
  };
  // Scales 1 and 2 write the width when it comes to 24 or more there: 24 at scale 1 and 12 at
  // scale 2 do, 23 and 11 do not. Scale 3 writes none even for 100 pixels.
  const Case cases[] = {
      {1, 24, true}, {1, 23, false}, {2, 12, true}, {2, 11, false}, {3, 100, false},
  };
  auto drawn = [](int scale, int width) {
    test::Screen s;
    plan::setHeaderScaleFactor(s.ctx.plan, static_cast<uint8_t>(scale));
    plan::appendElement(s.ctx.plan, door(200, 200, 200, 200 - width, "5"));
    screen::replayPlan(s.ctx);
    return s.platform.display.screen.pixels;
  };
  for (const Case& c : cases)
    EXPECT_EQ(drawn(c.scale, c.width) != drawn(29, c.width), c.label) << c.scale << ", " << c.width;
}

TEST(DrawDoor, ADamagedSwingCodeDrawsNothing) {
  // Codes outside 1 to 8, an empty text, a sign, a letter and a longer number all leave the screen
  // unlit.
  for (const char* swing : {"0", "9", "", "-1", "x", "265"}) {
    test::Screen s;
    plan::appendElement(s.ctx.plan, door(100, 100, 70, 100, swing));
    screen::replayPlan(s.ctx);
    EXPECT_EQ(s.lit(), 0) << '"' << swing << '"';
  }
}

TEST(PrintReplay, DoorsTakeThePageFactorsAndPrintTheirWidth) {
  // 9-pin landscape: 2.25 across, 1.875 down. The hinge (100, 100) lands on
  // (225, 188); the leaf is 158 - 225 = 67 pixels, the doorway 131 = 57.
  test::Screen s;
  // Style 1 is the thick one; the leaf must be lit on both rows 187 and 188.
  plan::appendElement(s.ctx.plan, door(100, 100, 70, 100, "1", 1));
  gfx::Surface page(600, 500);
  gfx::attach(s.ctx.g(), page);
  s.ctx.g().colour = kDrawFore;
  // The current line type is dotted before printing, and the last check shows it is back in force
  // after the door.
  s.ctx.draw.lineType = 2;
  s.ctx.units = {1, true, 2.25, 1.875};
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  // The latch's x, 70 x 2.25 = 157.5, rounds to 158, which leaves pixel 159 lit and 155 dark.
  EXPECT_EQ(page.at(180, 188), kDrawFore);  // the leaf, thick
  EXPECT_EQ(page.at(180, 187), kDrawFore);
  EXPECT_EQ(page.at(159, 188), kDrawFore);
  EXPECT_EQ(page.at(155, 188), 0);
  // The doorway's 30 pixels down become 30 x 1.875 = 56.25 page rows, so the wall is open down to
  // 245 and lit from 246.
  EXPECT_EQ(page.at(225, 240), 0);  // the doorway, to (225, 245)
  EXPECT_EQ(page.at(225, 250), 0);  // the quarter ends there too
  EXPECT_EQ(page.at(225, 246), kDrawFore);
  // The width, 2'6" upwards around (214, 216), 5 x 1.5 = 8 pixels across.
  int left = 600, right = 0;
  for (int y = 195; y <= 232; ++y)
    for (int x = 200; x <= 222; ++x)
      if (page.at(x, y)) left = std::min(left, x), right = std::max(right, x);
  // The printed label spans 7 to 9 columns, centred within a pixel of x 214.
  EXPECT_GE(right - left + 1, 7);
  EXPECT_LE(right - left + 1, 9);
  EXPECT_NEAR((left + right) / 2.0, 214, 1);
  EXPECT_EQ(s.ctx.g().line.style, gfx::kDottedLine);  // the current type again after the door
}

TEST(DoorAndDimension, UndoPaintsEachOffAndInkColoursAllOfIt) {
  std::vector<plan::PlanElement> all;
  for (uint16_t style : {0, 1, 2}) {
    // Per style, both a horizontal and a vertical door and a dimension along each axis, each drawn
    // in both units below.
    all.push_back(door(200, 200, 160, 200, "1", style));
    all.push_back(door(200, 200, 200, 240, "8", style));
    all.push_back(plan::makeElement(plan::kind::kDimension, 100, 100, 300, 120, style));
    all.push_back(plan::makeElement(plan::kind::kDimension, 100, 100, 90, 300, style));
  }
  for (const plan::PlanElement& e : all) {
    for (bool mm : {false, true}) {
      test::Screen s;
      s.ctx.draw.dimensionsInMm = mm;
      plan::appendElement(s.ctx.plan, e);
      screen::replayPlan(s.ctx);
      ASSERT_GT(s.lit(), 0) << int{e.kind};
      // Undo must paint off every lit pixel, and redo must redraw it in the same single slot,
      // which leaves nextSlot at 2.
      plan::undo(s.ctx.canvas(), s.ctx.plan);
      EXPECT_EQ(s.lit(), 0) << int{e.kind} << " style " << e.style;
      plan::redo(s.ctx.canvas(), s.ctx.plan);
      EXPECT_GT(s.lit(), 0) << int{e.kind};
      EXPECT_EQ(s.ctx.plan.nextSlot, 2);
    }
    test::Screen h;
    // Drawn with ink 12, no pixel of the drawing area's 470 rows may carry any other colour.
    plan::draw(h.ctx.canvas(), e, plan::Ink::in(12));
    int other = 0;
    const auto& pixels = h.platform.display.screen.pixels;
    for (size_t i = 0; i < 470 * 640; ++i) other += pixels[i] != 0 && pixels[i] != 12;
    EXPECT_EQ(other, 0) << int{e.kind} << " style " << e.style;
  }
}

TEST(DoorCommand, HingeLatchAndTheArrowKey) {
  // The latch is 30 pixels below the hinge, and Left turns the door to that side, giving the latch
  // (70, 100) and swing 1.
  Session s("F5 " + cursorTo(100, 100) + "\\ Enter " + moves(0, 30) + "Enter Left");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  const plan::PlanElement expected = door(100, 100, 70, 100, "1");
  EXPECT_EQ(std::memcmp(&s.element(1), &expected, sizeof expected), 0);
  EXPECT_TRUE(s.ctx.plan.planModified);
  // Left costs one beep from its first byte; the number-pad digits cost none.
  EXPECT_EQ(s.beeps(), 1);  // the arrow key's first byte
  EXPECT_EQ(s.pixel(80, 99), kDrawFore);
  EXPECT_EQ(s.pixel(100, 115), 0);
  EXPECT_EQ(promptPixels(s.platform.display.screen), 0);
}

TEST(DoorCommand, TheLatchAndTheArrowGiveTheSwing) {
  // The hinge where the cursor starts, (319, 239).
  struct Case {
    std::string latch;
    const char* arrow;
    int x2, y2;
    const char* swing;
    int beeps;
  };
  // The latch's move sets the wall's axis, and the arrow, which must be across it, picks the side:
  // down then 4 gives (295, 239) and swing 1. Equal spans count as horizontal, so 4 is refused and
  // 2 gives swing 7. An arrow along the axis is refused with a beep.
  const Case cases[] = {
      {"2 2", "4", 295, 239, "1", 0},           {"8 8", "Left", 295, 239, "2", 1},
      {"2 2", "6", 343, 239, "3", 0},           {"8 8", "Right", 343, 239, "4", 1},
      {"6 6", "8", 319, 215, "5", 0},           {"4 4", "Up", 319, 215, "6", 1},
      {"6 6", "Down", 319, 263, "7", 1},        {"4 4", "2", 319, 263, "8", 0},
      {moves(10, 40), "4", 279, 239, "1", 0},    // off the axis: vertical, 40 wide
      {moves(20, 20), "4 2", 319, 259, "7", 1},  // equal: horizontal, so 4 is refused
      {"2 2", "2 Up 6", 343, 239, "3", 3},
  };
  for (const Case& c : cases) {
    Session s("\\ Enter " + c.latch + " Enter " + c.arrow);
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.latch << " / " << c.arrow;
    const plan::PlanElement& e = s.element(1);
    EXPECT_EQ(+e.x2, c.x2) << c.latch << " / " << c.arrow;
    EXPECT_EQ(+e.y2, c.y2) << c.latch << " / " << c.arrow;
    EXPECT_EQ(plan::textOf(e), c.swing) << c.latch << " / " << c.arrow;
    EXPECT_EQ(s.beeps(), c.beeps) << c.latch << " / " << c.arrow;
  }
}

TEST(DoorCommand, CursorKeysOfEachPhase) {
  struct Case {
    const char* script;
    int x, y;
    uint8_t lineType;
  };
  // In the hinge phase the asterisk centres the cursor and Space changes the line type. In the
  // latch phase the asterisk does nothing, but 5 still centres.
  const Case cases[] = {
      {"\\ 9 *", 319, 234, 0},  // the hinge may be centred
      {"\\ Space", 319, 239, 1},
      {"\\ Enter 9 *", 331, 227, 0},  // the latch may not
      {"\\ Enter 9 5", 319, 234, 0},  // but 5 centres it
      {"\\ Enter Home Space", 318, 238, 1},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
    EXPECT_EQ(s.ctx.draw.lineType, c.lineType) << c.script;
  }
}

TEST(DoorCommand, EscInAnyPhaseLeavesThePlanAsItWas) {
  // Esc during the hinge, the latch or the swing leaves no element, no prompt and no rubber line.
  for (const char* script : {"F5 \\ Esc", "F5 \\ Enter 2 2 Esc", "F5 \\ Enter 2 2 Enter Esc"}) {
    Session s(script);
    s.run();
    EXPECT_EQ(s.elements(), 0) << script;
    EXPECT_FALSE(s.ctx.plan.planModified) << script;
    EXPECT_EQ(promptPixels(s.platform.display.screen), 0) << script;
    EXPECT_EQ(litIn(s.platform.display.screen, 319, 241, 319, 256), 0) << script;  // no rubber line
  }
}

TEST(DoorCommand, ADottedRubberLineFollowsTheCursor) {
  Session along("F5 \\ Enter 2 2 2"), moved("F5 \\ Enter 2 2 2 6 6");
  along.run(), moved.run();
  // The rubber line is dotted: between 9 and 17 of the 26 pixels below the hinge are lit.
  const int dots = litIn(along.platform.display.screen, 319, 245, 319, 270);
  EXPECT_GT(dots, 8);
  EXPECT_LT(dots, 18);
  // After the cursor moves on, the old rubber line is erased.
  EXPECT_EQ(litIn(moved.platform.display.screen, 319, 245, 319, 268), 0);  // gone from there
  EXPECT_GT(litIn(moved.platform.display.screen, 320, 241, 340, 270), 6);
  // The hinge is the anchor, so the odometers measure the doorway from it.
  EXPECT_EQ(along.ctx.draw.anchorPoint.y, 239);  // the odometers measure from the hinge
}

TEST(DoorCommand, TheHingePromptShowsEvenWithPromptsOff) {
  Session on("\\"), onLatch("\\ Enter"), onSwing("\\ Enter 2 2 Enter");
  Session off("Ctrl+Backspace \\"), offLatch("Ctrl+Backspace \\ Enter");
  for (Session* s : {&on, &onLatch, &onSwing, &off, &offLatch}) s->run();
  // The hinge prompt appears with prompts on or off. With them on, each phase changes the band;
  // with them off, the latch phase leaves the hinge prompt in place.
  EXPECT_GT(promptPixels(on.platform.display.screen), 200);
  EXPECT_GT(promptPixels(off.platform.display.screen), 200);
  EXPECT_NE(promptBand(on), promptBand(onLatch));
  EXPECT_NE(promptBand(onLatch), promptBand(onSwing));
  EXPECT_EQ(promptBand(off), promptBand(offLatch));  // no latch prompt: the hinge prompt stays
}

TEST(DoorCommand, APendingLineSurvivesIt) {
  // A line is pending when the door starts. After the door it is still pending, and the anchor has
  // moved to the hinge at (331, 251).
  Session s("Enter 6 \\ 2 Enter 2 2 Enter 4");
  s.run();
  EXPECT_EQ(s.elements(), 1);
  EXPECT_TRUE(s.ctx.draw.linePending);
  EXPECT_EQ(s.ctx.draw.anchorPoint.x, 331);  // the door's hinge
  EXPECT_EQ(s.ctx.draw.anchorPoint.y, 251);
}

TEST(DoorCommand, F9SwitchesTheWidthsUnitsAtTheReplay) {
  // A door 24 pixels wide, its width written upwards around (314, 251).
  const std::string draw = "F5 \\ Enter 2 2 Enter 4";
  // The door is 24 pixels wide, the smallest that gets a label at scale 1, and F9 changes that
  // label at the replay.
  Session feet(draw), mm(draw + " F9");
  feet.run(), mm.run();
  auto label = [](const Session& s) {
    std::vector<uint8_t> out;
    for (int y = 240; y <= 262; ++y)
      for (int x = 308; x <= 318; ++x) out.push_back(s.platform.display.screen.at(x, y));
    return out;
  };
  EXPECT_GT(litIn(feet.platform.display.screen, 308, 240, 318, 262), 5);
  EXPECT_NE(label(feet), label(mm));
}

TEST(DoorCommand, UndoPaintsItOffAndRedoPutsItBack) {
  const std::string draw = "F5 \\ Enter 2 2 Enter 4";
  // The empty session makes the same 2 2 moves as the latch, so the cursor rests where the door
  // session leaves it and the screens can match pixel for pixel.
  Session drawn(draw), undone(draw + " Alt+U"), empty("F5 2 2"), redone(draw + " Alt+U Shift+Alt+U");
  for (Session* s : {&drawn, &undone, &empty, &redone}) s->run();
  EXPECT_EQ(undone.elements(), 0);
  EXPECT_EQ(undone.platform.display.screen.pixels, empty.platform.display.screen.pixels);
  ASSERT_EQ(redone.elements(), 1);
  EXPECT_EQ(redone.platform.display.screen.pixels, drawn.platform.display.screen.pixels);
}

TEST(DoorCommand, AFullPlanRefusesIt) {
  test::Screen s;
  // Fills every slot up to kMaxElements with short lines; i % 600 keeps the x values on the
  // screen.
  for (int i = 1; i <= plan::kMaxElements; ++i) s.add(plan::kind::kLine, i % 600, 5, i % 600, 6);
  const plan::PlanElement last = s.ctx.plan.slot(plan::kMaxElements);
  s.ctx.draw.cursorPos = {100, 300};
  s.ctx.draw.cursorSpeed = 29;
  s.backend.append("Enter 2 Enter 4");
  commands::doorCommand(s.ctx);
  // One beep, no record changed, and neither a door nor a rubber line near the cursor at (100,
  // 300).
  EXPECT_EQ(s.backend.tones.size(), 1u);  // the beep
  EXPECT_EQ(s.ctx.plan.nextSlot, plan::kMaxElements + 1);
  EXPECT_EQ(std::memcmp(&s.ctx.plan.slot(plan::kMaxElements), &last, sizeof last), 0);
  EXPECT_FALSE(s.ctx.plan.planModified);
  EXPECT_EQ(litIn(s.platform.display.screen, 60, 290, 110, 340), 0);  // neither door nor rubber line
}

}  // namespace
}  // namespace kavo
