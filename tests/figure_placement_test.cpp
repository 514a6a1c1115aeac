// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Placing figures: the figure menu, dragging, turning and sizing, anchoring,
// and copying or moving a figure already in the plan.
#include "5_commands/figure_placement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "2_plan/figures.h"
#include "3_screen/keys.h"
#include "screen_fixture.h"
#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using plan::PlanElement;
using test::Session;

constexpr int kDrawFore = 1, kPromptColour = 4;

// From the menu's start in its last cell, four steps left and two up reach
// the bath tub (figure 7).
constexpr std::string_view kBathTub = "Alt+F 4 4 4 4 8 8 Enter ";

PlanElement figure(int number, int variant, int x, int y, const char* size, uint16_t style) {
  PlanElement e = plan::makeElement(plan::figureKind(number, variant), x, y, 0, 0, style);
  plan::setText(e, size);
  return e;
}

bool sameRecord(const PlanElement& a, const PlanElement& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string repeated(std::string_view key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string(key) + " ";
  return s;
}

int countIn(const Session& s, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == colour;
  return n;
}

TEST(FigurePlacement, PlacesATurnedAndSizedFigureAtTheCursor) {
  Session s(std::string(kBathTub) + "Tab + + 6 Enter");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_TRUE(sameRecord(s.element(1), figure(7, 2, 331, 239, "1.2", 0)));
  EXPECT_TRUE(s.ctx.plan.planModified);
  EXPECT_EQ(s.ctx.draw.cursorPos.x, 331);
  EXPECT_EQ(s.ctx.draw.cursorSpeed, 11);
  EXPECT_EQ(s.ctx.draw.figure, 7);
  // Reflected about a diagonal and 1.2 times the size: the tub's long side
  // stands upright, 18 pixels right of the anchor.
  EXPECT_EQ(s.pixel(331 + 18, 239 + 30), kDrawFore);
  EXPECT_EQ(s.pixel(331 + 36, 239 + 30), 0);
  EXPECT_GT(countIn(s, 430, 472, 530, 479, kDrawFore), 10);  // the help reminder is back
}

// The tub's outer left edge lies 30 pixels left of its anchor.
TEST(FigurePlacement, TheFigureFollowsTheCursorWhileDragged) {
  Session placing(std::string(kBathTub) + "6 6");
  placing.run();
  EXPECT_EQ(placing.pixel(343 - 30, 249), kDrawFore);
  EXPECT_EQ(placing.pixel(319 - 30, 249), 0);                        // wiped where it was
  EXPECT_GT(countIn(placing, 0, 15, 639, 100, kPromptColour), 100);  // the prompt lines

  // A picked figure is dragged in the prompt colour over the plan as the
  // screen shows it; the first wipe takes the picked figure off with it,
  // until the replay at the end.
  Session copying(std::string(kBathTub) + "Enter Shift+Alt+F 6 6");
  copying.run();
  EXPECT_EQ(copying.pixel(343 - 30, 249), kPromptColour);
  EXPECT_EQ(copying.pixel(319 - 30, 249), 0);

  // A new figure is dragged thin; a picked one in the current line type.
  Session thin(std::string("Space ") + std::string(kBathTub) + "6 6");
  thin.run();
  EXPECT_EQ(thin.pixel(343 - 31, 249), 0);
  Session thick(std::string("Space ") + std::string(kBathTub) + "Enter Shift+Alt+F 6 6");
  thick.run();
  EXPECT_EQ(thick.pixel(343 - 31, 249), kPromptColour);

  Session quiet(std::string("Ctrl+Backspace ") + std::string(kBathTub) + "6 6");
  quiet.run();
  EXPECT_EQ(countIn(quiet, 0, 15, 639, 100, kPromptColour), 0);
}

TEST(FigurePlacement, CopiesAndMovesFiguresInThePlan) {
  Session s(std::string(kBathTub) +
            "Tab + + 6 Enter "                 // the tub at (331, 239)
            "Shift+Alt+F 2 2 Tab Ctrl+Enter "  // a copy below it, turned once more
            "Space 8 8 "                       // thick lines; back onto the first tub
            "Shift+Alt+F 4 - Shift+Enter");    // moved left and made smaller
  s.run();
  ASSERT_EQ(s.elements(), 2);
  EXPECT_TRUE(sameRecord(s.element(1), figure(7, 3, 331, 263, "1.2", 0)));
  EXPECT_TRUE(sameRecord(s.element(2), figure(7, 2, 319, 239, "1.1", 1)));
  EXPECT_EQ(s.element(3).kind, plan::kind::kEndMarker);
  EXPECT_EQ(s.chirps(), 2);
  EXPECT_EQ(s.beeps(), 0);
}

TEST(FigurePlacement, PicksTheFirstFigureInPlanOrderWithinTenPixels) {
  Session s(std::string(kBathTub) + "Enter Alt+F 8 8 8 Enter 6 Enter " +  // the tub at 319, a TV at 331
            "4 Right Right Right Right Right Shift+Alt+F Shift+Enter");   // both within 10 of 324
  s.run();
  ASSERT_EQ(s.elements(), 2);
  EXPECT_EQ(s.element(1).kind, plan::figureKind(5, 1));  // the TV stays where it was in the plan
  EXPECT_TRUE(sameRecord(s.element(2), figure(7, 1, 319, 239, "1.0", 0)));  // the tub comes last
}

TEST(FigurePlacement, PickingNeedsAnAnchorWithinTenPixelsEachWay) {
  struct Case {
    const char* keys;  // after a figure at (319, 239)
    int beeps, chirps;
  };
  const Case cases[] = {
      {"Shift+Alt+F Esc", 0, 1},
      {"Right Right Right Right Right Right Right Right Right Right Down Shift+Alt+F Esc", 0, 1},  // (10, 1)
      {"Right Right Right Right Right Right Right Right Right Right Right Shift+Alt+F", 1, 0},  // 11 across
      {"Up Up Up Up Up Up Up Up Up Up Up Shift+Alt+F", 1, 0},                                   // 11 up
      {"Alt+U Shift+Alt+F", 1, 0},                                                              // none left
  };
  for (const Case& c : cases) {
    Session s(std::string(kBathTub) + "Enter " + c.keys);
    s.run();
    EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
    EXPECT_EQ(s.chirps(), c.chirps) << c.keys;
  }
}

// Cancelled copies, moves and new figures, and a plain Enter while copying
// or moving, leave every byte of the table as it was.
TEST(FigurePlacement, EscWhileCopyingOrMovingLeavesThePlanAsItWas) {
  const std::string placed = std::string(kBathTub) + "Enter Alt+F 8 8 8 Enter 6 Enter 4 ";
  Session before(placed);
  before.run();
  ASSERT_EQ(before.elements(), 2);
  for (const char* keys : {"Shift+Alt+F 6 Tab + Esc", "Shift+Alt+F 6 Shift+Esc", "Shift+Alt+F 6 Enter Esc",
                           "Shift+Alt+F Enter Enter Esc", "Alt+F 8 Enter 6 Esc", "Alt+F Esc"}) {
    Session s(placed + keys);
    s.run();
    EXPECT_EQ(s.ctx.plan.nextSlot, before.ctx.plan.nextSlot) << keys;
    EXPECT_EQ(std::memcmp(s.ctx.plan.elementTable.data(), before.ctx.plan.elementTable.data(),
                          sizeof s.ctx.plan.elementTable),
              0)
        << keys;
    EXPECT_EQ(s.ctx.draw.cursorSpeed, 11) << keys;
  }
}

TEST(FigurePlacement, EveryEnterAnchorsANewFigure) {
  for (const char* key : {"Enter", "KPEnter", "Shift+Enter", "Ctrl+Enter"}) {
    Session s(std::string(kBathTub) + key);
    s.run();
    ASSERT_EQ(s.elements(), 1) << key;
    EXPECT_TRUE(sameRecord(s.element(1), figure(7, 1, 319, 239, "1.0", 0))) << key;
  }
}

TEST(FigurePlacement, TurnsAndSizesWithinTheirLimits) {
  struct Case {
    std::string keys;
    int variant;
    const char* size;
  };
  const Case cases[] = {
      {"Tab Tab Tab Tab", 1, "1.0"},  {"Tab Tab Tab", 4, "1.0"},
      {repeated("-", 20), 1, "0.1"},  {repeated("-", 20) + "+", 1, "0.2"},
      {repeated("+", 95), 1, "10.0"}, {repeated("+", 95) + "-", 1, "9.9"},
      {"+ - + -", 1, "1.0"},
  };
  for (const Case& c : cases) {
    Session s(std::string(kBathTub) + c.keys + " Enter");
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.keys;
    EXPECT_TRUE(sameRecord(s.element(1), figure(7, c.variant, 319, 239, c.size, 0))) << c.keys;
  }
}

// While dragging, the letters that share the arrow and diagonal keys' codes
// move the figure a pixel; Space does nothing.
TEST(FigurePlacement, DragKeysMoveTheFigure) {
  struct Case {
    const char* keys;
    int x, y;
  };
  const Case cases[] = {
      {"6 3", 343, 251}, {"h", 319, 238}, {"p", 319, 240},       {"k", 318, 239},
      {"m", 320, 239},   {"g", 318, 238}, {"i", 320, 238},       {"o", 318, 240},
      {"q", 320, 240},   {"*", 319, 234}, {"Up Home", 318, 237}, {"Space", 319, 239},
  };
  for (const Case& c : cases) {
    Session s(std::string(kBathTub) + c.keys + " Enter");
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.keys;
    EXPECT_EQ(+s.element(1).x1, c.x) << c.keys;
    EXPECT_EQ(+s.element(1).y1, c.y) << c.keys;
    EXPECT_EQ(+s.element(1).style, 0) << c.keys;
    EXPECT_EQ(s.ctx.draw.lineType, 0) << c.keys;
  }
}

// In the menu a step crosses one cell; the arrows (and h, k, m, p) step as
// far; other keys do nothing.
TEST(FigureMenu, KeysMoveTheCursorACellAtATime) {
  struct Case {
    const char* keys;
    int x, y;
  };
  const Case cases[] = {
      {"", 570, 345},     {"8 8 8", 570, 42}, {"8 8 8 8", 570, 0}, {"4", 469, 345},         {"7", 469, 244},
      {"6", 639, 345},    {"2", 570, 446},    {"Up", 570, 244},    {"h", 570, 244},         {"k", 469, 345},
      {"Left", 469, 345}, {"m", 639, 345},    {"p", 570, 446},     {"* + - g 5", 570, 345},
  };
  for (const Case& c : cases) {
    Session s(std::string("Alt+F ") + c.keys);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.keys;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.keys;
    EXPECT_EQ(s.ctx.draw.cursorSpeed, 100) << c.keys;
  }
}

TEST(FigureMenu, ShowsEveryFigureWithItsName) {
  Session s("Alt+F");
  s.run();
  EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "figure_menu"), "");
}

// The highlight is drawn by exclusive-or and follows the cursor without a
// trace; the status bar shows nothing but the line type meanwhile.
TEST(FigureMenu, HighlightsTheCellUnderTheCursor) {
  Session s("Alt+F");
  s.run();
  EXPECT_EQ(s.pixel(540, 322), kPromptColour);  // the last cell's highlight
  EXPECT_EQ(countIn(s, 0, 472, 324, 479, kDrawFore), 0);
  EXPECT_EQ(countIn(s, 431, 472, 639, 479, kDrawFore), 0);
  EXPECT_GT(countIn(s, 325, 472, 430, 479, kDrawFore), 50);

  Session moved("Alt+F 4");
  moved.run();
  EXPECT_EQ(moved.pixel(440, 322), kPromptColour);
  EXPECT_EQ(moved.pixel(540, 322), 0);

  Session outside("Alt+F 8 8 8 8 4 6");
  outside.run();
  EXPECT_EQ(countIn(outside, 0, 0, 639, 469, kPromptColour), 0);
}

TEST(FigureMenu, EnterOutsideTheGridPlacesTheFigureChosenLast) {
  Session first("Alt+F 8 8 8 8 Enter Enter");
  first.run();
  ASSERT_EQ(first.elements(), 1);
  EXPECT_EQ(first.element(1).kind, plan::figureKind(0, 1));  // the sofa

  Session again("Alt+F 8 8 8 Enter Enter Alt+F 8 8 8 8 Enter 6 Enter");
  again.run();
  ASSERT_EQ(again.elements(), 2);
  EXPECT_EQ(again.element(1).kind, plan::figureKind(5, 1));  // the TV, then the TV again
  EXPECT_EQ(again.element(2).kind, plan::figureKind(5, 1));
}

// An empty cell shows the menu again; Esc there cancels the whole command,
// and the cursor, its speed and the plan's scale are as they were.
TEST(FigureMenu, AnEmptyCellShowsTheMenuAgain) {
  Session cancelled("Esc 1 + Enter ", "Alt+F Enter 4 Enter Esc");
  cancelled.run();
  EXPECT_EQ(cancelled.elements(), 0);
  EXPECT_EQ(cancelled.ctx.units.scaleFactor, 2);
  EXPECT_EQ(cancelled.ctx.draw.cursorSpeed, 11);
  EXPECT_EQ(cancelled.ctx.draw.cursorPos.x, 319);
  EXPECT_EQ(cancelled.ctx.draw.cursorPos.y, 239);
  EXPECT_FALSE(cancelled.ctx.plan.planModified);

  Session chosen("Alt+F Enter 4 4 4 4 4 Enter Enter");
  chosen.run();
  ASSERT_EQ(chosen.elements(), 1);
  EXPECT_TRUE(sameRecord(chosen.element(1), figure(18, 1, 319, 239, "1.0", 0)));  // the kitchen sink
  EXPECT_EQ(chosen.ctx.draw.cursorSpeed, 11);
}

TEST(FigureMenu, SpaceCyclesTheLineTypeTheFigureIsStoredWith) {
  Session s("Alt+F Space");
  s.run();
  EXPECT_EQ(s.ctx.draw.lineType, 1);
  EXPECT_EQ(s.pixel(380, 474), kDrawFore);  // a thick sample
  EXPECT_EQ(s.pixel(380, 476), kDrawFore);

  Session placed("Alt+F Space Space 8 8 8 8 Enter Enter");
  placed.run();
  ASSERT_EQ(placed.elements(), 1);
  EXPECT_EQ(+placed.element(1).style, 2);
}

TEST(FigurePlacement, UndoTakesTheFigureOffTheScreen) {
  Session s(std::string(kBathTub) + "Enter Alt+U");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  Session untouched("");
  untouched.run();
  EXPECT_EQ(s.platform.display.screen.pixels, untouched.platform.display.screen.pixels);
  EXPECT_EQ(s.ctx.plan.undoBuffer.kind, plan::figureKind(7, 1));
}

// A full plan refuses a new figure and a copy, but a figure can still move.
struct FullPlan : test::Screen {
  FullPlan() {
    plan::setText(add(plan::figureKind(7, 1), 100, 300, 0, 0), "1.0");
    for (int i = 2; i <= plan::kMaxElements; ++i) add(plan::kind::kLine, i % 600, 5, i % 600, 6);
    screen::replayPlan(ctx);
    ctx.draw.cursorPos = {100, 300};
    ctx.draw.cursorSpeed = 11;
  }
  // Types `keys`, the first of which is Alt+F, and runs the command.
  void run(std::string_view keys) {
    backend.append(keys);
    ui::readKeyRaw(ctx);  // 0, then Alt+F's code
    ui::readKeyRaw(ctx);
    commands::figureKey(ctx);
  }
  int beeps() const {
    int n = 0;
    for (const platform::Tone& t : backend.tones) n += t.frequency_hz == 100 && t.length_ms == 60;
    return n;
  }
};

TEST(FigurePlacement, AFullPlanTakesNoNewFigureButLetsOneMove) {
  FullPlan fresh;
  fresh.run("Alt+F");  // refused before the menu: no key is read
  EXPECT_EQ(fresh.beeps(), 1);
  EXPECT_EQ(fresh.ctx.plan.nextSlot, 1001);

  FullPlan copy;
  copy.run("Shift+Alt+F 6 Ctrl+Enter");
  EXPECT_EQ(copy.beeps(), 1);
  EXPECT_EQ(copy.ctx.plan.nextSlot, 1001);
  EXPECT_EQ(copy.ctx.plan.slot(1).kind, plan::figureKind(7, 1));
  EXPECT_EQ(copy.ctx.plan.slot(1000).kind, plan::kind::kLine);

  FullPlan move;
  move.run("Shift+Alt+F 6 Shift+Enter");
  EXPECT_EQ(move.beeps(), 0);
  EXPECT_EQ(move.ctx.plan.nextSlot, 1001);
  EXPECT_EQ(move.ctx.plan.slot(1).kind, plan::kind::kLine);
  EXPECT_TRUE(sameRecord(move.ctx.plan.slot(1000), figure(7, 1, 112, 300, "1.0", 0)));
  EXPECT_EQ(move.ctx.plan.slot(1001).kind, plan::kind::kEndMarker);
}

}  // namespace
}  // namespace kavo
