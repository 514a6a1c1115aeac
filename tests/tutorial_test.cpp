// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial: nine pages over a real plan, the keyboard narrowed page by page.
#include <gtest/gtest.h>

#include <string>

#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using test::Session;

// From the title: Esc, then the opening menu's tutorial.
constexpr std::string_view kToTheTutorial = "Esc 3 ";

std::string pagesDown(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "PgDn ";
  return keys;
}

TEST(Tutorial, EveryPageLooksRight) {
  for (int page = 1; page <= 9; ++page) {
    Session s(kToTheTutorial, pagesDown(page - 1));
    s.run();
    EXPECT_TRUE(s.ctx.draw.tutorialActive);
    EXPECT_EQ(s.ctx.draw.tutorialScreen, page);
    EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display),
                                      "tutorial_page_" + std::to_string(page)),
              "")
        << page;
  }
}

// Alt+N on page 7 asks for the new plan's drawing size in the tutorial's
// box, which covers the chooser's heading and holds its longest line.
TEST(Tutorial, TheDrawingSizeBoxHoldsItsLinesOverTheHeading) {
  Session s(kToTheTutorial, pagesDown(6) + "Alt+N");
  s.run();
  EXPECT_EQ(s.ctx.draw.tutorialScreen, 7);
  EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "tutorial_drawing_size"), "");
  // Beside the box, whose frame stands at x = 575, nothing shows.
  for (int y = 0; y <= 140; ++y)
    for (int x = 577; x < 640; ++x) ASSERT_EQ(s.pixel(x, y), 0) << x << ", " << y;
}

TEST(Tutorial, PagesTurnAndRefusedKeysBeep) {
  struct Case {
    std::string keys;
    int page;
    int beeps;
  };
  const Case cases[] = {
      {"PgUp Home", 1, 2},  // not on page 1
      {"PgDn PgUp", 1, 0},
      {pagesDown(8) + "PgDn", 9, 0},  // page 9 again
      {pagesDown(8) + "PgUp PgUp Home", 1, 0},
      {"PgDn PgDn PgDn PgDn PgDn PgDn PgDn Home", 1, 0},
      {"Alt+R", 1, 1},  // no rectangles in the tutorial
      {pagesDown(2) + "Alt+R", 3, 1},
      {"Esc", 1, 0},  // Esc never asks to leave
  };
  for (const Case& c : cases) {
    Session s(kToTheTutorial, c.keys);
    s.run();
    EXPECT_TRUE(s.ctx.draw.tutorialActive) << c.keys;
    EXPECT_EQ(s.ctx.draw.tutorialScreen, c.page) << c.keys;
    EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
  }
}

TEST(Tutorial, AllowedKeysDrawOnTheRealPlan) {
  for (const char* line : {"l 6 6 l", "L 6 6 L", "Enter 6 6 Enter"}) {
    Session s(kToTheTutorial, std::string("PgDn ") + line);
    s.run();
    ASSERT_EQ(s.elements(), 1) << line;
    EXPECT_EQ(s.element(1).kind, plan::kind::kLine) << line;
    EXPECT_EQ(s.pixel(335, 239), 1) << line;
    EXPECT_NE(s.pixel(100, 100), 0) << line;  // the page stays over the plan
  }
}

TEST(Tutorial, HelpShowsThePageAgainAndEndReturnsToTheMenu) {
  Session help(kToTheTutorial, "PgDn PgDn F1 x");
  help.run();
  EXPECT_EQ(help.ctx.draw.tutorialScreen, 3);
  EXPECT_EQ(help.platform.display.mode, platform::DisplayMode::kGraphics);
  EXPECT_NE(help.pixel(100, 100), 0);  // the page box over the replayed plan

  Session end(kToTheTutorial, "PgDn PgDn End");
  end.run();
  EXPECT_FALSE(end.ctx.draw.tutorialActive);
  EXPECT_TRUE(end.ctx.draw.crossHairsOn);
  EXPECT_EQ(end.platform.display.mode, platform::DisplayMode::kText);  // the opening menu
}

TEST(Tutorial, ANewPlanWithoutTheQuestion) {
  Session s(kToTheTutorial, pagesDown(6) + "Enter 6 Enter Alt+N + Enter");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  EXPECT_EQ(s.ctx.plan.header().kind, 12);  // the size chosen: scale 2
  EXPECT_EQ(s.ctx.draw.tutorialScreen, 8);  // and the next page
}

}  // namespace
}  // namespace kavo
