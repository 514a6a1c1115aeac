// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arcs: the angle functions, the arc through three points, and the command
// that places the ends and pulls out the rim.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "2_plan/angles.h"
#include "2_plan/renderer.h"
#include "5_commands/arcs.h"
#include "screen_fixture.h"
#include "script_helpers.h"
#include "session.h"

namespace kavo {
namespace {

using test::times;

using commands::Arc;
using test::Session;

constexpr double kPi = 3.14159265358979323846;
constexpr int kDrawFore = 1;

// Pixels of `colour` in the rectangle (x1, y1)-(x2, y2).
int count(const Session& s, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == colour;
  return n;
}

TEST(Angles, ArcTan2AndDegreesOf) {
  struct Case {
    double y, x, radians;
  };
  const Case cases[] = {
      {0, 0, 0},
      {0, 5, 0},
      {0, -5, kPi},
      {5, 0, kPi / 2},
      {-5, 0, -kPi / 2},
      {1, -1, 3 * kPi / 4},
      {-1, -1, -3 * kPi / 4},
      {1, 2, std::atan(0.5)},
      {-2, 1, -std::atan(2.0)},
      {1, -3, kPi - std::atan(1.0 / 3)},
      {-1, -3, std::atan(1.0 / 3) - kPi},
  };
  for (const Case& c : cases) EXPECT_NEAR(plan::arcTan2(c.y, c.x), c.radians, 1e-12) << c.y << ", " << c.x;
  EXPECT_NEAR(plan::degreesOf(3 * kPi / 4), 135, 1e-6);
  EXPECT_NEAR(plan::degreesOf(-kPi / 2), 270, 1e-6);
  EXPECT_EQ(plan::degreesOf(0), 0);
}

TEST(ArcThrough, TheArcFromEndToEndThatHoldsTheRim) {
  struct Case {
    Point p1, p2, rim;
    int cx, cy, radius, start, end;
  };
  const Case cases[] = {
      {{100, 200}, {300, 200}, {200, 100}, 200, 200, 100, 0, 180},  // the upper half
      {{300, 200}, {100, 200}, {200, 100}, 200, 200, 100, 0, 180},
      {{100, 200}, {300, 200}, {200, 300}, 200, 200, 100, 180, 360},  // the lower half
      {{300, 200}, {100, 200}, {200, 300}, 200, 200, 100, 180, 360},
      {{200, 100}, {200, 300}, {300, 200}, 200, 200, 100, 270, 90},  // through 0
      {{200, 300}, {200, 100}, {300, 200}, 200, 200, 100, 270, 90},
      {{100, 200}, {300, 200}, {200, 190}, 200, 695, 505, 79, 101},  // a flat bow
      {{223, 239}, {415, 239}, {319, 139}, 319, 235, 96, 358, 182},
      {{307, 239}, {331, 239}, {319, 259}, 319, 245, 14, 152, 28},
  };
  for (const Case& c : cases) {
    Arc a;
    commands::arcThrough(a, c.p1, c.p2, c.rim);
    ASSERT_TRUE(a.valid) << c.rim.x << "," << c.rim.y;
    EXPECT_EQ(a.cx, c.cx) << c.p1.x << " " << c.rim.y;
    EXPECT_EQ(a.cy, c.cy) << c.p1.x << " " << c.rim.y;
    EXPECT_EQ(a.radius, c.radius) << c.p1.x << " " << c.rim.y;
    EXPECT_EQ(a.start, c.start) << c.p1.x << " " << c.rim.y;
    EXPECT_EQ(a.end, c.end) << c.p1.x << " " << c.rim.y;
  }
}

// No arc: the points on one line, two of them the same, or a circle whose
// centre or radius a record cannot hold. The arc keeps what it held.
TEST(ArcThrough, WithoutAnArcKeepsTheLastOne) {
  const Point none[][3] = {
      {{100, 200}, {300, 200}, {200, 200}}, {{100, 100}, {200, 200}, {300, 300}},
      {{100, 200}, {100, 200}, {150, 300}}, {{100, 200}, {300, 200}, {100, 200}},
      {{0, 0}, {639, 0}, {320, 1}},  // radius about 51000
  };
  for (const auto& p : none) {
    Arc a;
    commands::arcThrough(a, {100, 200}, {300, 200}, {200, 100});
    commands::arcThrough(a, p[0], p[1], p[2]);
    EXPECT_FALSE(a.valid) << p[2].x << "," << p[2].y;
    EXPECT_EQ(a.radius, 100);
    EXPECT_EQ(a.end, 180);
  }
}

// Ends at (223, 239) and (415, 239); the rim starts 20 pixels below the middle
// of the chord and is pulled up to (319, 139).
constexpr const char* kUpperArc =
    "Alt+9 4 4 4 4 4 4 4 4 Enter 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 Enter 8 8 8 8 8 8 8 8 8 8 Enter";

TEST(ArcCommand, ThreePointsMakeAnArc) {
  for (std::string script : {std::string(kUpperArc), std::string(kUpperArc).replace(0, 5, "Alt+0")}) {
    Session s(script);
    s.run();
    ASSERT_EQ(s.elements(), 1) << script;
    const plan::PlanElement& e = s.element(1);
    EXPECT_EQ(e.kind, plan::kind::kArc);
    EXPECT_EQ(+e.x1, 319);
    EXPECT_EQ(+e.y1, 235);
    EXPECT_EQ(+e.x2, 358);
    EXPECT_EQ(+e.y2, 182);
    EXPECT_EQ(plan::textOf(e), "96");
    EXPECT_EQ(+e.style, 0);
    EXPECT_TRUE(s.ctx.plan.planModified);
    EXPECT_EQ(s.ctx.draw.anchorPoint.x, 319);
    EXPECT_EQ(s.ctx.draw.anchorPoint.y, 139);
    EXPECT_FALSE(s.ctx.draw.linePending);
    // Replayed: the arc's left end and its top right are drawn, the rest of
    // its circle and the crosses are not (the cursor stands at its top).
    EXPECT_EQ(s.pixel(223, 235), kDrawFore);
    EXPECT_GT(count(s, 385, 165, 389, 169, kDrawFore), 0);
    EXPECT_EQ(count(s, 248, 300, 254, 306, kDrawFore), 0);
    EXPECT_EQ(count(s, 412, 240, 418, 245, kDrawFore), 0);
    EXPECT_EQ(s.beeps(), 0);
  }
}

TEST(ArcCommand, TheLineTypeAtTheRimIsStored) {
  Session s(std::string(kUpperArc).insert(std::string(kUpperArc).size() - 5, "Space Space "));
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(+s.element(1).style, 2);
}

// While the rim moves, only the latest arc is on the screen.
TEST(ArcCommand, TheLiveArcFollowsTheRim) {
  Session s(std::string(kUpperArc).substr(0, std::string(kUpperArc).size() - 6));
  s.run();
  EXPECT_EQ(s.elements(), 0);
  EXPECT_EQ(s.pixel(223, 235), kDrawFore);
  for (int y = 240; y < 470; ++y) EXPECT_NE(s.pixel(300, y), kDrawFore) << y;  // no earlier, lower arc
  // Nothing of the cross hairs is left where they crossed earlier arcs.
  const Point c = s.ctx.draw.cursorPos;
  int stray = 0;
  for (int y = 0; y < 470; ++y)
    for (int x = 0; x < 640; ++x)
      stray += x != c.x && y != c.y && s.pixel(x, y) == s.ctx.config.crossHairColour;
  EXPECT_EQ(stray, 0);
}

TEST(ArcCommand, EnterMarksTheEndWithACross) {
  Session s("Alt+9 4 4 4 4 4 4 4 4 Enter");
  s.run();
  EXPECT_EQ(s.pixel(220, 239), kDrawFore);  // the arms the cursor leaves free
  EXPECT_EQ(s.pixel(223, 242), kDrawFore);
}

TEST(ArcCommand, TheRimStartsBesideTheMiddleOfTheChord) {
  struct Case {
    std::string script;
    int anchorX, anchorY, cursorX, cursorY;
  };
  const Case cases[] = {
      {"Alt+9 Enter 6 Enter Esc", 325, 239, 325, 259},                   // level: below
      {"Alt+9 Enter 2 Enter Esc", 319, 245, 339, 245},                   // upright: to the right
      {"Alt+9 Enter 3 Enter Esc", 325, 245, 345, 245},                   // diagonal: to the right
      {times(20, "2") + "Alt+9 Enter 6 Enter Esc", 325, 469, 325, 469},  // kept in the drawing area
      {times(27, "6") + "Alt+9 Enter 2 Enter Esc", 639, 245, 639, 245},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.elements(), 0) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.x, c.anchorX) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.y, c.anchorY) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.cursorX) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.cursorY) << c.script;
  }
}

// Enter without an arc on the screen stores the last arc shown, or zeros.
TEST(ArcCommand, EnterWithoutAnArcStoresTheLastOneShown) {
  struct Case {
    const char* script;
    int cx, cy, start, end;
    const char* radius;
  };
  const Case cases[] = {
      {"Alt+9 Enter Enter Enter", 0, 0, 0, 0, "0"},  // both ends on one point
      // The rim pulled onto the chord; the last arc shown had it one pixel below.
      {"Alt+9 4 Enter 6 6 Enter 8 Up Up Up Up Up Up Up Up Enter", 319, 168, 260, 280, "73"},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.script;
    const plan::PlanElement& e = s.element(1);
    EXPECT_EQ(e.kind, plan::kind::kArc);
    EXPECT_EQ(+e.x1, c.cx) << c.script;
    EXPECT_EQ(+e.y1, c.cy) << c.script;
    EXPECT_EQ(+e.x2, c.start) << c.script;
    EXPECT_EQ(+e.y2, c.end) << c.script;
    EXPECT_EQ(plan::textOf(e), c.radius) << c.script;
  }
}

// The arc command takes an extended key a byte at a time, so its scan code
// acts as the letter with that code, and the letter as the key.
TEST(ArcCommand, KeysByTheirCodes) {
  struct Case {
    const char* script;
    int x, y;
  };
  const Case cases[] = {
      {"Alt+9 Up Esc", 319, 238}, {"Alt+9 h Esc", 319, 238},     {"Alt+9 k m m Esc", 320, 239},
      {"Alt+9 g Esc", 318, 238},  {"Alt+9 6 * Esc", 319, 234},   {"Alt+9 x 5 F1 Esc", 319, 239},
      {"Alt+9 q Esc", 320, 240},  {"Alt+9 Space Esc", 319, 239},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
    EXPECT_EQ(s.beeps(), 0) << c.script;
  }
}

TEST(ArcCommand, EscAppendsNothingAndReplays) {
  Session s("Enter 6 Enter Alt+9 Enter 6 Enter 2 Esc");
  s.run();
  EXPECT_EQ(s.elements(), 1);
  EXPECT_EQ(s.pixel(319, 242), 0);  // the cross on the first end is gone
  EXPECT_EQ(s.pixel(325, 239), kDrawFore);
  for (int x = 0; x < 250; ++x) EXPECT_EQ(s.pixel(x, 476), 0) << x;  // the odometers are cleared
}

// The phase prompts show even with prompts turned off.
TEST(ArcCommand, PromptsShowWhateverPromptsOnSays) {
  Session s("Ctrl+Backspace Alt+9");
  s.run();
  int prompt = 0;
  for (int y = 15; y < 110; ++y)
    for (int x = 0; x < 640; ++x) prompt += s.pixel(x, y) == s.ctx.config.promptColour;
  EXPECT_GT(prompt, 500);
}

TEST(ArcCommand, UndoTakesTheArcOffAndRedoPutsItBack) {
  Session s(std::string(kUpperArc) + " Alt+U");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  EXPECT_EQ(s.pixel(223, 235), 0);
  EXPECT_EQ(count(s, 385, 165, 389, 169, kDrawFore), 0);
  Session t(std::string(kUpperArc) + " Alt+U Shift+Alt+U");
  t.run();
  ASSERT_EQ(t.elements(), 1);
  EXPECT_EQ(t.element(1).kind, plan::kind::kArc);
  EXPECT_EQ(t.pixel(223, 235), kDrawFore);
}

// On paper the centre and the radius are scaled, the angles are not.
TEST(ArcCommand, ArcsPrintScaled) {
  test::Screen s;
  plan::setText(s.add(plan::kind::kArc, 100, 100, 0, 90), "40");
  gfx::Surface page(600, 600);
  gfx::attach(s.ctx.g(), page);
  s.ctx.units.printMode = true;
  s.ctx.units.printScaleX = 2.5;
  s.ctx.units.printScaleY = 3.0;
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  EXPECT_NE(page.at(350, 300), 0);  // centre (250, 300), radius 100
  EXPECT_NE(page.at(250, 200), 0);
  EXPECT_EQ(page.at(150, 300), 0);
  EXPECT_EQ(page.at(250, 400), 0);
}

}  // namespace
}  // namespace kavo
