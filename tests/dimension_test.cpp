// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dimensions: the length texts, the measured line on the screen and on a
// printer page, and the Alt+D command.
#include "2_plan/dimension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "2_plan/renderer.h"
#include "2_plan/undo.h"
#include "5_commands/dimension.h"
#include "screen_fixture.h"
#include "script_helpers.h"
#include "session.h"

namespace kavo {
namespace {

using test::promptPixels;

using plan::kind::kDimension;
using test::Session;

// The colour index the tests expect for drawn lines and symbols.
constexpr int kDrawFore = 1;

// Counts the non-zero pixels in the rectangle, both corners included.
int litIn(const gfx::Surface& s, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.at(x, y) != 0;
  return n;
}

// The rows and columns a rectangle's lit pixels span.
struct Extent {
  int width = 0, height = 0;
};
// The minima start past the maxima, so a rectangle with no lit pixel fails the check below and
// reports a zero width and height.
Extent extentIn(const gfx::Surface& s, int x1, int y1, int x2, int y2) {
  int minX = x2 + 1, maxX = x1 - 1, minY = y2 + 1, maxY = y1 - 1;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (s.at(x, y) != 0)
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
  if (maxX < minX) return {};
  return {maxX - minX + 1, maxY - minY + 1};
}

// Copies a rectangle's pixels row by row, so that two screens can be compared over just that area.
std::vector<uint8_t> region(const gfx::Surface& s, int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> out;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) out.push_back(s.at(x, y));
  return out;
}

// A drawing screen measuring in `system`, with dimensions in millimetres or not.
struct DimensionScreen : test::Screen {
  // The defaults measure in feet and inches on the USA system, which is what most tests below rely
  // on.
  explicit DimensionScreen(bool mm = false, uint8_t system = ui::kUsa) {
    ctx.config.measureSystem = system;
    ctx.draw.dimensionsInMm = mm;
  }
  const gfx::Surface& screen() const { return platform.display.screen; }
};

TEST(FormatLength, FeetAndInchesOrMillimetres) {
  struct Case {
    uint8_t system;
    bool mm;
    uint8_t scale;
    int n;
    const char* text;
  };
  // At scale 1 a pixel stands for an inch on the USA system and 25 mm on the metric one, and the
  // scale factor multiplies both. So 7 pixels at scale 2 are 14 inches, and 640 x 29 x 25 gives
  // 464000, more than 16 bits hold.
  const Case cases[] = {
      {ui::kUsa, false, 1, 150, "12' 6\""},    // 12.5 ft
      {ui::kUsa, false, 1, 144, "12'"},        // whole feet: no inches
      {ui::kUsa, false, 1, 30, "2'6\""},       // below 36 pixels: no blank
      {ui::kUsa, true, 1, 150, "3810"},        // 150 x 25.4 mm
      {ui::kMetric, true, 1, 40, "1000"},      // 40 x 25 mm
      {ui::kMetric, false, 1, 40, "3' 3\""},   // 3.2808 ft: 3.37 in rounded
      {ui::kMetric, false, 1, 73, "5' 12\""},  // 5 ft 11.85 in: the inches round up to 12
      {ui::kUsa, false, 2, 7, "1'2\""},        // 14 inches
      {ui::kMetric, true, 29, 640, "464000"},  // no wrap-around at 65536
      {ui::kUsa, true, 1, 0, "0"},
  };
  for (const Case& c : cases) {
    DimensionScreen s(c.mm, c.system);
    s.ctx.units.scaleFactor = c.scale;
    EXPECT_EQ(plan::formatLength(s.ctx.canvas(), c.n), c.text) << c.n << " pixels at scale " << int{c.scale};
  }
}

// 150 pixels is 12' 6". The ticks reach 5 pixels above and below each end, and y 194 stays dark.
// The arrowheads sit 4 pixels inside the ends, 3 rows off the line.
TEST(DrawDimension, HorizontalHasTicksArrowheadsAndTheLengthInAGap) {
  DimensionScreen s;
  s.add(kDimension, 100, 200, 250, 200);
  screen::replayPlan(s.ctx);
  const gfx::Surface& d = s.screen();
  for (auto [x, y] : {std::pair{100, 195}, {100, 205}, {250, 195}, {250, 205}})  // ticks
    EXPECT_EQ(d.at(x, y), kDrawFore) << x << ", " << y;
  for (auto [x, y] : {std::pair{104, 197}, {104, 203}, {246, 197}, {246, 203}})  // arrowheads
    EXPECT_EQ(d.at(x, y), kDrawFore) << x << ", " << y;
  EXPECT_EQ(d.at(100, 194), 0);
  // The gap is as wide as the label and one "M" more, around the middle (175).
  gfx::Graphics& g = s.ctx.g();
  g.text.font = gfx::kSmallFont;
  g.text.size = 4;
  g.text.direction = gfx::kHorizDir;
  const int gap = gfx::textWidth(g, "12' 6\"M") / 2;
  // The line is lit exactly at the middle plus or minus half the gap, and dark one pixel inside on
  // each side.
  EXPECT_EQ(d.at(175 - gap, 200), kDrawFore);
  EXPECT_EQ(d.at(175 - gap + 1, 200), 0);
  EXPECT_EQ(d.at(175 + gap - 1, 200), 0);
  EXPECT_EQ(d.at(175 + gap, 200), kDrawFore);
  const Extent label = extentIn(d, 175 - gap + 1, 190, 175 + gap - 1, 210);
  EXPECT_EQ(label.height, 6);
  EXPECT_GT(label.width, 20);
}

TEST(DrawDimension, ItRunsAlongTheLongerAxisFromItsStart) {
  struct Case {
    int x2, y2;
    int tickX, tickY;  // a pixel of the end tick
  };
  // The longer span picks the axis. From (100, 100) to (200, 140) the x span of 100 beats 40, so
  // the line runs along y 100 and its end tick is at (200, 95). The entered end point itself stays
  // dark.
  const Case cases[] = {
      {200, 140, 200, 95},  // horizontal at the start's y
      {140, 140, 95, 140},  // equal spans: vertical at the start's x
      {60, 120, 60, 105},   // leftwards
      {90, 20, 105, 20},    // upwards
  };
  for (const Case& c : cases) {
    DimensionScreen s;
    s.add(kDimension, 100, 100, c.x2, c.y2);
    screen::replayPlan(s.ctx);
    EXPECT_EQ(s.screen().at(c.tickX, c.tickY), kDrawFore) << c.x2 << ", " << c.y2;
    EXPECT_EQ(s.screen().at(c.x2, c.y2), 0) << c.x2 << ", " << c.y2;
  }
}

TEST(DrawDimension, ShortOnesGoWithoutArrowheadsUnlessVerticalInFeet) {
  struct Case {
    int x2, y2;
    bool mm;
    int arrowX, arrowY;
    bool arrows;
  };
  // Horizontal ones and millimetre ones get arrowheads only from 36 pixels on. A vertical one of
  // 30 pixels in feet still gets them, checked at (103, 104).
  const Case cases[] = {
      {130, 100, false, 104, 97, false},                                     // horizontal, 30 pixels
      {136, 100, false, 104, 97, true},                                      // 36 pixels
      {130, 100, true, 104, 97, false},  {100, 130, false, 103, 104, true},  // vertical, 30 pixels, feet
      {100, 130, true, 103, 104, false},                                     // millimetres
      {100, 136, true, 103, 104, true},
  };
  for (const Case& c : cases) {
    DimensionScreen s(c.mm);
    s.add(kDimension, 100, 100, c.x2, c.y2);
    screen::replayPlan(s.ctx);
    EXPECT_EQ(s.screen().at(c.arrowX, c.arrowY) != 0, c.arrows) << c.x2 << ", " << c.y2 << " mm " << c.mm;
  }
}

TEST(DrawDimension, VerticalLabelsStandInTheGap) {
  // From (300, 100) down to (300, 250): the middle is 175, the gap 10 each side.
  struct Case {
    int y2;
    bool mm;
  };
  const Case cases[] = {
      {250, false},  // 12' over 6"
      {244, false},  // 12' alone, centred
      {250, true},   // 3810 reading upwards
  };
  for (const Case& c : cases) {
    DimensionScreen s(c.mm);
    s.add(kDimension, 300, 100, 300, c.y2);
    screen::replayPlan(s.ctx);
    const gfx::Surface& d = s.screen();
    // From 100 to 250 the middle is 175, and the line must still be lit 10 pixels above and below
    // it.
    const int m = (100 + c.y2) / 2;
    EXPECT_EQ(d.at(300, m - 10), kDrawFore) << c.y2;
    EXPECT_EQ(d.at(300, m + 10), kDrawFore) << c.y2;
    // The feet stand on the middle row's top edge, the inches hang from it.
    const Extent above = extentIn(d, 285, m - 9, 315, m - 1), below = extentIn(d, 285, m, 315, m + 9);
    // 3810 is turned to read upwards, so its lit area is 6 pixels wide and taller than that.
    if (c.mm) {
      const Extent label = extentIn(d, 285, m - 9, 315, m + 9);
      EXPECT_GT(label.height, label.width) << "reads upwards";
      EXPECT_EQ(label.width, 6);
    } else if (c.y2 == 250) {
      EXPECT_EQ(above.height, 6);
      EXPECT_EQ(below.height, 6);
    } else {
      EXPECT_LT(above.height, 6);  // one line across the middle
      EXPECT_EQ(above.height + below.height, 6);
    }
  }
}

TEST(DrawDimension, ADottedOneIsSolidOnTheScreenAndDottedOnAPage) {
  DimensionScreen s;
  // Style 2 is the dotted one. On the screen all 31 pixels from x 30 to 60 are lit; on the page
  // only between 6 and 24 of them are.
  s.add(kDimension, 20, 100, 300, 100, 2);
  screen::replayPlan(s.ctx);
  EXPECT_EQ(litIn(s.screen(), 30, 100, 60, 100), 31);
  gfx::Surface page(700, 300);
  gfx::attach(s.ctx.g(), page);
  s.ctx.g().colour = kDrawFore;
  s.ctx.units.printMode = true;
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  const int dots = litIn(page, 30, 100, 60, 100);
  EXPECT_GT(dots, 5);
  EXPECT_LT(dots, 25);
}

TEST(PrintReplay, DimensionsKeepPagePixelInsetsAndSizeTheirLabels) {
  DimensionScreen s;
  // The page factors are 2.25 across and 1.875 down: 100 x 2.25 = 225, 100 x 1.875 = 187.5 which
  // rounds to 188, 250 x 2.25 = 562.5 which rounds to 563.
  s.add(kDimension, 100, 100, 250, 100);  // on the page from (225, 188) to (563, 188)
  s.add(kDimension, 400, 100, 400, 250);  // from (900, 188) to (900, 469)
  gfx::Surface page(1300, 900);
  gfx::attach(s.ctx.g(), page);
  s.ctx.g().colour = kDrawFore;
  s.ctx.units = {1, true, 2.25, 1.875};
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);

  // Ticks and arrowheads are measured in page pixels, not scaled.
  for (auto [x, y] : {std::pair{225, 183}, {225, 193}, {563, 183}, {229, 185}, {229, 191}, {559, 185}})
    EXPECT_EQ(page.at(x, y), kDrawFore) << x << ", " << y;
  // The tick's 5 page pixels end at 183, so the row above stays dark.
  EXPECT_EQ(page.at(225, 182), 0);
  // The gap is the label's width at screen size times 2.25, around 394.
  gfx::Graphics& g = s.ctx.g();
  g.text = {gfx::kSmallFont, gfx::kHorizDir, 4};
  // The label's screen width is scaled by 2.25 and rounded, then halved around the page middle
  // (225 + 563) / 2 = 394.
  const int gap = static_cast<int>(std::lround(gfx::textWidth(g, "12' 6\"") * 2.25)) / 2;
  EXPECT_EQ(page.at(394 - gap, 188), kDrawFore);
  EXPECT_EQ(page.at(394 + gap, 188), kDrawFore);
  // Printed text: capitals 6 x 1.875 x 0.8 = 9 pixels high.
  const Extent label = extentIn(page, 394 - gap + 1, 170, 394 + gap - 1, 206);
  EXPECT_GE(label.height, 9);
  EXPECT_LE(label.height, 10);

  // Vertical: the gap is 1.875 x 30 = 56 pixels high around 328.
  EXPECT_EQ(page.at(900, 300), kDrawFore);
  EXPECT_EQ(page.at(900, 356), kDrawFore);
  EXPECT_EQ(page.at(900, 310), 0);
  EXPECT_EQ(page.at(900, 345), 0);
  // The feet sit above the middle row 328 and the inches below it, each at least 9 printed rows
  // high.
  const Extent feet = extentIn(page, 870, 301, 930, 327), inches = extentIn(page, 870, 329, 930, 355);
  EXPECT_GE(feet.height, 9);
  EXPECT_GE(inches.height, 9);
}

TEST(DimensionCommand, AppendsBothPointsAsEntered) {
  // The cursor starts at (319, 239). Three presses of 6 and one of 2 move it 12 pixels each, to
  // (355, 251).
  Session s("Alt+D Enter 6 6 6 2 Enter");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  const plan::PlanElement expected = plan::makeElement(kDimension, 319, 239, 355, 251, 0);
  // The whole record is compared byte for byte, so the kind, both points and style 0 must all
  // match.
  EXPECT_EQ(std::memcmp(&s.element(1), &expected, sizeof expected), 0);
  EXPECT_TRUE(s.ctx.plan.planModified);
  // The anchor stays on the start after the command.
  EXPECT_EQ(s.ctx.draw.anchorPoint.x, 319);
  EXPECT_EQ(s.ctx.draw.anchorPoint.y, 239);
  EXPECT_EQ(s.pixel(319, 244), kDrawFore);  // the start tick, drawn by the replay
  EXPECT_EQ(s.beeps(), 0);
  EXPECT_EQ(promptPixels(s.platform.display.screen), 0);
}

TEST(DimensionCommand, EachPointHasItsOwnKeys) {
  struct Case {
    const char* script;
    int x, y;
  };
  // In the first point's phase, keys with no move in that phase (diagonals, centring aside) and
  // the line-type key leave the cursor and line type alone. The h key counts as Up and moves a
  // single pixel. The asterisk centres the start, but after Enter it no longer moves the second
  // point.
  const Case cases[] = {
      {"Alt+D 1 3 5 7 9 Space q", 319, 239},  // no diagonals, no line type
      {"Alt+D 2 4 4 8 8 6", 307, 227},
      {"Alt+D Right Down Down + 6", 338, 241},
      {"Alt+D h", 319, 238},  // the code of Up
      {"Alt+D *", 319, 234},  // the start may be centred
      {"Alt+D Enter *", 319, 239},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
    EXPECT_EQ(s.ctx.draw.lineType, 0) << c.script;
    EXPECT_EQ(s.beeps(), 0) << c.script;
  }
}

TEST(DimensionCommand, ShortOnesAreDroppedAndBothPointsEndAPendingLine) {
  struct Case {
    const char* script;
    int elements;
    bool linePending;
  };
  // A dimension shorter than 24 pixels along both axes is dropped. When a line was pending, ending
  // the dimension, kept or dropped, clears the pending line; Esc in either phase leaves the line
  // pending.
  const Case cases[] = {
      {"Alt+D Enter 6 6 Left 2 2 Up Enter", 0, false},  // 23 pixels both ways
      {"Alt+D Enter 6 6 Enter", 1, false},              // 24 across
      {"Alt+D Enter 8 8 Enter", 1, false},              // 24 up
      {"Enter 6 Alt+D Enter Enter", 0, false},          // dropped, and the line with it
      {"Enter 6 Alt+D Enter 6 6 6 Enter", 1, false},
      {"Enter 6 Alt+D Esc", 0, true},
      {"Enter 6 Alt+D Enter 6 6 Esc", 0, true},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.elements(), c.elements) << c.script;
    EXPECT_EQ(s.ctx.plan.planModified, c.elements > 0) << c.script;
    EXPECT_EQ(s.ctx.draw.linePending, c.linePending) << c.script;
    EXPECT_EQ(promptPixels(s.platform.display.screen), 0) << c.script;
  }
}

TEST(DimensionCommand, PromptsAndOdometers) {
  struct Case {
    const char* script;
    bool prompt, odometers;
  };
  // The prompt band shows in both phases unless Ctrl+Backspace turned prompts off. The odometers
  // at the bottom left show only while the command runs.
  const Case cases[] = {
      {"Alt+D", true, true},
      {"Alt+D Enter 6 6", true, true},
      {"Ctrl+Backspace Alt+D", false, true},
      {"Alt+D Enter 6 6 Enter", false, false},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    const gfx::Surface& d = s.platform.display.screen;
    EXPECT_EQ(promptPixels(d) > 200, c.prompt) << c.script;
    EXPECT_EQ(litIn(d, 0, 472, 249, 479) > 20, c.odometers) << c.script;
  }
  Session start("Alt+D"), end("Alt+D Enter");
  start.run(), end.run();
  // The start's prompt and the end's prompt must differ.
  EXPECT_NE(region(start.platform.display.screen, 0, 15, 639, 110),
            region(end.platform.display.screen, 0, 15, 639, 110));
  Session measuring("Alt+D Enter 6 6");
  measuring.run();
  // While the end moves, the odometers measure from the start, so the anchor stays on it.
  EXPECT_EQ(measuring.ctx.draw.anchorPoint.x, 319);  // the start
}

TEST(DimensionCommand, F9SwitchesTheUnitsAtTheReplay) {
  // 144 pixels: 12' or 3658 mm, around (391, 239).
  const std::string draw = "F5 Alt+D Enter 6 6 6 6 6 6 6 6 6 6 6 6 Enter";
  Session feet(draw), mm(draw + " F9"), back(draw + " F9 F9");
  feet.run(), mm.run(), back.run();
  auto label = [](const Session& s) { return region(s.platform.display.screen, 360, 230, 420, 248); };
  EXPECT_NE(label(feet), label(mm));
  EXPECT_EQ(label(feet), label(back));
}

TEST(DimensionCommand, UndoPaintsItOffAndRedoPutsItBack) {
  // Space Space makes the dimension dotted. The undone session moves the cursor back along the
  // same keys in reverse, so its screen can match the empty session's pixel for pixel.
  for (const char* type : {"", "Space Space "}) {  // a dotted one is drawn solid and painted off solid
    const std::string draw = std::string("F5 ") + type + "Alt+D Enter 6 6 6 6 2 2 2 2 2 2 Enter";
    Session drawn(draw), undone(draw + " Alt+U 4 4 4 4 8 8 8 8 8 8"), empty(std::string("F5 ") + type),
        redone(draw + " Alt+U Shift+Alt+U");
    drawn.run(), undone.run(), empty.run(), redone.run();
    EXPECT_EQ(undone.elements(), 0) << type;
    EXPECT_EQ(undone.platform.display.screen.pixels, empty.platform.display.screen.pixels) << type;
    ASSERT_EQ(redone.elements(), 1) << type;
    EXPECT_EQ(redone.platform.display.screen.pixels, drawn.platform.display.screen.pixels) << type;
  }
}

TEST(DimensionCommand, AFullPlanRefusesIt) {
  test::Screen s;
  // Fills every slot up to kMaxElements with short lines; i % 600 keeps the x values on the
  // screen.
  for (int i = 1; i <= plan::kMaxElements; ++i) s.add(plan::kind::kLine, i % 600, 5, i % 600, 6);
  const plan::PlanElement last = s.ctx.plan.slot(plan::kMaxElements);
  s.ctx.draw.cursorPos = {100, 300};
  s.ctx.draw.cursorSpeed = 35;
  s.ctx.draw.linePending = true;
  // The queued keys would place a dimension 12 pixels long if the plan had room.
  s.backend.append("Enter 6 Enter");
  commands::dimensionCommand(s.ctx);
  EXPECT_EQ(s.backend.tones.size(), 1u);  // the beep
  // nextSlot stays one past the last slot, and the last record is unchanged byte for byte.
  EXPECT_EQ(s.ctx.plan.nextSlot, plan::kMaxElements + 1);
  EXPECT_EQ(std::memcmp(&s.ctx.plan.slot(plan::kMaxElements), &last, sizeof last), 0);
  EXPECT_FALSE(s.ctx.plan.planModified);
  // Even the refused command clears the pending line, and it draws nothing around the cursor at
  // (100, 300).
  EXPECT_FALSE(s.ctx.draw.linePending);
  EXPECT_EQ(litIn(s.platform.display.screen, 90, 290, 140, 310), 0);
}

}  // namespace
}  // namespace kavo
