// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Delete area: a cleared-area element that wipes what was drawn before it
// inside its rectangle, and nothing drawn after it.
#include <gtest/gtest.h>

#include <string>

#include "2_plan/renderer.h"
#include "screen_fixture.h"
#include "session.h"

namespace kavo {
namespace {

using test::Session;

constexpr int kDrawFore = 1;

TEST(DeleteArea, TheCornersAreStoredSorted) {
  struct Case {
    const char* script;
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"Del 7 7 7 7 Home Home Enter", 269, 189, 319, 239},  // up and to the left by 50
      {"Del 3 3 Enter", 319, 239, 343, 263},
      {"Del 9 Enter", 319, 227, 331, 239},
      {"Del Enter", 319, 239, 319, 239},  // one pixel
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.script;
    const plan::PlanElement& e = s.element(1);
    EXPECT_EQ(e.kind, plan::kind::kClearedArea) << c.script;
    EXPECT_EQ(+e.x1, c.x1) << c.script;
    EXPECT_EQ(+e.y1, c.y1) << c.script;
    EXPECT_EQ(+e.x2, c.x2) << c.script;
    EXPECT_EQ(+e.y2, c.y2) << c.script;
    EXPECT_EQ(e.textLength, 0) << c.script;
    EXPECT_EQ(+e.style, 0) << c.script;
    EXPECT_TRUE(s.ctx.plan.planModified) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.x, 319) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.y, 239) << c.script;
    EXPECT_EQ(s.beeps(), 0) << c.script;
  }
}

// A line from (271, 239) to (367, 239); the area (307, 227)-(331, 251)
// across it; then a line after it, from (319, 215) down to (319, 263).
constexpr const char* kLineThenArea = "4 4 4 4 Enter 6 6 6 6 6 6 6 6 Enter 7 4 4 4 4 Del 3 3 Enter ";
constexpr const char* kLineAfter = "7 8 8 Enter 2 2 2 2 Enter ";

TEST(DeleteArea, WipesWhatCameBeforeItAndNotWhatCameAfter) {
  Session s(std::string(kLineThenArea) + kLineAfter + "F9");
  s.run();
  ASSERT_EQ(s.elements(), 3);
  EXPECT_EQ(s.pixel(312, 239), 0);  // the first line, inside the area
  EXPECT_EQ(s.pixel(290, 239), kDrawFore);
  EXPECT_EQ(s.pixel(319, 245), kDrawFore);  // the second line crosses it
}

TEST(DeleteArea, UndoBringsBackWhatItCleared) {
  Session s(std::string(kLineThenArea) + "Alt+U");
  s.run();
  EXPECT_EQ(s.elements(), 1);
  EXPECT_EQ(s.pixel(312, 239), kDrawFore);
  Session t(std::string(kLineThenArea) + "Alt+U Shift+Alt+U");
  t.run();
  ASSERT_EQ(t.elements(), 2);
  EXPECT_EQ(t.element(2).kind, plan::kind::kClearedArea);
  EXPECT_EQ(t.pixel(312, 239), 0);
}

int count(const gfx::Surface& d, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += d.at(x, y) == colour;
  return n;
}

TEST(DeleteArea, EscAppendsNothingAndReplays) {
  Session s("Enter 6 6 Enter Del 3 3 Esc");
  s.run();
  EXPECT_EQ(s.elements(), 1);
  // The marker on the first corner and the rubber rectangle are gone; the
  // cursor is at (367, 263).
  EXPECT_EQ(count(s.platform.display.screen, 300, 240, 360, 280, kDrawFore), 0);
  EXPECT_EQ(s.pixel(330, 239), kDrawFore);
}

// While the corner moves: a dotted marker box on the first corner and a
// dotted rectangle to the cursor, the odometers measuring from the corner.
TEST(DeleteArea, ShowsTheMarkerAndTheRubberRectangle) {
  Session s("Del 3 3 3");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  EXPECT_EQ(s.pixel(319, 239), kDrawFore);  // dotted: two pixels on, two off
  EXPECT_EQ(s.pixel(321, 239), 0);
  EXPECT_EQ(s.pixel(325, 245), kDrawFore);  // the marker's lower right corner
  EXPECT_EQ(s.pixel(319, 267), kDrawFore);  // the rubber rectangle's left side
  EXPECT_EQ(s.pixel(331, 240), 0);          // earlier rubber rectangles are gone
  EXPECT_EQ(s.pixel(343, 240), 0);
  test::Screen expected;
  expected.ctx.draw.cursorPos = {355, 275};
  expected.ctx.draw.anchorPoint = {319, 239};
  screen::showOdometers(expected.ctx);
  for (int x = 0; x <= 250; ++x) EXPECT_EQ(s.pixel(x, 476), expected.platform.display.screen.at(x, 476)) << x;
}

TEST(DeleteArea, PromptsFollowPromptsOn) {
  for (bool on : {true, false}) {
    Session s(on ? "Del" : "Ctrl+Backspace Del");
    s.run();
    int prompt = 0;
    for (int y = 15; y < 110; ++y)
      for (int x = 0; x < 640; ++x) prompt += s.pixel(x, y) == s.ctx.config.promptColour;
    EXPECT_EQ(prompt > 500, on);
  }
}

// A record whose area reaches past the drawing area clears only the drawing
// area: the status bar stays.
TEST(DeleteArea, ClearsNothingOutsideTheDrawingArea) {
  test::Screen s;
  s.add(plan::kind::kClearedArea, 600, 400, 700, 500);
  screen::replayPlan(s.ctx);
  EXPECT_EQ(s.platform.display.screen.at(620, 470), kDrawFore);  // the separator line
  int status = 0;
  for (int x = 530; x < 640; ++x)
    for (int y = 472; y < 480; ++y) status += s.platform.display.screen.at(x, y) != 0;
  EXPECT_GT(status, 20);
}

TEST(DeleteArea, ClearedAreasPrintScaled) {
  test::Screen s;
  s.add(plan::kind::kLine, 0, 100, 200, 100);
  s.add(plan::kind::kClearedArea, 60, 110, 40, 90);
  gfx::Surface page(600, 600);
  gfx::attach(s.ctx.g(), page);
  s.ctx.g().colour = kDrawFore;
  s.ctx.units.printMode = true;
  s.ctx.units.printScaleX = 2.5;
  s.ctx.units.printScaleY = 3.0;
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  EXPECT_EQ(page.at(99, 300), kDrawFore);  // the area is (100, 270)-(150, 330) on the page
  EXPECT_EQ(page.at(100, 300), 0);
  EXPECT_EQ(page.at(150, 300), 0);
  EXPECT_EQ(page.at(151, 300), kDrawFore);
}

}  // namespace
}  // namespace kavo
