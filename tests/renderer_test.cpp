// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing elements from their records, on the screen and on a printer page.
#include "2_plan/renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "2_plan/undo.h"
#include "screen_fixture.h"

namespace kavo {
namespace {

using plan::PlanElement;

using test::Screen;

// The drawing colour the undone erase line is expected back in; the other tests compare with the
// literal 1.
constexpr int kDrawFore = 1;

TEST(Renderer, AnEmptyPlanDrawsNothingAndKeepsNextSlot) {
  Screen s;
  s.ctx.plan.nextSlot = 1;
  // With nothing before the end marker, replay leaves both counters at slot 1 and lights no pixel.
  screen::replayPlan(s.ctx);
  EXPECT_EQ(s.ctx.plan.nextSlot, 1);
  EXPECT_EQ(s.ctx.plan.replayEnd, 1);
  EXPECT_EQ(s.lit(), 0);
}

TEST(Renderer, ReplaySetsNextSlotAndReplayEnd) {
  Screen s;
  s.add(plan::kind::kLine, 10, 10, 50, 10);
  s.add(plan::kind::kRectangle, 100, 100, 200, 150);
  s.ctx.plan.nextSlot = 7;  // replay finds the real end
  screen::replayPlan(s.ctx);
  // The two elements take slots 1 and 2, so replay replaces the stale 7 with 3, the first free
  // slot, and records the same value in replayEnd.
  EXPECT_EQ(s.ctx.plan.nextSlot, 3);
  EXPECT_EQ(s.ctx.plan.replayEnd, 3);
  EXPECT_EQ(s.platform.display.screen.at(30, 10), 1);
  EXPECT_EQ(s.platform.display.screen.at(100, 120), 1);
}

TEST(Renderer, AnUnknownStyleDrawsThinAndIsRewrittenOnScreenOnly) {
  Screen s;
  PlanElement& e = s.add(plan::kind::kLine, 10, 20, 90, 20, 7);
  gfx::Surface page(200, 100);
  gfx::attach(s.ctx.g(), page);
  s.ctx.units.printMode = true;
  // Printing draws the line but must leave the stored style at 7; only the screen replay below
  // rewrites it to 0, the thin type.
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  EXPECT_EQ(+e.style, 7);
  s.ctx.units.printMode = false;
  // The graphics target was attached to the page above; the checks after this read the display
  // screen, where the replay must land.
  screen::openDrawingScreen(s.ctx);
  screen::replayPlan(s.ctx);
  EXPECT_EQ(+e.style, 0);
  EXPECT_EQ(s.platform.display.screen.at(50, 20), 1);
  EXPECT_EQ(s.platform.display.screen.at(50, 21), 0);  // thin
}

TEST(Renderer, KindsWithoutADrawingDrawNothing) {
  for (int kind : {4, 10, 49, 155, 240}) {
    Screen s;
    s.add(static_cast<uint8_t>(kind), 100, 100, 30, 30);
    screen::replayPlan(s.ctx);
    EXPECT_EQ(s.lit(), 0) << kind;
    // A kind with no drawing still counts as a record: replay passes over it and ends at slot 2
    // with nothing lit.
    EXPECT_EQ(s.ctx.plan.replayEnd, 2) << kind;
  }
}

TEST(Renderer, LinesEraseLinesOvalsArcsAndClearedAreas) {
  Screen s;
  s.add(plan::kind::kLine, 10, 10, 100, 10, 1);  // thick
  s.add(plan::kind::kEraseLine, 50, 10, 60, 10, 1);
  s.add(plan::kind::kOval, 300, 200, 40, 20);
  PlanElement& arc = s.add(plan::kind::kArc, 400, 300, 0, 90);
  plan::setText(arc, "30");
  s.add(plan::kind::kRectangle, 500, 400, 600, 450);
  // The cleared area's corners are given right to left and bottom to top, yet the checks show it
  // clears the rectangle's bottom edge only between x 520 and 590.
  s.add(plan::kind::kClearedArea, 590, 440, 520, 460);
  screen::replayPlan(s.ctx);
  const gfx::Surface& d = s.platform.display.screen;
  EXPECT_EQ(d.at(30, 11), 1);
  EXPECT_EQ(d.at(55, 9), 0);  // erased across the whole thickness
  EXPECT_EQ(d.at(340, 200), 1);
  EXPECT_EQ(d.at(430, 300), 1);
  // The arc of radius 30 about (400, 300) reaches (430, 300) and (400, 270) inside its 0 to 90
  // sweep, but not (370, 300) on the far side.
  EXPECT_EQ(d.at(400, 270), 1);
  EXPECT_EQ(d.at(370, 300), 0);
  EXPECT_EQ(d.at(500, 420), 1);
  EXPECT_EQ(d.at(550, 450), 0);  // inside the cleared area
  EXPECT_EQ(d.at(510, 450), 1);
}

TEST(Renderer, TextTakesTheColourLeftCurrent) {
  Screen s;
  PlanElement& e = s.add(plan::kind::kText, 100, 100, 0, 0);
  plan::setText(e, "WALL");
  // drawElement is given no colour of its own, so the text must come out in 13, the colour set
  // here.
  s.ctx.g().colour = 13;
  plan::drawElement(s.ctx.canvas(), s.ctx.plan, 1);
  int lit = 0;
  for (int y = 90; y < 110; ++y)
    for (int x = 95; x < 140; ++x) lit += s.platform.display.screen.at(x, y) == 13;
  EXPECT_GT(lit, 10);
}

TEST(PrintReplay, TransformsCoordinatesOntoThePage) {
  Screen s;
  s.add(plan::kind::kLine, 10, 10, 100, 10);
  s.add(plan::kind::kRectangle, 200, 100, 300, 200, 2);
  s.add(plan::kind::kOval, 400, 300, 40, 20);
  PlanElement& t = s.add(plan::kind::kText, 20, 400, 0, 0);
  plan::setText(t, "HALL");
  gfx::Surface page(1275, 1650);
  gfx::attach(s.ctx.g(), page);
  s.ctx.g().colour = 1;
  s.ctx.units.printMode = true;
  s.ctx.units.printScaleX = 2.5;
  s.ctx.units.printScaleY = 3.0;
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  EXPECT_EQ(page.at(125, 30), 1);  // the line from (25, 30) to (250, 30)
  EXPECT_EQ(page.at(250, 30), 1);
  // Scaling x by 2.5 maps 10 and 100 to 25 and 250, so the line stops exactly at column 250.
  EXPECT_EQ(page.at(251, 30), 0);
  EXPECT_EQ(page.at(501, 300), 1);  // the dotted rectangle's top starts at (500, 300)
  // The rectangle's style 2 is dotted: its top from (200, 100) maps to (500, 300), with 501 lit
  // and 503 a gap.
  EXPECT_EQ(page.at(503, 300), 0);
  EXPECT_EQ(page.at(1100, 900), 1);  // the oval's right end: 1000 + 40 x 2.5
  // The text's point (20, 400) maps to (50, 1200), inside the window counted below.
  int text = 0;
  for (int y = 1150; y < 1250; ++y)
    for (int x = 40; x < 200; ++x) text += page.at(x, y) != 0;
  EXPECT_GT(text, 20);
}

// One element of every kind that draws, in each line type.
std::vector<PlanElement> everyDrawnKind() {
  std::vector<PlanElement> all;
  // Each kind is built once in each of the line types 0, 1 and 2, so every test over this list
  // covers all three.
  for (uint16_t style : {0, 1, 2}) {
    all.push_back(plan::makeElement(plan::kind::kLine, 10, 10, 300, 200, style));
    all.push_back(plan::makeElement(plan::kind::kRectangle, 50, 60, 250, 160, style));
    all.push_back(plan::makeElement(plan::kind::kOval, 300, 200, 80, 40, style));
    PlanElement arc = plan::makeElement(plan::kind::kArc, 400, 300, 30, 250, style);
    plan::setText(arc, "45");
    all.push_back(arc);
    PlanElement framing = plan::makeElement(plan::kind::kFraming, 60, 300, 260, 340, style);
    plan::setText(framing, "16");
    all.push_back(framing);
    PlanElement doubleRectangle = plan::makeElement(plan::kind::kDoubleRectangle, 350, 50, 500, 150, style);
    plan::setText(doubleRectangle, "4");
    all.push_back(doubleRectangle);
    PlanElement doubleOval = plan::makeElement(plan::kind::kDoubleOval, 450, 350, 60, 30, style);
    plan::setText(doubleOval, "5");
    all.push_back(doubleOval);
    // Byte 250 sits with the two named wall kinds; the Ink test expects it to light pixels like
    // them.
    for (uint8_t wall : {plan::kind::kWallStart, plan::kind::kWallStraight, uint8_t{250}}) {
      PlanElement segment = plan::makeElement(wall, 20, 440, 200, 440, style);
      plan::setText(segment, "6");
      all.push_back(segment);
    }
  }
  // The text is added only once, in style 0, after the loop.
  PlanElement text = plan::makeElement(plan::kind::kText, 100, 400, 0, 0, 0);
  plan::setText(text, "Living room 4.5 x 6");
  all.push_back(text);
  return all;
}

TEST(Ink, AColourDrawsEveryPartOfTheElementInIt) {
  for (const PlanElement& e : everyDrawnKind()) {
    test::Screen s;
    plan::draw(s.ctx.canvas(), e, plan::Ink::in(12));
    int lit = 0, other = 0;
    for (int y = 0; y < 470; ++y)
      for (int x = 0; x < 640; ++x) {
        const int p = s.platform.display.screen.at(x, y);
        lit += p == 12;
        // A pixel lit in any colour other than 12 would mean some part of the element ignored the
        // ink it was given.
        other += p != 0 && p != 12;
      }
    EXPECT_GT(lit, 10) << int(e.kind) << " style " << e.style;
    EXPECT_EQ(other, 0) << int(e.kind) << " style " << e.style;
  }
}

// Undo paints the element off through the same drawing path, so alone on the
// screen nothing of it is left.
TEST(Undo, PaintsEachKindOffExactlyAsItWasDrawn) {
  for (const PlanElement& e : everyDrawnKind()) {
    test::Screen s;
    plan::appendElement(s.ctx.plan, e);
    screen::replayPlan(s.ctx);
    ASSERT_GT(s.lit(), 0) << int(e.kind);
    plan::undo(s.ctx.canvas(), s.ctx.plan);
    EXPECT_EQ(s.lit(), 0) << int(e.kind) << " style " << e.style;
    // Undo frees the element's slot, so nextSlot goes back to 1 with the screen blank.
    EXPECT_EQ(s.ctx.plan.nextSlot, 1);
    // Redo takes the same slot back: nextSlot returns to 2 and the element is drawn again.
    plan::redo(s.ctx.canvas(), s.ctx.plan);
    EXPECT_GT(s.lit(), 0) << int(e.kind);
    EXPECT_EQ(s.ctx.plan.nextSlot, 2);
  }
}

TEST(Undo, OfAnEraseLineDrawsTheErasedLineBack) {
  test::Screen s;
  s.add(plan::kind::kEraseLine, 10, 100, 200, 100, 1);
  // The screen starts blank with no replay, so any lit pixel comes from undo drawing the erased
  // line back, thick because the record's style is 1.
  plan::undo(s.ctx.canvas(), s.ctx.plan);
  EXPECT_EQ(s.platform.display.screen.at(100, 101), kDrawFore);  // thick, in the drawing colour
  EXPECT_EQ(s.ctx.plan.nextSlot, 1);
}

// An element of a kind the program does not draw cannot be painted off: the
// key is refused, and the element is taken off all the same.
TEST(Undo, OfAKindWithoutADrawingIsRefusedAndStillTakesItOff) {
  test::Screen s;
  s.add(200, 10, 10, 60, 60);
  // Undo returns false for the unknown kind 200, yet the checks below show the slot is freed and
  // undoHeld set.
  EXPECT_FALSE(plan::undo(s.ctx.canvas(), s.ctx.plan));
  EXPECT_EQ(s.ctx.plan.nextSlot, 1);
  EXPECT_TRUE(s.ctx.plan.undoHeld);
  EXPECT_FALSE(plan::undo(s.ctx.canvas(), s.ctx.plan));  // nothing left to take off
}

TEST(Undo, OfAClearedAreaOrAWallReplaysThePlan) {
  for (uint8_t kind : {plan::kind::kClearedArea, plan::kind::kWallStraight}) {
    Screen s;
    s.add(kind, 10, 10, 60, 60);
    gfx::putPixel(s.ctx.g(), 300, 300, 5);  // not in the plan: a replay wipes it
    plan::undo(s.ctx.canvas(), s.ctx.plan);
    EXPECT_EQ(s.ctx.plan.nextSlot, 1) << int(kind);
    // Only the kind byte is rewritten to the end marker; x2 still holds 60.
    EXPECT_EQ(s.ctx.plan.slot(1).kind, plan::kind::kEndMarker) << int(kind);
    EXPECT_EQ(+s.ctx.plan.slot(1).x2, 60) << int(kind);  // the other bytes stay
    EXPECT_EQ(s.platform.display.screen.at(300, 300), 0) << int(kind);
    EXPECT_TRUE(s.ctx.plan.undoHeld);
  }
}

}  // namespace
}  // namespace kavo
