// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor: its arrow, its steps and its speeds.
#include "3_screen/cursor.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace kavo {
namespace {

using test::Screen;

// Each case puts the tip in one quarter of the screen and expects the arrow's body 6 pixels from
// the tip towards the centre: from (100, 100) that is (106, 106). A second drawCursor at the same
// spot must erase what the first drew.
TEST(Cursor, TheArrowPointsTowardsTheCentre) {
  struct Case {
    int x, y, bodyX, bodyY;  // a pixel of the diagonal, 6 pixels from the tip
  };
  const Case cases[] = {
      {100, 100, 106, 106}, {500, 400, 494, 394}, {500, 100, 494, 106}, {100, 400, 106, 394}};
  for (const Case& c : cases) {
    Screen s;
    // Cross hairs are off so that only the arrow's own pixels are checked.
    s.ctx.draw.crossHairsOn = false;
    screen::drawCursor(s.ctx, c.x, c.y);
    EXPECT_EQ(s.platform.display.screen.at(c.bodyX, c.bodyY), s.ctx.config.cursorColour) << c.x << "," << c.y;
    // The mirror of the body pixel through the tip lies on the side away from the centre: for the
    // tip (500, 400) and the body (494, 394) it is (506, 406), which must stay dark.
    EXPECT_EQ(s.platform.display.screen.at(2 * c.x - c.bodyX, 2 * c.y - c.bodyY), 0) << c.x << "," << c.y;
    screen::drawCursor(s.ctx, c.x, c.y);
    EXPECT_EQ(s.platform.display.screen.at(c.bodyX, c.bodyY), 0);
  }
}

TEST(Cursor, StepsClampAtTheViewportAndSpeedsStayInRange) {
  struct Case {
    const char* what;
    int x, speed;
    void (*step)(Context&);
    int expected;
  };
  // The expectations imply that a step at speed 11 moves 12 pixels. Right from 630 would reach 642
  // and stops at 639, the last column. Left from 12 lands on 0 and from 13 on 1.
  const Case cases[] = {
      {"right near the edge", 630, 11, screen::stepRight, 639},
      {"right at the edge", 639, 11, screen::stepRight, 639},
      {"left to zero", 12, 11, screen::stepLeft, 0},
      {"left to one", 13, 11, screen::stepLeft, 1},
  };
  for (const Case& c : cases) {
    Screen s;
    s.ctx.draw.cursorPos.x = static_cast<int16_t>(c.x);
    s.ctx.draw.cursorSpeed = static_cast<int16_t>(c.speed);
    c.step(s.ctx);
    EXPECT_EQ(+s.ctx.draw.cursorPos.x, c.expected) << c.what;
  }
  Screen s;
  // Speed 59 is not raised by speedUp. In metric, one speedUp from 0 gives 3 and one speedDown
  // returns to 0.
  s.ctx.draw.cursorSpeed = 59;
  screen::speedUp(s.ctx);
  EXPECT_EQ(s.ctx.draw.cursorSpeed, 59);
  s.ctx.config.measureSystem = ui::kMetric;
  s.ctx.draw.cursorSpeed = 0;
  screen::speedUp(s.ctx);
  EXPECT_EQ(s.ctx.draw.cursorSpeed, 3);
  screen::speedDown(s.ctx);
  EXPECT_EQ(s.ctx.draw.cursorSpeed, 0);
}

}  // namespace
}  // namespace kavo
