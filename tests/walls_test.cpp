// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Walls: the wall spacing chooser, the chain of segments Alt+W builds, and
// the wall pieces drawn on the screen and on a page.
#include "5_commands/walls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2_plan/renderer.h"
#include "5_commands/wall_spacing.h"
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

// A new plan's cursor starts at (319, 239) and a keypad step is 12 pixels.
constexpr int kX = 319, kY = 239, kStep = 12;

// ---------------------------------------------------------------------------
// The chain

TEST(WallCommand, AClockwiseSquareTurnsThroughThreeInnerCorners) {
  Session s("Alt+W Enter Enter 6 6 6 Enter 2 2 2 Enter 4 4 4 Enter 8 8 8 Enter Esc F5 4 4 4 4");
  s.run();
  ASSERT_EQ(s.elements(), 4);
  const int r = kX + 3 * kStep, b = kY + 3 * kStep;
  EXPECT_TRUE(sameRecord(s.element(1), record(243, kX, kY, r, kY, "4")));
  EXPECT_TRUE(sameRecord(s.element(2), record(251, r, kY, r, b, "4")));
  EXPECT_TRUE(sameRecord(s.element(3), record(249, r, b, kX, b, "4")));
  EXPECT_TRUE(sameRecord(s.element(4), record(253, kX, b, kX, kY, "4")));
  EXPECT_TRUE(s.ctx.plan.planModified);
  // The chain is not closed where it started: the stubs of both second faces
  // stay inside the other wall.
  EXPECT_EQ(s.pixel(kX + 2, kY + 4), kDrawFore);
  EXPECT_EQ(s.pixel(kX + 4, kY + 2), kDrawFore);
  // The turns are clean: no stub inside the walls there.
  EXPECT_EQ(s.pixel(r - 2, kY + 4), 0);
  EXPECT_EQ(s.pixel(r - 4, kY + 2), 0);
}

TEST(WallCommand, AnAnticlockwiseSquareTurnsThroughThreeOuterCorners) {
  Session s("Alt+W Enter Enter 6 6 6 Enter 8 8 8 Enter 4 4 4 Enter 2 2 2 Enter Esc F5");
  s.run();
  ASSERT_EQ(s.elements(), 4);
  const int r = kX + 3 * kStep, t = kY - 3 * kStep;
  EXPECT_TRUE(sameRecord(s.element(1), record(243, kX, kY, r, kY, "4")));
  EXPECT_TRUE(sameRecord(s.element(2), record(250, r, kY, r, t, "4")));
  EXPECT_TRUE(sameRecord(s.element(3), record(247, r, t, kX, t, "4")));
  EXPECT_TRUE(sameRecord(s.element(4), record(252, kX, t, kX, kY, "4")));
  // The first turn's corner square is closed on the outside, and the end cap
  // it turned from is gone.
  EXPECT_EQ(s.pixel(r + 4, kY + 2), kDrawFore);
  EXPECT_EQ(s.pixel(r + 2, kY + 4), kDrawFore);
  EXPECT_EQ(s.pixel(r, kY + 2), 0);
}

TEST(WallCommand, DirectionsAndKindsFollowTheTurns) {
  using commands::wallDirection;
  EXPECT_EQ(wallDirection({10, 10}, {50, 20}), commands::kRight);
  EXPECT_EQ(wallDirection({10, 10}, {0, 40}), commands::kDown);
  EXPECT_EQ(wallDirection({10, 10}, {20, 0}), commands::kRight);  // a tie is horizontal
  EXPECT_EQ(wallDirection({10, 10}, {10, 10}), commands::kLeft);  // so is no length
  EXPECT_EQ(wallDirection({10, 10}, {11, -30}), commands::kUp);
  struct Case {
    uint8_t previous, next, kind;
  };
  const Case cases[] = {
      {8, 8, 245}, {8, 2, 245}, {6, 4, 245}, {4, 4, 245}, {8, 6, 246}, {8, 4, 247},
      {2, 6, 248}, {2, 4, 249}, {6, 8, 250}, {6, 2, 251}, {4, 2, 252}, {4, 8, 253},
  };
  for (const Case& c : cases)
    EXPECT_EQ(commands::wallKind(c.previous, c.next), c.kind) << int{c.previous} << " then " << int{c.next};
}

TEST(WallCommand, TurningBackIsAStraightPiece) {
  Session s("Alt+W Enter Enter 6 6 Enter 4 Enter Esc");
  s.run();
  ASSERT_EQ(s.elements(), 2);
  EXPECT_TRUE(sameRecord(s.element(2), record(245, kX + 2 * kStep, kY, kX + kStep, kY, "4")));
}

// The first Enter after the start point appends a segment of length 0: it
// counts as vertical for its faces, so the second face lies to its right.
TEST(WallCommand, EnterTwiceAppendsAnEmptyFirstSegment) {
  Session s("Alt+W Enter Enter Enter Esc F5 4 4 4 4");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_TRUE(sameRecord(s.element(1), record(243, kX, kY, kX, kY, "4")));
  for (int x = kX; x <= kX + 4; ++x) EXPECT_EQ(s.pixel(x, kY), kDrawFore) << x;
}

// The record keeps the end as entered; only the next segment's start is
// squared onto the dominant axis of the last one.
TEST(WallCommand, ASegmentWithADriftIsKeptAndTheNextStartsSquare) {
  Session s("Alt+W Enter Enter 6 6 6 Enter 2 2 2 Right Right Enter 4 Enter");
  s.run();
  ASSERT_EQ(s.elements(), 3);
  const int r = kX + 3 * kStep, b = kY + 3 * kStep;
  EXPECT_TRUE(sameRecord(s.element(2), record(251, r, kY, r + 2, b, "4")));
  EXPECT_TRUE(sameRecord(s.element(3), record(249, r, b, r - kStep, b, "4")));
}

TEST(WallCommand, KeysOfTheStartAndTheSegmentSteps) {
  struct Case {
    const char* script;
    int x, y, beeps;
    bool crossHairs;
  };
  const Case cases[] = {
      {"7", kX - kStep, kY - kStep, 0, true},  // the start moves diagonally
      {"* Space +", 319, 234, 0, true},        // and centres; Space and + change type and speed
      {"F5", kX, kY, 0, false},                // the cross hairs, between the cursor's two drawings
      {"z", kX, kY, 1, true},                  // other keys beep
      {"q", kX + 1, kY + 1, 0, true},          // but Q is the code of PgDn
      {"Ctrl+KP6", kX + kStep, kY, 1, true},   // Ctrl beeps, the key still counts
      {"Enter 7 9 1 3 *", kX, kY, 5, true},    // a segment step takes no diagonals
      {"Enter 6 Up Left", kX + kStep - 1, kY - 1, 0, true},  // arrows move one pixel
      {"Enter F5 F5 z", kX, kY, 1, true},
  };
  for (const Case& c : cases) {
    Session s(std::string("Alt+W Enter ") + c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
    EXPECT_EQ(s.beeps(), c.beeps) << c.script;
    EXPECT_EQ(s.ctx.draw.crossHairsOn, c.crossHairs) << c.script;
    EXPECT_EQ(s.elements(), 0) << c.script;
  }
}

// The wall prompts show whether prompts are on or off, and stay after Esc
// in the start phase until the next replay.
TEST(WallCommand, PromptsShowEvenWithPromptsOff) {
  for (const char* script : {"Alt+W Enter", "Ctrl+Backspace Alt+W Enter", "Ctrl+Backspace Alt+W Enter Esc"}) {
    Session s(script);
    s.run();
    EXPECT_GT(test::promptPixels(s.platform.display.screen), 100) << script;
  }
  Session s("Alt+W Enter Esc F9");
  s.run();
  EXPECT_EQ(test::promptPixels(s.platform.display.screen), 0);
}

TEST(WallCommand, EscEndsTheChainAndKeepsWhatWasBuilt) {
  struct Case {
    const char* script;
    int elements;
    Point anchor;
  };
  const Case cases[] = {
      {"Alt+W Enter 6 Esc", 0, {kX, kY}},  // the start phase: the anchor is where it began
      {"Alt+W Enter Enter 6 Esc", 0, {kX, kY}},
      {"Alt+W Enter Enter 6 Enter 2 Enter 4 Esc", 2, {kX + kStep, kY + kStep}},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.elements(), c.elements) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.x, c.anchor.x) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.y, c.anchor.y) << c.script;
    EXPECT_EQ(s.ctx.plan.planModified, c.elements > 0) << c.script;
    for (int x = 0; x < 250; ++x) EXPECT_EQ(s.pixel(x, 476), 0) << c.script;  // the odometers cleared
  }
}

TEST(WallCommand, LeavesAPendingLineAlone) {
  Session s("Enter 4 Alt+W Enter Enter 6 Enter Esc");
  s.run();
  EXPECT_TRUE(s.ctx.draw.linePending);
  EXPECT_EQ(s.elements(), 1);
}

TEST(WallCommand, UndoTakesSegmentsOffOneByOneAndRedoDrawsTheLastBack) {
  Session s("F5 Alt+W Enter Enter 6 6 Enter 8 8 Enter Esc Alt+U");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  const int r = kX + 2 * kStep;
  // The replay brought back the end cap the outer corner had erased.
  EXPECT_EQ(s.pixel(r, kY + 2), kDrawFore);
  Session t("F5 Alt+W Enter Enter 6 6 Enter 8 8 Enter Esc 4 4 Alt+U Shift+Alt+U");
  t.run();
  ASSERT_EQ(t.elements(), 2);
  EXPECT_EQ(t.element(2).kind, 250);
  EXPECT_EQ(t.pixel(r, kY + 2), 0);
  // Drawing a joint piece leaves the cursor at its end.
  EXPECT_EQ(t.ctx.draw.cursorPos.x, r);
  EXPECT_EQ(t.ctx.draw.cursorPos.y, kY - 2 * kStep);
}

// ---------------------------------------------------------------------------
// The spacing

TEST(WallSpacing, UpNarrowsDownWidensWithinTheLimitsAndEscPutsItBack) {
  struct Case {
    std::string keys;
    int spacing, beeps;
  };
  std::string wider;
  for (int i = 0; i < 40; ++i) wider += "2 ";
  const Case cases[] = {
      {"8 8 8 8 Enter", 2, 0},
      {wider + "Enter", 36, 0},
      {"Up Down Down Enter", 5, 0},  // the arrows come as H and P
      {"h p p p Enter", 6, 0},       // and so do the letters
      {"2 2 2 Esc", 4, 0},
      {"6 x F1 Left Enter", 4, 4},  // F1 and Left: 0, then a scan code outside the set
  };
  for (const Case& c : cases) {
    Session s("Alt+W " + c.keys);
    s.run();
    EXPECT_EQ(s.ctx.draw.wallSpacing, c.spacing) << c.keys;
    EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
  }
}

TEST(WallSpacing, TheChainCarriesTheSpacingChosen) {
  Session s("Alt+W 2 2 Enter Enter 6 Enter");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(plan::textOf(s.element(1)), "6");
}

TEST(WallSpacing, TheSecondSampleLineFollowsTheSpacing) {
  Session s("Alt+W 2");  // the box is still open: 5 pixels apart
  s.run();
  const int left = 319 - 50 + 2 + 50 - 20, middle = 239 - 50 + 2 + 50;
  for (int x = left; x <= left + 40; ++x) {
    EXPECT_EQ(s.pixel(x, middle), kDrawFore) << x;
    EXPECT_EQ(s.pixel(x, middle + 4), 0) << x;
    EXPECT_EQ(s.pixel(x, middle + 5), kDrawFore) << x;
  }
  EXPECT_EQ(s.pixel(269, 189), kDrawFore);  // the box's frame
  EXPECT_EQ(s.pixel(369, 289), kDrawFore);
}

TEST(WallSpacing, LabelsInInchesOrMillimetres) {
  EXPECT_EQ(commands::wallSpacingLabel(4, 1, false), "4\"");
  EXPECT_EQ(commands::wallSpacingLabel(4, 1, true), "100 mm");
  EXPECT_EQ(commands::wallSpacingLabel(2, 12, false), "24\"");
  EXPECT_EQ(commands::wallSpacingLabel(36, 29, true), "26100 mm");
}

// ---------------------------------------------------------------------------
// The pieces

// A rectangle given by two corners, in any order.
struct Box {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const {
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
  }
};

// Where the first difference lies between the lit pixels of `surface` and
// the outline of the region the boxes cover: the pixels of the region with a
// neighbour outside it. Empty when they agree.
std::string compareWithOutline(const gfx::Surface& surface, int width, int height,
                               const std::vector<Box>& region) {
  auto inside = [&](int x, int y) {
    for (const Box& b : region)
      if (b.contains(x, y)) return true;
    return false;
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool outline = false;
      if (inside(x, y))
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) outline = outline || !inside(x + dx, y + dy);
      if (outline != (surface.at(x, y) != 0))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + (outline ? "not drawn" : "drawn");
    }
  return {};
}

struct Vec {
  int x, y;
};
Vec stepOf(uint8_t direction) {
  switch (direction) {
    case commands::kUp: return {0, -1};
    case commands::kDown: return {0, 1};
    case commands::kLeft: return {-1, 0};
    default: return {1, 0};
  }
}

// Two segments meeting at `joint`: a first one arriving in direction
// `previous`, then one leaving in direction `next`, `spacing` apart.
struct TwoSegments {
  std::vector<plan::PlanElement> elements;
  std::vector<Box> walls;  // what the two walls cover, the corner square included

  TwoSegments(uint8_t previous, uint8_t next, Vec joint, int length, int spacing) {
    const Vec p = stepOf(previous), n = stepOf(next);
    const Vec start{joint.x - length * p.x, joint.y - length * p.y};
    const Vec end{joint.x + length * n.x, joint.y + length * n.y};
    // The second face lies to the right of travel: (-dy, dx) with y downwards.
    const Vec side1{-p.y * spacing, p.x * spacing}, side2{-n.y * spacing, n.x * spacing};
    const std::string text = std::to_string(spacing);
    elements.push_back(record(243, start.x, start.y, joint.x, joint.y, text));
    elements.push_back(record(commands::wallKind(previous, next), joint.x, joint.y, end.x, end.y, text));
    walls.push_back({start.x, start.y, joint.x + side1.x, joint.y + side1.y});
    walls.push_back({joint.x, joint.y, end.x + side2.x, end.y + side2.y});
    walls.push_back({joint.x + side1.x, joint.y + side1.y, joint.x + side2.x, joint.y + side2.y});
  }
};

struct Joint {
  uint8_t previous, next;
};
// Every turn, and going straight on in each direction.
constexpr Joint kJoints[] = {
    {8, 6}, {8, 4}, {2, 6}, {2, 4}, {6, 8}, {6, 2}, {4, 2}, {4, 8}, {6, 6}, {4, 4}, {8, 8}, {2, 2},
};

// Whatever the turn, the two walls read as one: the outline of the space
// they cover, with nothing left inside.
TEST(WallPieces, EveryJointJoinsTheWallsCleanly) {
  for (const Joint& j : kJoints) {
    for (int spacing : {4, 9}) {
      test::Screen s;
      const TwoSegments chain(j.previous, j.next, {300, 200}, 40, spacing);
      for (const plan::PlanElement& e : chain.elements) plan::appendElement(s.ctx.plan, e);
      screen::replayPlan(s.ctx);
      EXPECT_EQ(compareWithOutline(s.platform.display.screen, 640, 470, chain.walls), "")
          << int{j.previous} << " then " << int{j.next} << ", spacing " << spacing;
    }
  }
}

// On a page the joints are erased one page pixel inside the scaled faces, so
// they are as clean as on the screen.
TEST(WallPieces, JointsAreCleanOnAPageToo) {
  for (const Joint& j : kJoints) {
    test::Screen s;
    const TwoSegments chain(j.previous, j.next, {100, 80}, 30, 6);
    for (const plan::PlanElement& e : chain.elements) plan::appendElement(s.ctx.plan, e);
    gfx::Surface page(400, 300);
    gfx::attach(s.ctx.g(), page);
    s.ctx.units = {1, true, 2.5, 2.0};
    s.ctx.draw.cursorPos = {7, 7};
    plan::printReplay(s.ctx.canvas(), s.ctx.plan);
    std::vector<Box> scaled;
    for (const Box& b : chain.walls)
      scaled.push_back({plan::toPageX(s.ctx.units, static_cast<int16_t>(b.x1)),
                        plan::toPageY(s.ctx.units, static_cast<int16_t>(b.y1)),
                        plan::toPageX(s.ctx.units, static_cast<int16_t>(b.x2)),
                        plan::toPageY(s.ctx.units, static_cast<int16_t>(b.y2))});
    EXPECT_EQ(compareWithOutline(page, 400, 300, scaled), "") << int{j.previous} << " then " << int{j.next};
    EXPECT_EQ(s.ctx.draw.cursorPos.x, 7);  // a replay keeps the cursor
  }
}

TEST(WallPieces, AnOpenStartHasNoCapOnTheScreenOrOnAPage) {
  for (int scale : {1, 2}) {
    test::Screen s;
    plan::setText(s.add(244, 100, 100, 200, 100), "8");
    gfx::Surface page(640, 480);
    if (scale == 1) {
      screen::replayPlan(s.ctx);
    } else {
      gfx::attach(s.ctx.g(), page);
      s.ctx.units = {1, true, 2.0, 2.0};
      plan::printReplay(s.ctx.canvas(), s.ctx.plan);
    }
    const gfx::Surface& d = scale == 1 ? s.platform.display.screen : page;
    EXPECT_EQ(d.at(100 * scale, 104 * scale), 0) << scale;
    EXPECT_EQ(d.at(200 * scale, 104 * scale), kDrawFore) << scale;
    EXPECT_EQ(d.at(150 * scale, 108 * scale), kDrawFore) << scale;
  }
}

// Every piece but the first of a chain leaves the cursor at its end, so
// drawing one alone moves it; a replay puts it back.
TEST(WallPieces, EveryPieceButTheFirstMovesTheCursor) {
  for (uint8_t kind = 243; kind <= 253; ++kind) {
    test::Screen s;
    plan::setText(s.add(kind, 100, 100, 200, 100), "8");
    s.ctx.draw.cursorPos = {5, 5};
    plan::drawElement(s.ctx.canvas(), s.ctx.plan, 1);
    EXPECT_EQ(s.ctx.draw.cursorPos.x, kind == 243 ? 5 : 200) << int{kind};
    s.ctx.draw.cursorPos = {5, 5};
    screen::replayPlan(s.ctx);
    EXPECT_EQ(s.ctx.draw.cursorPos.x, 5) << int{kind};
  }
}

// A damaged plan may hold any number as a spacing and any corners: the
// pieces take the spacing as a 16-bit number, and nothing overflows.
TEST(CompoundShapes, DamagedNumbersDrawWithoutFault) {
  for (const char* text : {"2147483647", "-2147483648", "99999999999", "-32768", "", "x"}) {
    for (int kind : {7, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255}) {
      test::Screen s;
      // A framing this wide and tall would take long to draw: it is only wide.
      const int top = kind == 7 ? 100 : -32768, bottom = kind == 7 ? 110 : 32767;
      plan::setText(s.add(static_cast<uint8_t>(kind), 32767, top, -32768, bottom), text);
      plan::setText(s.add(static_cast<uint8_t>(kind), 300, 200, 320, 300), text);
      screen::replayPlan(s.ctx);
      gfx::Surface page(200, 200);
      gfx::attach(s.ctx.g(), page);
      s.ctx.units = {1, true, 1.5, 1.5};
      plan::printReplay(s.ctx.canvas(), s.ctx.plan);
    }
  }
}

}  // namespace
}  // namespace kavo
