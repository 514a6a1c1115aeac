// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The alter-plan functions from the keyboard: the menu and its hot keys,
// reversing and moving the plan, group edit, element edit, and view and
// purge, each with its main and Esc paths, checked in the records and on
// the screen afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "5_commands/view_purge.h"
#include "alter_plans.h"
#include "records.h"
#include "script_helpers.h"
#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using test::at;
using test::moves;

using plan::PlanElement;
using test::record;
using test::sameRecord;
using test::Session;
namespace kind = plan::kind;

constexpr int kDrawFore = 1, kPromptColour = 4, kWhite = 15;

int countIn(const Session& s, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == colour;
  return n;
}

// `e` moved by (dx, dy): both points, or a figure's anchor.
PlanElement shifted(PlanElement e, int dx, int dy) {
  e.x1 += dx, e.y1 += dy;
  if (!plan::isFigureKind(e.kind) && e.kind != kind::kOval) e.x2 += dx, e.y2 += dy;
  return e;
}

// Each test runs in its own directory, where a session loads its plan from.
class Alter : public ::testing::Test {
 protected:
  // Loads `elements` from a plan file (the opening menu's load, the only
  // file), then types `script` on the drawing screen.
  std::unique_ptr<Session> run(const std::vector<PlanElement>& elements, const std::string& script) {
    test::writePlanFile("PLAN", elements);
    auto s = std::make_unique<Session>("Esc ", "2 Enter " + script);
    s->run();
    return s;
  }

  // Whether the plan holds exactly `expected`.
  static testing::AssertionResult holds(const Session& s, const std::vector<PlanElement>& expected) {
    if (s.elements() != static_cast<int>(expected.size()))
      return testing::AssertionFailure() << s.elements() << " elements, expected " << expected.size();
    for (size_t i = 0; i < expected.size(); ++i)
      if (auto r = sameRecord(s.element(static_cast<int>(i) + 1), expected[i]); !r)
        return r << " in slot " << i + 1;
    if (s.element(s.ctx.plan.nextSlot).kind != kind::kEndMarker)
      return testing::AssertionFailure() << "no end marker";
    return testing::AssertionSuccess();
  }

  test::InTempDir dir;
};

const PlanElement kLine = record(kind::kLine, 100, 100, 200, 150);

// The menu's box on the screen.
constexpr int kMenuLeft = 19, kMenuTop = 109, kMenuRight = 619, kMenuBottom = 369;

TEST_F(Alter, TheMenuShowsOverThePlanAndEscGoesBackToIt) {
  const std::vector<PlanElement> plan = {kLine, record(kind::kRectangle, 30, 30, 60, 400)};
  auto shown = run(plan, "Ctrl+F10");
  EXPECT_EQ(test::compareWithGolden(platform::compose(shown->platform.display), "alter_menu"), "");

  auto back = run(plan, "Ctrl+F10 Esc");
  EXPECT_TRUE(holds(*back, plan));
  EXPECT_EQ(countIn(*back, kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, kPromptColour), 0);
  EXPECT_EQ(back->pixel(150, 125), kDrawFore);  // the plan is replayed
  EXPECT_EQ(back->pixel(30, 200), kDrawFore);
  EXPECT_EQ(back->beeps(), 0);
}

TEST_F(Alter, DigitsAndHotKeysChooseTheFunction) {
  const PlanElement across = record(kind::kLine, 539, 100, 439, 150),
                    upDown = record(kind::kLine, 100, 369, 200, 319);
  struct Case {
    const char* keys;
    PlanElement after;
  };
  const Case cases[] = {
      {"Ctrl+F10 1", across},       {"Ctrl+F1", across},   {"Ctrl+F10 2", upDown},
      {"Ctrl+F10 Ctrl+F2", upDown},  // in the menu the hot keys act as the digits
      {"Ctrl+F2", upDown},          {"Ctrl+F10 7", kLine}, {"Ctrl+F10 s", kLine},  // only a capital S saves
      {"Ctrl+F10 Ctrl+F10", kLine},
  };
  for (const Case& c : cases) {
    auto s = run({kLine}, c.keys);
    EXPECT_TRUE(holds(*s, {c.after})) << c.keys;
    EXPECT_EQ(countIn(*s, kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, kPromptColour), 0) << c.keys;
  }
}

TEST_F(Alter, SAndDelSaveAndShowTheMenuAgain) {
  for (const char* key : {"S", "Del"}) {
    std::filesystem::remove("HOUSE.PLN");
    auto s = run({kLine}, std::string("Ctrl+F10 ") + key + " h o u s e Enter 1");
    EXPECT_TRUE(std::filesystem::exists("HOUSE.PLN")) << key;
    EXPECT_TRUE(holds(*s, {record(kind::kLine, 539, 100, 439, 150)})) << key;  // the menu took the 1
  }
}

const PlanElement kWall1 = record(kind::kWallStart, 100, 100, 200, 100, "4");
const PlanElement kWall2 = record(251, 200, 100, 200, 200, "4");

TEST_F(Alter, ReversingWallSystemsAsksFirst) {
  // The warning is the tutorial's message box: white, framed, over the plan.
  auto asking = run({kWall1, kWall2}, "Ctrl+F1");
  EXPECT_EQ(test::compareWithGolden(platform::compose(asking->platform.display), "wall_warning"), "");
  EXPECT_GT(countIn(*asking, 50, 10, 575, 135, kWhite), 50000);
  EXPECT_TRUE(holds(*asking, {kWall1, kWall2}));

  auto aborted = run({kWall1, kWall2}, "Ctrl+F1 Esc");
  EXPECT_TRUE(holds(*aborted, {kWall1, kWall2}));
  EXPECT_EQ(countIn(*aborted, 50, 10, 575, 135, kWhite), 0);

  auto going = run({kWall1, kWall2}, "Ctrl+F2 Enter");
  EXPECT_TRUE(holds(
      *going, {record(kind::kWallStart, 100, 369, 200, 369, "4"), record(250, 200, 369, 200, 269, "4")}));
  EXPECT_EQ(going->beeps(), 0);

  // An extended key goes on at its first byte; the drawing screen then reads
  // its scan code, Up's 72, as the letter H, which it refuses.
  auto extended = run({kWall1, kWall2}, "Ctrl+F2 Up");
  EXPECT_EQ(+extended->element(1).y1, 369);
  EXPECT_EQ(extended->beeps(), 1);

  // Walls apart in plan order reverse at once; with the corner swap off the
  // segments start afresh.
  auto apart = run({kWall1, kLine, kWall2}, "Shift+Ctrl+W Ctrl+F1");
  EXPECT_TRUE(holds(
      *apart, {record(kind::kWallStart, 439, 100, 539, 100, "4"), record(kind::kLine, 539, 100, 439, 150),
               record(kind::kWallStart, 439, 200, 439, 100, "4")}));
}

TEST_F(Alter, MovingThePlanFollowsTheBoxTenPixelsAKey) {
  struct Case {
    const char* name;
    std::vector<PlanElement> plan;
    std::string keys;
    int dx, dy;
  };
  const PlanElement nearLeft = record(kind::kLine, 15, 100, 200, 100);
  const PlanElement nearBottom = record(kind::kLine, 100, 100, 200, 452);
  const Case cases[] = {
      {"right, down, and a diagonal", {kLine}, "Ctrl+F3 6 6 2 3 Enter", 30, 20},
      {"whatever the speed", {kLine}, "- - Ctrl+F3 6 Enter", 10, 0},
      {"other keys do nothing", {kLine}, "Ctrl+F3 5 * + A Enter", 0, 0},
      {"Esc moves nothing", {kLine}, "Ctrl+F3 6 6 Esc", 0, 0},
      {"one box after another", {kLine}, "Ctrl+F3 6 Enter 6 6 Enter 8 Esc", 30, 0},
      {"the left edge stops at 10", {nearLeft}, "Ctrl+F3 4 4 4 Enter", -10, 0},
      {"the bottom edge stops at 462", {nearBottom}, "Ctrl+F3 2 2 2 Enter", 0, 10},
      {"a figure widens the box by 50",
       {record(plan::figureKind(2, 1), 300, 40, 0, 0, "1.0")},
       "Ctrl+F3 8 Enter",
       0,
       0},
  };
  for (const Case& c : cases) {
    auto s = run(c.plan, c.keys);
    std::vector<PlanElement> moved;
    for (const PlanElement& e : c.plan) moved.push_back(shifted(e, c.dx, c.dy));
    EXPECT_TRUE(holds(*s, moved)) << c.name;
    EXPECT_EQ(s->ctx.draw.cursorPos.x, 319) << c.name;
    EXPECT_EQ(s->ctx.draw.cursorPos.y, 236) << c.name;
  }
  // The plan is drawn where it went.
  auto s = run({kLine}, "Ctrl+F3 6 6 Enter Esc");
  EXPECT_EQ(s->pixel(150 + 20, 125), kDrawFore);
  EXPECT_EQ(s->pixel(150, 125), 0);
}

TEST_F(Alter, TheMoveBoxFramesThePlan) {
  auto s = run({kLine}, "Ctrl+F3 6");
  EXPECT_EQ(s->pixel(110, 120), kPromptColour);  // the box's left edge, moved 10 pixels
  EXPECT_EQ(s->pixel(100, 120), 0);
  EXPECT_EQ(s->pixel(150, 150), kPromptColour);  // its bottom edge
}

// A group: two lines inside the area from (90, 90) to (210, 210), a
// rectangle outside it.
const PlanElement kInside1 = record(kind::kLine, 100, 100, 200, 100);
const PlanElement kOutside = record(kind::kRectangle, 300, 300, 350, 350);
const PlanElement kInside2 = record(kind::kLine, 120, 120, 140, 190);
const std::string kSelectGroup = "Ctrl+F4 " + at(90, 90) + "Enter " + moves(120, 120) + "Enter ";

TEST_F(Alter, GroupEditMovesCopiesOrDeletesTheSelection) {
  struct Case {
    const char* keys;
    std::vector<PlanElement> after;
  };
  const std::vector<PlanElement> plan = {kInside1, kOutside, kInside2};
  const Case cases[] = {
      {"6 2 Shift+Enter", {shifted(kInside1, 11, 11), kOutside, shifted(kInside2, 11, 11)}},
      {"3 Ctrl+Enter", {kInside1, kOutside, kInside2, shifted(kInside1, 11, 11), shifted(kInside2, 11, 11)}},
      {"6 Del", {kOutside}},
      {"s", {kOutside}},
      {"6 Esc", plan},
      {"6 Enter Esc", plan},  // Enter alone does nothing
  };
  for (const Case& c : cases) {
    auto s = run(plan, kSelectGroup + c.keys);
    EXPECT_TRUE(holds(*s, c.after)) << c.keys;
    EXPECT_EQ(countIn(*s, 0, 0, 639, 100, kPromptColour), 0) << c.keys;  // the prompts are gone
  }
}

TEST_F(Alter, GroupEditHighlightsTheSelectionAndMovesItsBox) {
  auto s = run({kInside1, kOutside, kInside2}, kSelectGroup + "6 6");
  EXPECT_EQ(s->pixel(150, 100), kPromptColour);      // selected
  EXPECT_EQ(s->pixel(325, 300), kDrawFore);          // not
  EXPECT_EQ(s->pixel(90 + 22, 150), kPromptColour);  // the box's left edge, two steps right
  EXPECT_EQ(s->ctx.draw.cursorPos.x, 319);
  EXPECT_EQ(s->ctx.draw.cursorPos.y, 236);
}

TEST_F(Alter, GroupEditBoxSteps) {
  struct Case {
    const char* name;
    std::string keys;
    int dx, dy;
  };
  // The area's left edge lies 11 pixels in.
  const Case cases[] = {
      {"speed 0 moves the box only with Shift", "- - 6 6 Shift+KP6 Shift+KP2 Shift+Enter", 1, 1},
      {"a diagonal moves both ways", "9 Shift+Enter", 11, -11},
      {"not left while the left edge is the step", "4 Shift+Enter", 0, 0},
      {"but a pixel with Shift", "Shift+KP4 Shift+Enter", -1, 0},
  };
  const PlanElement line = record(kind::kLine, 20, 100, 100, 180);
  for (const Case& c : cases) {
    auto s = run({line}, "Ctrl+F4 " + at(11, 90) + "Enter " + moves(100, 100) + "Enter " + c.keys);
    EXPECT_TRUE(holds(*s, {shifted(line, c.dx, c.dy)})) << c.name;
  }
}

TEST_F(Alter, GroupEditWithoutPromptsStartsTheAreaAtTheCursor) {
  auto s = run({kInside1, kOutside, kInside2},
               "Ctrl+Backspace " + at(90, 90) + "Ctrl+F4 " + moves(120, 120) + "Enter Del");
  EXPECT_TRUE(holds(*s, {kOutside}));
}

// Element edit: the cursor starts on the line's middle, where an oval's
// centre lies too.
const PlanElement kEditLine = record(kind::kLine, 100, 100, 200, 100);
const PlanElement kOval = record(kind::kOval, 150, 100, 30, 20);
const std::string kToTheMiddle = at(150, 100);

TEST_F(Alter, ElementEditTabsThroughTheElementsUnderTheCursor) {
  struct Case {
    const char* keys;
    int lineColour, ovalColour;
  };
  const Case cases[] = {
      {"", kPromptColour, kDrawFore},                    // the earlier one first
      {"Tab", kDrawFore, kPromptColour},                 // then the later one
      {"Tab Tab", kDrawFore, kPromptColour},             // and no further
      {"Tab Right", kDrawFore, kDrawFore},               // moving takes the highlight off
      {"Tab Right Left Tab", kPromptColour, kDrawFore},  // and the search starts again
  };
  for (const Case& c : cases) {
    auto s = run({kEditLine, kOval}, kToTheMiddle + "Ctrl+F5 " + c.keys);
    EXPECT_EQ(s->pixel(110, 100), c.lineColour) << c.keys;
    EXPECT_EQ(s->pixel(150, 120), c.ovalColour) << c.keys;
  }
}

TEST_F(Alter, ElementEditEndings) {
  struct Case {
    const char* keys;
    std::vector<PlanElement> after;
  };
  const Case cases[] = {
      {"Enter 6 3 Shift+Enter", {shifted(kEditLine, 24, 12), kOval}},
      {"Enter 6 Ctrl+Enter", {kEditLine, kOval, shifted(kEditLine, 12, 0)}},
      {"Tab Enter 4 Shift+Enter", {kEditLine, shifted(kOval, -12, 0)}},
      {"Enter 6 Del", {kOval}},
      {"Enter s", {kOval}},
      {"Enter 6 KP+ Esc", {kEditLine, kOval}},
      {"Enter 6 Enter Esc", {kEditLine, kOval}},  // Enter alone does nothing
      {"Esc", {kEditLine, kOval}},
      {"Enter Esc", {kEditLine, kOval}},
      {"8 8 Tab Enter Esc", {kEditLine, kOval}},  // nothing under the cursor to select
  };
  for (const Case& c : cases) {
    auto s = run({kEditLine, kOval}, kToTheMiddle + "Ctrl+F5 " + c.keys);
    EXPECT_TRUE(holds(*s, c.after)) << c.keys;
    EXPECT_TRUE(s->ctx.draw.crossHairsOn) << c.keys;
    EXPECT_EQ(s->ctx.draw.cursorSpeed, 11) << c.keys;
  }
}

TEST_F(Alter, ElementEditResizes) {
  const PlanElement bed = record(plan::figureKind(14, 1), 150, 100, 0, 0, "10.0");
  const PlanElement text = record(kind::kText, 140, 100, 180, 104, "Hall");
  struct Case {
    PlanElement before;
    const char* keys;
    PlanElement after;
  };
  const Case cases[] = {
      {kEditLine, "KP+", record(kind::kLine, 95, 100, 205, 100)},
      {kEditLine, "+", record(kind::kLine, 100, 100, 201, 100)},  // typed +, with Shift: 1 %
      {kEditLine, "KP+ KP-", record(kind::kLine, 101, 100, 200, 100)},
      {kEditLine, "KP- KP+", record(kind::kLine, 101, 100, 200, 100)},
      {kEditLine, "KP+ 6", record(kind::kLine, 107, 100, 217, 100)},
      {bed, "KP+", record(plan::figureKind(14, 1), 150, 100, 0, 0, "11.0")},
      {bed, "KP+ KP+", record(plan::figureKind(14, 1), 150, 100, 0, 0, "12.1")},
      {text, "KP+ KP+", text},
      {kOval, "KP+ 4", record(kind::kOval, 138, 100, 33, 22)},
  };
  for (const Case& c : cases) {
    auto s = run({c.before}, kToTheMiddle + "Ctrl+F5 Enter " + c.keys + " Shift+Enter");
    EXPECT_TRUE(holds(*s, {c.after})) << c.keys;
  }
}

// A wall segment drawn leaves the cursor at its end; highlighting one must
// not take the cursor there.
TEST_F(Alter, ElementEditKeepsTheCursorWhereTheUserPutIt) {
  const PlanElement wall = record(kind::kWallStraight, 100, 100, 200, 100, "4");
  auto s = run({wall}, kToTheMiddle + "Ctrl+F5 Enter 6 Shift+Enter");
  EXPECT_TRUE(holds(*s, {shifted(wall, 12, 0)}));
  EXPECT_EQ(s->ctx.draw.cursorPos.x, 162);
  EXPECT_EQ(s->ctx.draw.cursorPos.y, 100);
}

TEST_F(Alter, ElementEditPromptsLeaveTheSizeKeysOutForTexts) {
  const PlanElement text = record(kind::kText, 140, 100, 180, 104, "Hall");
  auto forText = run({text}, kToTheMiddle + "Ctrl+F5 Enter");
  auto forLine = run({kEditLine}, kToTheMiddle + "Ctrl+F5 Enter");
  EXPECT_EQ(countIn(*forText, 470, 15, 639, 40, kPromptColour), 0);
  EXPECT_GT(countIn(*forLine, 470, 15, 639, 40, kPromptColour), 50);
}

// Three lines one above the other: elements 1, 2 and 3.
const std::vector<PlanElement> kThree = {record(kind::kLine, 100, 200, 300, 200),
                                         record(kind::kLine, 100, 250, 300, 250),
                                         record(kind::kLine, 100, 300, 300, 300)};

TEST_F(Alter, ViewAndPurgeStepsThroughThePlan) {
  constexpr int kGone = 0, kDrawn = kDrawFore, kLit = kPromptColour;
  struct Case {
    const char* keys;
    int line1, line2, line3;
  };
  const Case cases[] = {
      {"", kDrawn, kDrawn, kLit},  // the last element, with the plan behind it
      {"-", kDrawn, kLit, kGone},           {"- - -", kLit, kGone, kGone},
      {"Home", kLit, kGone, kGone},         {"Home +", kDrawn, kLit, kGone},
      {"Home + + +", kDrawn, kDrawn, kLit}, {"Home End", kDrawn, kDrawn, kLit},
      {"PgUp", kLit, kGone, kGone},         {"Home PgDn", kDrawn, kDrawn, kLit},  // never onto the end marker
  };
  for (const Case& c : cases) {
    auto s = run(kThree, std::string("Ctrl+F6 ") + c.keys);
    EXPECT_EQ(s->pixel(200, 200), c.line1) << c.keys;
    EXPECT_EQ(s->pixel(200, 250), c.line2) << c.keys;
    EXPECT_EQ(s->pixel(200, 300), c.line3) << c.keys;
    EXPECT_GT(countIn(*s, 0, 15, 639, 100, kPromptColour), 500) << c.keys;  // the prompt, shown regardless
    EXPECT_GT(countIn(*s, 0, 472, 250, 479, kPromptColour), 20) << c.keys;  // the element's number
    EXPECT_EQ(s->beeps(), 0) << c.keys;
  }
  EXPECT_EQ(alter::operationText(5), " Operation #     5.00");
}

// A text takes the colour that is current: after a highlight it must still
// be drawn in the drawing colour.
TEST_F(Alter, ViewAndPurgeDrawsPastElementsInTheirOwnColours) {
  auto s = run({record(kind::kText, 140, 100, 170, 104, "Hall"), kThree[0]}, "Ctrl+F6 Home +");
  EXPECT_GT(countIn(*s, 140, 95, 170, 105, kDrawFore), 10);
  EXPECT_EQ(countIn(*s, 140, 95, 170, 105, kPromptColour), 0);
}

TEST_F(Alter, ViewAndPurgeRemovesAnyElement) {
  auto first = run(kThree, "Ctrl+F6 Home Del End");
  EXPECT_TRUE(holds(*first, {kThree[1], kThree[2]}));
  EXPECT_EQ(first->pixel(200, 200), 0);
  EXPECT_EQ(first->pixel(200, 250), kDrawFore);
  EXPECT_EQ(first->pixel(200, 300), kPromptColour);  // End reaches slot 2, the last

  auto last = run(kThree, "Ctrl+F6 Del Esc");
  EXPECT_TRUE(holds(*last, {kThree[0], kThree[1]}));
  EXPECT_EQ(last->ctx.plan.nextSlot, 3);
  EXPECT_EQ(last->pixel(200, 300), 0);

  auto only = run({kThree[0]}, "Ctrl+F6 Del");
  EXPECT_EQ(only->elements(), 0);
  EXPECT_EQ(countIn(*only, 250, 472, 430, 479, kPromptColour), 0);  // no category
  EXPECT_EQ(countIn(*only, 0, 0, 639, 469, kPromptColour), countIn(*only, 0, 0, 639, 100, kPromptColour));

  auto emptied = run({kThree[0]}, "Ctrl+F6 Del Del Esc");
  EXPECT_EQ(emptied->ctx.plan.nextSlot, 1);
  EXPECT_EQ(emptied->element(1).kind, kind::kEndMarker);
}

TEST_F(Alter, ViewAndPurgeEmptiesTheKeyboardAtEachStep) {
  auto held = run(kThree, "Ctrl+F6 - &- &-");
  EXPECT_EQ(held->pixel(200, 250), kPromptColour);  // one step back, not three
  EXPECT_EQ(held->pixel(200, 200), kDrawFore);

  auto deleting = run(kThree, "Ctrl+F6 Del &Del &Del Esc");
  EXPECT_EQ(deleting->elements(), 2);

  // While no key comes the loop waits, and the next key is taken as usual.
  auto waiting = run(kThree, "Ctrl+F6 Pause:1000 -");
  EXPECT_EQ(waiting->pixel(200, 250), kPromptColour);
  EXPECT_GE(waiting->backend.waitedMs, 1000);
}

TEST_F(Alter, ViewAndPurgeRefusesOtherKeys) {
  struct Case {
    const char* keys;
    int beeps;
  };
  const Case cases[] = {
      {"Ctrl+PgDn Esc", 2},  // Ctrl, and its scan code
      {"g s Esc", 2},        // the letters that share codes with the keys
      {"x Esc", 1},         {"Up Esc", 1}, {"Ctrl+Del Esc", 2},
  };
  for (const Case& c : cases) {
    auto s = run(kThree, std::string("Ctrl+F6 ") + c.keys);
    EXPECT_EQ(s->beeps(), c.beeps) << c.keys;
    EXPECT_TRUE(holds(*s, kThree)) << c.keys;
  }
}

// A plan of two erase lines leaves the plan unmodified, so the alter
// functions' own changes show.
TEST(AlterPlan, EveryChangeSetsPlanModified) {
  const std::string plan = "E 6 6 E 8 8 E 6 6 E 4 4 2 2 ";  // the cursor ends on the first line's end
  struct Case {
    const char* keys;
    bool modified;
  };
  const Case cases[] = {
      {"Ctrl+F10 Esc", false},
      {"Ctrl+F1", true},
      {"Ctrl+F3 6 Enter Esc", true},
      {"Ctrl+F3 Enter Esc", false},
      {"Ctrl+F3 6 Esc", false},
      {"Ctrl+F4 8 8 8 4 4 4 Enter 6 6 6 6 6 6 6 2 2 2 2 Enter 6 Shift+Enter", true},
      {"Ctrl+F4 8 8 8 4 4 4 Enter 6 6 6 6 6 6 6 2 2 2 2 Enter 6 Esc", false},
      {"Ctrl+F4 8 8 8 4 4 4 Enter 6 6 6 6 6 6 6 2 2 2 2 Enter Ctrl+Enter", true},
      {"Ctrl+F5 Enter 6 Shift+Enter", true},
      {"Ctrl+F5 Enter Shift+Enter", false},
      {"Ctrl+F5 Enter 6 Esc", false},
      {"Ctrl+F5 Enter Ctrl+Enter", true},
      {"Ctrl+F5 Enter Del", true},
      {"Ctrl+F6 - Home End Esc", false},
      {"Ctrl+F6 Del Esc", true},
  };
  Session untouched(plan);
  untouched.run();
  ASSERT_EQ(untouched.elements(), 2);
  ASSERT_FALSE(untouched.ctx.plan.planModified);
  for (const Case& c : cases) {
    Session s(plan + c.keys);
    s.run();
    EXPECT_EQ(s.ctx.plan.planModified, c.modified) << c.keys;
    if (c.modified) continue;
    for (int i = 0; i <= plan::kLastSlot; ++i)
      ASSERT_TRUE(sameRecord(s.element(i), untouched.element(i))) << c.keys << ", slot " << i;
  }
}

}  // namespace
}  // namespace kavo
