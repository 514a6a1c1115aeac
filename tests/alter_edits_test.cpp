// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the alter-plan functions do to the element table: mirroring and
// moving the whole plan, group and element edits, picking, resizing, and
// purging, on plans holding every kind and on damaged ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "5_commands/plan_edits.h"
#include "alter_plans.h"
#include "records.h"
#include "screen_fixture.h"
#include "session.h"

namespace kavo {
namespace {

using plan::PlanElement;
using plan::PlanState;
using test::record;
using test::sameRecord;
namespace kind = plan::kind;

// Compares nextSlot and then every slot from the header through kLastSlot, past the end marker
// too, and names the first slot that differs.
testing::AssertionResult sameTable(const PlanState& a, const PlanState& b) {
  if (a.nextSlot != b.nextSlot)
    return testing::AssertionFailure() << "NextSlot " << a.nextSlot << " and " << b.nextSlot;
  for (int i = 0; i <= plan::kLastSlot; ++i)
    if (auto r = sameRecord(a.slot(i), b.slot(i)); !r) return r << " in slot " << i;
  return testing::AssertionSuccess();
}

// The mixed plan as a plan file loads it.
PlanState loadedMixedPlan() {
  // The plan file is written and read inside the temporary directory dir holds.
  test::InTempDir dir;
  test::writePlanFile("MIXED", test::mixedPlan());
  PlanState p;
  plan::initElementStore(p, 1);
  files::LoadDamage damage;
  std::string refusal;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(files::readPlanFile("MIXED.PLN", p, damage, refusal)) << refusal;
  EXPECT_TRUE(damage.describe().empty());
  return p;
}

TEST(Reverse, TwiceGivesBackEveryRecordOfEveryKind) {
  const PlanState original = loadedMixedPlan();
  // The mixed plan fills slots 1 to 138.
  ASSERT_EQ(original.nextSlot, 139);
  // Each direction is checked twice: one reversal must change the table, and a second must restore
  // every slot.
  for (const bool horizontally : {true, false}) {
    PlanState p = original;
    auto reverse = [&] {
      horizontally ? alter::reverseHorizontally(p, true) : alter::reverseVertically(p, true);
    };
    reverse();
    EXPECT_FALSE(sameTable(p, original));
    reverse();
    EXPECT_TRUE(sameTable(p, original)) << (horizontally ? "horizontally" : "vertically");
  }
  // A cleared area comes back with its corners in order.
  PlanState p = test::planOf({record(kind::kClearedArea, 200, 300, 100, 50)});
  // Stored as 200,300 to 100,50, the area comes back after two horizontal reversals with its left
  // x first, 100 before 200, and after two vertical ones with its top y first, 50 before 300.
  alter::reverseHorizontally(p, true);
  alter::reverseHorizontally(p, true);
  EXPECT_TRUE(sameRecord(p.slot(1), record(kind::kClearedArea, 100, 300, 200, 50)));
  alter::reverseVertically(p, true);
  alter::reverseVertically(p, true);
  EXPECT_TRUE(sameRecord(p.slot(1), record(kind::kClearedArea, 100, 50, 200, 300)));
}

TEST(Reverse, MirrorsEachKindAsItIsDrawn) {
  struct Case {
    const char* name;
    bool horizontally;
    PlanElement before, after;
  };
  // Horizontal mirroring maps x to 639 - x and vertical maps y to 469 - y, so 10 becomes 629 and
  // 20 becomes 449. Arc angles a..b become 180-b..180-a across, where 270..360 gives 180..270 once
  // wrapped, and 360-b..360-a up and down, so 200..300 gives 60..160. A text or cleared area keeps
  // its smaller x or y first.
  const Case cases[] = {
      {"line", true, record(kind::kLine, 10, 20, 30, 40), record(kind::kLine, 629, 20, 609, 40)},
      {"line", false, record(kind::kLine, 10, 20, 30, 40), record(kind::kLine, 10, 449, 30, 429)},
      {"oval keeps its radii", true, record(kind::kOval, 100, 50, 30, 20),
       record(kind::kOval, 539, 50, 30, 20)},
      {"arc 0..90", true, record(kind::kArc, 100, 50, 0, 90, "9"), record(kind::kArc, 539, 50, 90, 180, "9")},
      {"arc 90..180", true, record(kind::kArc, 100, 50, 90, 180, "9"),
       record(kind::kArc, 539, 50, 0, 90, "9")},
      {"arc 200..300", false, record(kind::kArc, 100, 50, 200, 300, "9"),
       record(kind::kArc, 100, 419, 60, 160, "9")},
      {"arc 270..360", true, record(kind::kArc, 0, 0, 270, 360, "9"),
       record(kind::kArc, 639, 0, 180, 270, "9")},
      {"text keeps its left end", true, record(kind::kText, 100, 50, 180, 54, "Hall"),
       record(kind::kText, 459, 50, 539, 54, "Hall")},
      {"text", false, record(kind::kText, 100, 50, 180, 54, "Hall"),
       record(kind::kText, 100, 419, 180, 415, "Hall")},
      {"cleared area", true, record(kind::kClearedArea, 100, 50, 200, 90),
       record(kind::kClearedArea, 439, 50, 539, 90)},
      {"cleared area", false, record(kind::kClearedArea, 100, 50, 200, 90),
       record(kind::kClearedArea, 100, 379, 200, 419)},
      {"figure variant 1 turns half", true, record(plan::figureKind(7, 1), 100, 50, 0, 0, "1.0"),
       record(plan::figureKind(7, 3), 539, 50, 0, 0, "1.0")},
      {"figure variant 2 stays", true, record(plan::figureKind(7, 2), 100, 50, 0, 0, "1.0"),
       record(plan::figureKind(7, 2), 539, 50, 0, 0, "1.0")},
      {"figure variant 0 stays", true, record(plan::figureKind(3, 0), 100, 50, 0, 0, "1.0"),
       record(plan::figureKind(3, 0), 539, 50, 0, 0, "1.0")},
      {"figure variant 2 flips", false, record(plan::figureKind(7, 2), 100, 50, 0, 0, "1.0"),
       record(plan::figureKind(7, 4), 100, 419, 0, 0, "1.0")},
      {"figure variant 3 stays", false, record(plan::figureKind(7, 3), 100, 50, 0, 0, "1.0"),
       record(plan::figureKind(7, 3), 100, 419, 0, 0, "1.0")},
      {"door 5", true, record(kind::kDoor, 100, 50, 130, 50, "5"),
       record(kind::kDoor, 539, 50, 509, 50, "6")},
      {"door 5", false, record(kind::kDoor, 100, 50, 130, 50, "5"),
       record(kind::kDoor, 100, 419, 130, 419, "7")},
      {"door 9 stays", true, record(kind::kDoor, 100, 50, 130, 50, "9"),
       record(kind::kDoor, 539, 50, 509, 50, "9")},
      {"wall corner", true, record(250, 10, 20, 30, 20, "4"), record(253, 629, 20, 609, 20, "4")},
      {"wall corner", false, record(250, 10, 20, 30, 20, "4"), record(251, 10, 449, 30, 449, "4")},
      {"straight wall", true, record(kind::kWallStraight, 10, 20, 30, 20, "4"),
       record(kind::kWallStraight, 629, 20, 609, 20, "4")},
  };
  for (const Case& c : cases) {
    PlanState p = test::planOf({c.before});
    // Corner swapping is on in every case here.
    c.horizontally ? alter::reverseHorizontally(p, true) : alter::reverseVertically(p, true);
    EXPECT_TRUE(sameRecord(p.slot(1), c.after))
        << c.name << (c.horizontally ? ", horizontally" : ", vertically");
  }
}

TEST(Reverse, DoorsAndWallCornersPairUp) {
  // Door codes pair 1-3, 2-4, 5-6 and 7-8 across, and 1-2, 3-4, 5-7 and 6-8 up and down; index 0
  // is unused.
  const int across[9] = {0, 3, 4, 1, 2, 6, 5, 8, 7}, upDown[9] = {0, 2, 1, 4, 3, 7, 8, 5, 6};
  for (int code = 1; code <= 8; ++code) {
    PlanState p = test::planOf({record(kind::kDoor, 1, 1, 2, 2, std::to_string(code))});
    alter::reverseHorizontally(p, true);
    EXPECT_EQ(plan::textAsInt(p.slot(1)), across[code]) << code;
    // The second horizontal reversal must undo the first before the vertical one is checked from
    // the original code.
    alter::reverseHorizontally(p, true);
    alter::reverseVertically(p, true);
    EXPECT_EQ(plan::textAsInt(p.slot(1)), upDown[code]) << code;
  }
  // Corner kinds 246 to 253 pair 246-247, 248-249, 250-253 and 251-252 across, and 246-248,
  // 247-249, 250-251 and 252-253 up and down.
  const int cornerAcross[] = {247, 246, 249, 248, 253, 252, 251, 250};
  const int cornerUpDown[] = {248, 249, 246, 247, 251, 250, 253, 252};
  for (int k = 246; k <= 253; ++k) {
    PlanState h = test::planOf({record(static_cast<uint8_t>(k), 1, 1, 2, 2, "4")});
    PlanState v = h;
    alter::reverseHorizontally(h, true);
    alter::reverseVertically(v, true);
    EXPECT_EQ(h.slot(1).kind, cornerAcross[k - 246]) << k;
    EXPECT_EQ(v.slot(1).kind, cornerUpDown[k - 246]) << k;
  }
}

// With corner swapping off, every wall kind becomes kWallStart with its ends exchanged. Across,
// 10,20 to 30,40 becomes 609,40 to 629,20, and then up and down it becomes 629,449 to 609,429.
TEST(Reverse, WithoutCornerSwapEveryWallStartsAfreshTheOtherWayRound) {
  for (int k = kind::kWallStart; k <= kind::kLastWallCorner; ++k) {
    PlanState p = test::planOf({record(static_cast<uint8_t>(k), 10, 20, 30, 40, "4")});
    alter::reverseHorizontally(p, false);
    EXPECT_TRUE(sameRecord(p.slot(1), record(kind::kWallStart, 609, 40, 629, 20, "4"))) << k;
    alter::reverseVertically(p, false);
    EXPECT_TRUE(sameRecord(p.slot(1), record(kind::kWallStart, 629, 449, 609, 429, "4"))) << k;
  }
}

TEST(Reverse, WarnsOfWallSystemsOnlyForNeighbouringSegments) {
  const PlanElement wall = record(kind::kWallStart, 10, 20, 30, 20, "4");
  const PlanElement line = record(kind::kLine, 0, 0, 5, 5);
  struct Case {
    std::vector<PlanElement> elements;
    bool warned;
  };
  // In these cases a warning comes only where two wall records stand next to each other in the
  // table; walls kept apart by lines, or a single wall, bring none.
  const Case cases[] = {
      {{}, false},
      {{wall}, false},
      {{wall, line, wall, line, wall}, false},
      {{line, wall, record(251, 30, 20, 30, 40, "4")}, true},  // a chain
      {{wall, wall}, true},                                    // two walls of one segment each
  };
  for (const Case& c : cases) EXPECT_EQ(alter::hasWallSystems(test::planOf(c.elements)), c.warned);
}

TEST(MovePlan, ByAnOffsetAndBackGivesThePlanBack) {
  const PlanState original = loadedMixedPlan();
  PlanState p = original;
  // Slot 1's line, 100,100 to 200,150 before, moves by 37 and -12, and slot 6's oval moves only
  // its centre from 200,300.
  alter::shiftPlan(p, 37, -12);
  EXPECT_TRUE(sameRecord(p.slot(1), record(kind::kLine, 137, 88, 237, 138)));
  EXPECT_TRUE(sameRecord(p.slot(6), record(kind::kOval, 237, 288, 40, 25, {}, 2)));  // radii stay
  alter::shiftPlan(p, -37, 12);
  EXPECT_TRUE(sameTable(p, original));
}

TEST(MovePlan, TheExtentTakesInWhatEachKindCovers) {
  struct Case {
    const char* name;
    std::vector<PlanElement> elements;
    alter::Box extent;
  };
  // An empty plan yields the inverted box 640,472 to 0,0, so the first element sets every side. A
  // figure of size 1.0 reaches 50 pixels around its anchor and can go above y = 0. A wall's text
  // of 6 widens its box by 6 on each side, and a dimension's text adds 10 above a horizontal one
  // or left of a vertical one.
  const Case cases[] = {
      {"nothing", {}, {640, 472, 0, 0}},
      {"a figure 40 pixels from the top",
       {record(plan::figureKind(2, 1), 300, 40, 0, 0, "1.0")},
       {250, -10, 350, 90}},
      {"an arc's radius", {record(kind::kArc, 300, 200, 0, 90, "30")}, {270, 170, 330, 230}},
      {"an oval's radii", {record(kind::kOval, 300, 200, 30, 20)}, {270, 180, 330, 220}},
      {"a wall's spacing", {record(kind::kWallStart, 100, 200, 300, 200, "6")}, {94, 194, 306, 206}},
      {"a horizontal dimension's text", {record(kind::kDimension, 100, 200, 300, 210)}, {100, 190, 300, 210}},
      {"a vertical dimension's text", {record(kind::kDimension, 100, 200, 110, 300)}, {90, 200, 110, 300}},
      {"a text", {record(kind::kText, 100, 200, 160, 204, "Hall")}, {100, 190, 160, 210}},
      {"lines and rectangles",
       {record(kind::kLine, 300, 20, 50, 400), record(kind::kRectangle, 10, 30, 20, 40)},
       {10, 20, 300, 400}},
  };
  for (const Case& c : cases) {
    // Each side is compared on its own so a failure names the side and the case.
    const alter::Box b = alter::planExtent(test::planOf(c.elements));
    EXPECT_EQ(b.left, c.extent.left) << c.name;
    EXPECT_EQ(b.top, c.extent.top) << c.name;
    EXPECT_EQ(b.right, c.extent.right) << c.name;
    EXPECT_EQ(b.bottom, c.extent.bottom) << c.name;
  }
}

TEST(GroupEdit, SelectsByBothPointsExceptTextsAndOnePointKinds) {
  const PlanState p = test::planOf({
      record(kind::kLine, 110, 110, 190, 190),                  // 1: inside
      record(kind::kWallStart, 110, 110, 250, 110, "4"),        // 2: one end outside
      record(plan::figureKind(14, 1), 195, 195, 0, 0, "10.0"),  // 3: anchor inside, the bed far beyond
      record(kind::kText, 150, 150, 400, 154, "Long text"),     // 4: by its left end
      record(kind::kText, 90, 150, 180, 154, "Left"),           // 5: its left end outside
      record(kind::kOval, 100, 200, 150, 150),                  // 6: centre on the border
      record(kind::kRectangle, 100, 100, 200, 201),             // 7: a corner one pixel out
  });
  // With the box 100,100 to 200,200, both ends must lie inside, and the border counts as inside. A
  // figure is judged by its anchor alone and a text by its left end alone, so 4 is in and 5 is
  // out. The oval is taken by its centre, and the rectangle's 201 leaves it out.
  EXPECT_EQ(alter::elementsInside(p, {100, 100, 200, 200}), (std::vector<int>{1, 3, 4, 6}));
}

TEST(GroupEdit, CopiesAppendInPlanOrderAndDeletesKeepTheRest) {
  const std::vector<PlanElement> three = {record(kind::kLine, 1, 2, 3, 4), record(kind::kOval, 50, 60, 7, 8),
                                          record(kind::kRectangle, 10, 20, 30, 40)};
  PlanState p = test::planOf(three);
  const std::vector<int> group = {1, 2, 3};
  // Copies move by 5 and -1 and land after the last element in the order of the group.
  ASSERT_TRUE(alter::copyGroup(p, group, 5, -1));
  EXPECT_EQ(p.nextSlot, 7);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameRecord(p.slot(1 + i), three[i]));
  EXPECT_TRUE(sameRecord(p.slot(4), record(kind::kLine, 6, 1, 8, 3)));
  EXPECT_TRUE(sameRecord(p.slot(5), record(kind::kOval, 55, 59, 7, 8)));
  EXPECT_TRUE(sameRecord(p.slot(6), record(kind::kRectangle, 15, 19, 35, 39)));

  // Deleting slots 2, 4 and 6 closes the gaps: the rectangle moves to slot 2, the copied oval to
  // slot 3, and the end marker follows at slot 4.
  alter::deleteGroup(p, std::vector<int>{2, 4, 6});
  EXPECT_EQ(p.nextSlot, 4);
  EXPECT_TRUE(sameRecord(p.slot(1), three[0]));
  EXPECT_TRUE(sameRecord(p.slot(2), three[2]));
  EXPECT_EQ(p.slot(4).kind, kind::kEndMarker);
  alter::deleteGroup(p, std::vector<int>{1, 2, 3});
  EXPECT_EQ(p.nextSlot, 1);
  EXPECT_EQ(p.slot(1).kind, kind::kEndMarker);

  // A copy that does not fit whole is not made at all.
  PlanState full = test::planOf(std::vector<PlanElement>(plan::kMaxElements - 1, three[0]));
  const PlanState before = full;
  EXPECT_FALSE(alter::copyGroup(full, group, 1, 1));
  EXPECT_TRUE(sameTable(full, before));
  EXPECT_TRUE(alter::copyGroup(full, std::vector<int>{2}, 1, 1));
  EXPECT_EQ(full.nextSlot, plan::kMaxNextSlot);
}

TEST(ElementStore, RemovingASlotMovesTheLaterOnesDown) {
  const std::vector<PlanElement> three = {record(kind::kLine, 1, 2, 3, 4), record(kind::kOval, 50, 60, 7, 8),
                                          record(kind::kRectangle, 10, 20, 30, 40)};
  PlanState p = test::planOf(three);
  // Removing slot 1 shifts the oval and rectangle down by one and pulls nextSlot back to 3.
  EXPECT_TRUE(plan::removeSlot(p, 1));
  EXPECT_EQ(p.nextSlot, 3);
  EXPECT_TRUE(sameRecord(p.slot(1), three[1]));
  EXPECT_TRUE(sameRecord(p.slot(2), three[2]));
  EXPECT_EQ(p.slot(3).kind, kind::kEndMarker);
  // Neither the end marker's slot nor the header in slot 0 can be removed, and a refusal leaves
  // nextSlot alone.
  EXPECT_FALSE(plan::removeSlot(p, 3));  // the end marker
  EXPECT_FALSE(plan::removeSlot(p, 0));  // the header
  EXPECT_EQ(p.nextSlot, 3);
}

TEST(ElementEdit, PointOnSegmentNeedsAPixelOfTheComputedLine) {
  struct Case {
    int x1, y1, x2, y2, px, py;
    bool on;
  };
  // On the horizontal segment 100 to 200 only its own pixels count, so 99 and 201 are off. On the
  // slope from 100,100 to 200,150, x = 150 is on only at y = 125. A segment of zero length holds
  // no point, while an end point counts in either direction.
  const Case cases[] = {
      {100, 100, 200, 100, 150, 100, true},  {100, 100, 200, 100, 150, 101, false},
      {100, 100, 200, 100, 201, 100, false}, {100, 100, 200, 100, 99, 100, false},
      {100, 100, 200, 150, 150, 125, true},  {100, 100, 200, 150, 150, 126, false},
      {100, 100, 100, 100, 100, 100, false},  // shorter than a pixel
      {200, 150, 100, 100, 100, 100, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(alter::pointOnSegment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.on)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " at " << c.px << "," << c.py;
}

// Lines and outlines are picked on their drawn pixels. A text is picked inside the box its string
// covers from the anchor, and a figure within 20 pixels of its anchor in both x and y. Ovals, arcs
// and doors are picked near their centre or hinge, not on the outline. A wall is picked inside the
// box its two ends span, so a horizontal wall's box has no height.
TEST(ElementEdit, PicksEachKindWhereItIsDrawn) {
  test::Screen s;
  struct Case {
    const char* name;
    PlanElement e;
    Point cursor;
    bool hit;
  };
  const Case cases[] = {
      {"line, on it", record(kind::kLine, 100, 100, 200, 100), {150, 100}, true},
      {"line, a pixel off", record(kind::kLine, 100, 100, 200, 100), {150, 101}, false},
      {"rectangle, on its outline", record(kind::kRectangle, 100, 100, 200, 150), {200, 120}, true},
      {"rectangle, inside", record(kind::kRectangle, 100, 100, 200, 150), {150, 120}, false},
      {"double rectangle, on its outline",
       record(kind::kDoubleRectangle, 100, 100, 200, 150, "4"),
       {150, 150},
       true},
      {"text, inside its box", record(kind::kText, 100, 100, 0, 0, "Kitchen"), {120, 102}, true},
      {"text, right of it", record(kind::kText, 100, 100, 0, 0, "Kitchen"), {180, 100}, false},
      {"text, above it", record(kind::kText, 100, 100, 0, 0, "Kitchen"), {120, 95}, false},
      {"figure, 20 off both ways", record(plan::figureKind(3, 1), 100, 100, 0, 0, "1.0"), {120, 80}, true},
      {"figure, 21 off", record(plan::figureKind(3, 1), 100, 100, 0, 0, "1.0"), {121, 100}, false},
      {"oval, near its centre", record(kind::kOval, 100, 100, 60, 60), {90, 110}, true},
      {"oval, on its outline", record(kind::kOval, 100, 100, 60, 60), {160, 100}, false},
      {"arc, near its centre", record(kind::kArc, 100, 100, 0, 90, "50"), {100, 80}, true},
      {"door, near its hinge", record(kind::kDoor, 100, 100, 136, 100, "5"), {115, 115}, true},
      {"wall, inside the box of its ends",
       record(kind::kWallStart, 100, 100, 200, 150, "4"),
       {150, 120},
       true},
      {"horizontal wall, beside its line",
       record(kind::kWallStart, 100, 100, 200, 100, "4"),
       {150, 102},
       false},
      {"cleared area, inside", record(kind::kClearedArea, 100, 100, 200, 150), {150, 120}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(alter::hits(s.ctx, c.e, c.cursor), c.hit) << c.name;
}

TEST(ElementEdit, ResizesFromTheReference) {
  struct Case {
    const char* name;
    PlanElement reference;
    double factor;
    PlanElement after;
  };
  const Case cases[] = {
      {"a line grows 5 pixels at each end", record(kind::kLine, 100, 100, 200, 100), 1.1,
       record(kind::kLine, 95, 100, 205, 100)},
      {"and shrinks", record(kind::kLine, 100, 100, 200, 100), 0.9, record(kind::kLine, 105, 100, 195, 100)},
      {"a figure of 10.0 stores 11.0", record(plan::figureKind(2, 1), 100, 100, 0, 0, "10.0"), 1.1,
       record(plan::figureKind(2, 1), 100, 100, 0, 0, "11.0")},
      {"and then 12.1", record(plan::figureKind(2, 1), 100, 100, 0, 0, "10.0"), 1.1 * 1.1,
       record(plan::figureKind(2, 1), 100, 100, 0, 0, "12.1")},
      {"a figure with no size counts as 1.0", record(plan::figureKind(2, 1), 100, 100, 0, 0, ""), 0.9,
       record(plan::figureKind(2, 1), 100, 100, 0, 0, "0.9")},
      {"an oval's radii", record(kind::kOval, 100, 100, 30, 21), 1.1, record(kind::kOval, 100, 100, 33, 23)},
      {"an arc's radius", record(kind::kArc, 100, 100, 0, 90, "45"), 1.1,
       record(kind::kArc, 100, 100, 0, 90, "50")},
      {"a text keeps its size", record(kind::kText, 100, 100, 150, 104, "Hall"), 1.1,
       record(kind::kText, 100, 100, 150, 104, "Hall")},
      {"a door about its middle", record(kind::kDoor, 100, 100, 140, 100, "5"), 1.5,
       record(kind::kDoor, 90, 100, 150, 100, "5")},
      {"not past the left edge", record(kind::kLine, 2, 100, 200, 100), 1.1,
       record(kind::kLine, 2, 100, 200, 100)},
      {"not past the bottom edge", record(kind::kLine, 100, 100, 100, 470), 1.1,
       record(kind::kLine, 100, 100, 100, 470)},
      {"nor the other way round", record(kind::kLine, 630, 100, 500, 100), 1.2,
       record(kind::kLine, 630, 100, 500, 100)},
      {"a radius stays one a plan holds", record(kind::kOval, 100, 100, 300, 300), 1e6,
       record(kind::kOval, 100, 100, 300, 300)},
      {"a figure keeps a size it can show", record(plan::figureKind(2, 1), 100, 100, 0, 0, "1.0"), 0.04,
       record(plan::figureKind(2, 1), 100, 100, 0, 0, "1.0")},
      {"an endless factor changes nothing", record(kind::kLine, 100, 100, 200, 100), HUGE_VAL,
       record(kind::kLine, 100, 100, 200, 100)},
  };
  // The record is passed as both the element and the reference it is resized from.
  for (const Case& c : cases)
    EXPECT_TRUE(sameRecord(alter::resized(c.reference, c.reference, c.factor), c.after)) << c.name;
}

TEST(ElementEdit, DragsOnlyAsFarAsTheEdges) {
  struct Case {
    const char* name;
    PlanElement e;
    Point from, to;
    PlanElement after;
  };
  // The drag is to minus from, checked for each axis on its own. A line at x = 12 moved left by 12
  // would reach x = 0, so x stays while y still moves. A drag that would bring x to 639 or y to
  // 472 is refused too. An arc moves only its centre, and an oval keeps its radii.
  const Case cases[] = {
      {"right and down",
       record(kind::kLine, 100, 100, 200, 150),
       {300, 200},
       {312, 212},
       record(kind::kLine, 112, 112, 212, 162)},
      {"not left past x = 0",
       record(kind::kLine, 12, 100, 200, 150),
       {300, 200},
       {288, 188},
       record(kind::kLine, 12, 88, 200, 138)},
      {"left while there is room",
       record(kind::kLine, 13, 100, 200, 150),
       {300, 200},
       {288, 200},
       record(kind::kLine, 1, 100, 188, 150)},
      {"not right past x = 639",
       record(kind::kLine, 100, 100, 627, 150),
       {300, 200},
       {312, 200},
       record(kind::kLine, 100, 100, 627, 150)},
      {"not down past y = 472",
       record(kind::kLine, 100, 100, 200, 460),
       {300, 200},
       {300, 212},
       record(kind::kLine, 100, 100, 200, 460)},
      {"an arc by its centre alone",
       record(kind::kArc, 100, 100, 0, 90, "40"),
       {300, 200},
       {288, 200},
       record(kind::kArc, 88, 100, 0, 90, "40")},
      {"an oval keeps its radii",
       record(kind::kOval, 100, 100, 60, 40),
       {300, 200},
       {312, 188},
       record(kind::kOval, 112, 88, 60, 40)},
  };
  for (const Case& c : cases) {
    PlanElement e = c.e, reference = c.e;
    alter::dragElement(e, reference, c.from, c.to);
    EXPECT_TRUE(sameRecord(e, c.after)) << c.name;
    // The reference must follow the element so a later drag starts where this one ended.
    EXPECT_TRUE(sameRecord(reference, c.after)) << c.name;
  }
  // Resized and then moved, an oval keeps its new radii.
  PlanElement oval = record(kind::kOval, 100, 100, 30, 20), reference = oval;
  // Here reference still holds the radii 30 and 20, yet the drag keeps the resized 60 and 40.
  oval = alter::resized(oval, reference, 2.0);
  alter::dragElement(oval, reference, {300, 200}, {312, 200});
  EXPECT_TRUE(sameRecord(oval, record(kind::kOval, 112, 100, 60, 40)));
}

TEST(ViewPurge, CategoriesNameEveryKind) {
  struct Case {
    int kind;
    const char* name;
  };
  // Kinds outside every category, such as 9, 40 and 155, give an empty name, and each expected
  // string is compared exactly, spaces and brackets included.
  const Case cases[] = {{0, "[Line]"},
                        {1, "[Line Erase]"},
                        {6, "[Deletion]"},
                        {8, "[Dimension]"},
                        {9, ""},
                        {50, "[Figure]"},
                        {154, "[Figure]"},
                        {155, ""},
                        {241, "[Arc]"},
                        {242, " [Door]"},
                        {243, "[Wall]"},
                        {253, "[Wall]"},
                        {254, "Dbl Ellipse]"},
                        {255, "[Dbl Rect]"},
                        {40, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(alter::categoryName(alter::elementCategory(static_cast<uint8_t>(c.kind))), c.name) << c.kind;
}

// Damaged records of any kind, coordinates and text: every function keeps
// the table sound, and the sanitizers see every sum.
TEST(AlterPlan, DamagedPlansStaySound) {
  // A fixed seed rebuilds the same 40 plans on every run, so a failure repeats.
  std::mt19937 random(11);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  // Empty, out-of-range, overflowing, not-a-number and trailing-junk texts feed the number parsing
  // of each kind that reads its text.
  const char* texts[] = {"", "4", "-32768", "99999999999", "1e308", "nan", "-7", "10.0", "  5x"};
  test::Screen s;
  for (int round = 0; round < 40; ++round) {
    std::vector<PlanElement> elements;
    const int n = any(0, 60);
    for (int i = 0; i < n; ++i) {
      const int k = any(0, 255);
      // kEndMarker is replaced by 0 so no random record ends the table early.
      elements.push_back(record(static_cast<uint8_t>(k == kind::kEndMarker ? 0 : k), any(-32768, 32767),
                                any(-32768, 32767), any(-32768, 32767), any(-32768, 32767),
                                texts[any(0, 8)]));
    }
    PlanState p = test::planOf(elements);
    // round % 2 and round % 3 switch corner swapping on and off in two different patterns across
    // the rounds.
    alter::reverseHorizontally(p, round % 2);
    alter::reverseVertically(p, round % 3);
    alter::planExtent(p);
    alter::shiftPlan(p, any(-700, 700), any(-700, 700));
    std::vector<int> group =
        alter::elementsInside(p, {any(-100, 300), any(-100, 300), any(300, 700), any(300, 700)});
    alter::moveGroup(p, group, any(-700, 700), any(-700, 700));
    alter::copyGroup(p, group, any(-700, 700), any(-700, 700));
    // Only live slots are picked, resized and dragged; the table's size can change after the copy
    // above.
    for (int i = 1; i < p.nextSlot; ++i) {
      PlanElement& e = p.slot(i);
      alter::hits(s.ctx, e, {static_cast<int16_t>(any(0, 639)), static_cast<int16_t>(any(0, 469))});
      PlanElement reference = e;
      // A factor of 1e300 drives every size and coordinate through the refusal of overflowing
      // results.
      e = alter::resized(e, reference, any(0, 1) ? 1e300 : 0.9);
      alter::dragElement(e, reference, {300, 200},
                         {static_cast<int16_t>(any(0, 639)), static_cast<int16_t>(any(0, 469))});
    }
    alter::deleteGroup(p, group);
    // Whatever the edits did, nextSlot stays from 1 to kMaxNextSlot and the end marker sits in it.
    EXPECT_GE(p.nextSlot, 1);
    EXPECT_LE(p.nextSlot, plan::kMaxNextSlot);
    EXPECT_EQ(p.slot(p.nextSlot).kind, kind::kEndMarker);
  }
}

}  // namespace
}  // namespace kavo
