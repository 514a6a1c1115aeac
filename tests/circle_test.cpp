// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Circles and ovals: Alt+C with its centre, rim and position steps, and the
// double-walled oval drawn on the screen and on a page.
#include "5_commands/circle.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "2_plan/renderer.h"
#include "records.h"
#include "screen_fixture.h"
#include "script_helpers.h"
#include "session.h"

namespace kavo {
namespace {

using test::record;
using test::sameRecord;
using test::Session;

constexpr int kDrawFore = 1, kPromptColour = 4;
constexpr int kX = 319, kY = 239, kStep = 12;

int litIn(const Session& s, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) != 0;
  return n;
}

// ---------------------------------------------------------------------------
// The command

TEST(CircleCommand, TheRimSetsTheRadiiAndTheLastKeyTheKind) {
  struct Case {
    const char* keys;
    plan::PlanElement made;
  };
  const Case cases[] = {
      {"Enter 6 6 6 3 Enter Enter", record(5, kX, kY, 48, 12)},
      // The radii follow the cursor from the first key of the rim: the
      // 6-pixel ellipse only marks the centre.
      {"Enter Enter Enter", record(5, kX, kY, 0, 0)},
      {"Enter 6 6 = 3 Enter", record(5, kX + kStep, kY + kStep, 24, 0)},  // = only ends the rim
      {"Enter 6 6 Enter 2 = Enter", record(254, kX, kY + kStep, 24, 0, "4")},
      {"Enter 6 Enter F3 Enter", record(254, kX, kY, 12, 0, "4")},  // F3 has the code of =
      {"Enter 6 Enter = 8 8 8 Enter", record(254, kX, kY, 12, 0, "2")},
      {"Enter 6 Enter = 2 Esc", record(254, kX, kY, 12, 0, "4")},  // Esc keeps the spacing
      {"Enter 6 * Enter Enter", record(5, kX, kY, 12, 0)},         // * does not centre the rim
      {"Enter 6 Enter * Enter", record(5, 319, 234, 12, 0)},       // but the position
      {"Enter 6 8 Space Enter Enter", record(5, kX, kY, 12, 12, "", 1)},
  };
  for (const Case& c : cases) {
    Session s(std::string("Alt+C ") + c.keys);
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.keys;
    EXPECT_TRUE(sameRecord(s.element(1), c.made)) << c.keys;
    EXPECT_TRUE(s.ctx.plan.planModified) << c.keys;
    EXPECT_EQ(s.beeps(), 0) << c.keys;
  }
}

// Esc in any step appends nothing and leaves the odometers as they were.
TEST(CircleCommand, EscCancelsInEveryStep) {
  struct Case {
    const char* script;
    Point anchor;
  };
  const Case cases[] = {
      {"4 Alt+C 6 Esc", {kX - kStep, kY}},  // where the command began
      {"4 Alt+C 6 Enter 6 Esc", {kX, kY}},  // the centre
      {"4 Alt+C 6 Enter 6 Enter 6 Esc", {kX, kY}},
  };
  for (const Case& c : cases) {
    Session s(std::string("Enter ") + c.script);
    s.run();
    EXPECT_EQ(s.elements(), 0) << c.script;
    EXPECT_FALSE(s.ctx.plan.planModified) << c.script;
    EXPECT_TRUE(s.ctx.draw.linePending) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.x, c.anchor.x) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.y, c.anchor.y) << c.script;
  }
  Session s("Alt+C Enter 6 Esc");
  s.run();
  EXPECT_GT(litIn(s, 0, 472, 250, 479), 20);
}

TEST(CircleCommand, ThePositionPromptShowsEvenWithPromptsOff) {
  struct Case {
    const char* script;
    bool shown;
  };
  const Case cases[] = {
      {"Alt+C", true},
      {"Alt+C Enter", true},
      {"Alt+C Enter Enter", true},
      {"Ctrl+Backspace Alt+C", false},
      {"Ctrl+Backspace Alt+C Enter", false},
      {"Ctrl+Backspace Alt+C Enter Enter", true},
      {"Alt+C Enter Enter Enter", false},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(test::promptPixels(s.platform.display.screen) > 100, c.shown) << c.script;
  }
}

// The finished shape follows the cursor; where it was, nothing is left.
TEST(CircleCommand, ThePositionStepMovesTheShape) {
  Session s("F5 Alt+C Enter 6 6 6 2 Enter 4 4 4 4 4 4 4 4");
  s.run();
  const int x = kX - 8 * kStep;
  EXPECT_EQ(litIn(s, kX - 40, kY - 16, kX + 40, kY + 16), 0);
  EXPECT_GT(litIn(s, x - 40, kY - 16, x + 40, kY + 16), 40);
  EXPECT_EQ(litIn(s, x - 20, kY - 5, x - 7, kY + 5), 0);  // a hollow ellipse
}

// ---------------------------------------------------------------------------
// The double-walled oval

// Drawn the way the inner ellipse should come out: as plain ovals.
gfx::Surface ovals(std::initializer_list<std::array<int, 2>> radii) {
  test::Screen s;
  for (auto [rx, ry] : radii) s.add(plan::kind::kOval, 300, 200, rx, ry);
  screen::replayPlan(s.ctx);
  return s.platform.display.screen;
}

// An inner radius of zero or less means the walls fill the oval: only the
// outer ellipse is drawn.
TEST(DoubleOval, TheInnerEllipseIsSmallerByTheSpacingWhileItHasAShape) {
  struct Case {
    int rx, ry;
    const char* spacing;
    gfx::Surface expected;
  };
  const Case cases[] = {
      {40, 20, "5", ovals({{40, 20}, {35, 15}})},
      {6, 20, "5", ovals({{6, 20}, {1, 15}})},
      {5, 20, "5", ovals({{5, 20}})},
      {3, 20, "5", ovals({{3, 20}})},
      {20, 6, "6", ovals({{20, 6}})},
      {0, 0, "4", ovals({{0, 0}})},
  };
  for (const Case& c : cases) {
    test::Screen s;
    plan::setText(s.add(plan::kind::kDoubleOval, 300, 200, c.rx, c.ry), c.spacing);
    screen::replayPlan(s.ctx);
    EXPECT_EQ(s.platform.display.screen.pixels, c.expected.pixels) << c.rx << ", " << c.ry;
  }
}

// On a page the spacing is scaled along x for both radii.
TEST(DoubleOval, PrintsOntoAPageThroughTheTransform) {
  test::Screen s;
  plan::setText(s.add(plan::kind::kDoubleOval, 200, 150, 40, 20), "4");
  gfx::Surface page(640, 480), expected(640, 480);
  gfx::attach(s.ctx.g(), page);
  s.ctx.units = {1, true, 2.5, 2.0};
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  gfx::Graphics g;
  gfx::attach(g, expected);
  g.colour = kDrawFore;
  gfx::ellipse(g, 500, 300, 0, 360, 100, 40);
  gfx::ellipse(g, 500, 300, 0, 360, 90, 30);
  EXPECT_EQ(page.pixels, expected.pixels);
}

}  // namespace
}  // namespace kavo
