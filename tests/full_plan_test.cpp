// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A full plan: the 1001st element is refused with a beep and a message, and
// nothing is drawn or replaced, so the table holds exactly what a save keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "2_plan/undo.h"
#include "3_screen/cursor.h"
#include "4_services/plan_file.h"
#include "5_commands/arcs.h"
#include "5_commands/circle.h"
#include "5_commands/delete_area.h"
#include "5_commands/lines.h"
#include "5_commands/rectangle.h"
#include "5_commands/text.h"
#include "5_commands/walls.h"
#include "screen_fixture.h"

namespace kavo {
namespace {

struct FullPlan : test::Screen {
  FullPlan() {
    for (int i = 1; i <= plan::kMaxElements; ++i) add(plan::kind::kLine, i % 600, 5, i % 600, 6);
    screen::replayPlan(ctx);
  }
  // The odometer box, where the message goes.
  int messagePixels() const {
    int n = 0;
    for (int y = 472; y <= 479; ++y)
      for (int x = 0; x < 250; ++x) n += platform.display.screen.at(x, y) == ctx.config.promptColour;
    return n;
  }
  int beeps() const {
    int n = 0;
    for (const platform::Tone& t : backend.tones) n += t.frequency_hz == 100 && t.length_ms == 60;
    return n;
  }
};

TEST(FullPlan, ALineIsRefusedAndNothingIsDrawn) {
  for (uint8_t key : {uint8_t{13}, uint8_t{'E'}}) {
    FullPlan f;
    const plan::PlanElement last = f.ctx.plan.slot(1000);
    f.ctx.draw.cursorPos = {100, 300};
    f.ctx.draw.key = key;
    commands::lineKey(f.ctx);
    f.ctx.draw.cursorPos = {500, 300};
    commands::lineKey(f.ctx);
    EXPECT_EQ(f.beeps(), 1);
    EXPECT_GT(f.messagePixels(), 20);
    EXPECT_EQ(f.platform.display.screen.at(300, 300), 0);
    EXPECT_EQ(f.ctx.plan.nextSlot, 1001);
    EXPECT_EQ(std::memcmp(&f.ctx.plan.slot(1000), &last, sizeof last), 0);
    EXPECT_EQ(f.ctx.plan.slot(1001).kind, plan::kind::kEndMarker);
    EXPECT_FALSE(f.ctx.draw.linePending);
  }
}

TEST(FullPlan, UndoTakesOffTheLastElementAndASaveKeepsEveryElement) {
  FullPlan f;
  const auto records = files::planRecords(f.ctx.plan, 0);
  ASSERT_EQ(records.size(), 1002u);  // header, 1000 elements, end record
  EXPECT_EQ(+records[1000].x1, 1000 % 600);
  plan::undo(f.ctx.canvas(), f.ctx.plan);
  EXPECT_EQ(f.ctx.plan.nextSlot, 1000);
  EXPECT_EQ(f.ctx.plan.undoBuffer.x1, 1000 % 600);
}

TEST(FullPlan, RedoIntoAFullPlanIsRefused) {
  FullPlan f;
  plan::undo(f.ctx.canvas(), f.ctx.plan);
  f.add(plan::kind::kLine, 1, 1, 2, 2);  // the plan is full again
  EXPECT_FALSE(plan::redo(f.ctx.canvas(), f.ctx.plan));
  EXPECT_TRUE(f.ctx.plan.undoHeld);
  EXPECT_EQ(f.ctx.plan.nextSlot, 1001);
  EXPECT_EQ(+f.ctx.plan.slot(1000).x1, 1);
}

// The shape commands refuse before they read a key or draw anything; the
// wall command before it opens the spacing chooser.
TEST(FullPlan, TheShapeCommandsRefuseAtOnce) {
  struct Case {
    const char* name;
    void (*command)(Context&);
    bool startsWithTheCursor;
  };
  const Case cases[] = {
      {"rectangle", commands::rectangleCommand, true},
      {"circle", commands::circleCommand, true},
      {"wall", commands::wallCommand, false},
  };
  for (const Case& c : cases) {
    FullPlan f;
    f.ctx.draw.cursorPos = {300, 200};
    const std::vector<uint8_t> before = f.platform.display.screen.pixels;
    if (c.startsWithTheCursor) screen::drawCursor(f.ctx, 300, 200);
    c.command(f.ctx);
    EXPECT_EQ(f.beeps(), 1) << c.name;
    EXPECT_GT(f.messagePixels(), 20) << c.name;
    EXPECT_EQ(f.ctx.plan.nextSlot, 1001) << c.name;
    EXPECT_EQ(f.ctx.draw.wallSpacing, 4) << c.name;
    const std::vector<uint8_t>& after = f.platform.display.screen.pixels;
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 640 * 470, before.begin())) << c.name;
  }
}

// A chain that fills the plan ends there, as if cancelled, and the message
// stays in the odometer box.
TEST(FullPlan, AWallChainEndsWhenThePlanFills) {
  FullPlan f;
  plan::undo(f.ctx.canvas(), f.ctx.plan);
  f.backend.append("Enter Enter Enter 6 Enter");
  commands::wallCommand(f.ctx);
  EXPECT_EQ(f.ctx.plan.nextSlot, 1001);
  EXPECT_EQ(f.ctx.plan.slot(1000).kind, plan::kind::kWallStart);
  EXPECT_EQ(f.beeps(), 1);
  EXPECT_GT(f.messagePixels(), 20);
  EXPECT_EQ(f.backend.keysLeft(), 0u);
}

// The commands that append are refused before they read a key or draw, and
// leave the drawing area as it was, without the cursor they may start with.
TEST(FullPlan, CommandsAreRefusedAtTheStart) {
  struct Case {
    void (*command)(Context&);
    bool startsWithCursor;
  };
  const Case cases[] = {
      {commands::arcCommand, true}, {commands::textCommand, false}, {commands::deleteAreaCommand, true}};
  for (const Case& c : cases) {
    FullPlan f;
    const gfx::Surface before = f.platform.display.screen;
    f.ctx.draw.cursorPos = {300, 300};
    if (c.startsWithCursor) screen::drawCursor(f.ctx, 300, 300);
    c.command(f.ctx);  // the script is empty: reading a key would end the test
    EXPECT_EQ(f.beeps(), 1);
    EXPECT_GT(f.messagePixels(), 20);
    EXPECT_EQ(f.ctx.plan.nextSlot, 1001);
    EXPECT_EQ(f.ctx.plan.slot(1001).kind, plan::kind::kEndMarker);
    for (int y = 0; y < 470; ++y)
      for (int x = 0; x < 640; ++x)
        ASSERT_EQ(f.platform.display.screen.at(x, y), before.at(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace kavo
