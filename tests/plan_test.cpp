// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element record, the element table and its growth, units and the
// status-bar texts.
#include <gtest/gtest.h>

#include <cstring>

#include "1_platform/backend_headless.h"
#include "2_plan/element.h"
#include "2_plan/store.h"
#include "2_plan/units.h"
#include "3_screen/status_bar.h"

namespace kavo {
namespace {

using plan::PlanElement;
using plan::PlanState;

// The bytes show the layout: kind at 0; x1, y1, x2, y2 as little-endian 16-bit values at 1 to 8
// (y1 = -2 is FE FF); the text's length at 9 and its characters from 10; the style at 81 and 82.
TEST(PlanElement, IsTheExact83ByteLayout) {
  PlanElement e;
  e.kind = 0xF3;
  e.x1 = 0x0102;
  e.y1 = -2;
  e.x2 = 0x0304;
  e.y2 = 0x7FFF;
  plan::setText(e, "12");
  e.style = 0xA1B2;
  uint8_t bytes[83];
  std::memcpy(bytes, &e, 83);
  EXPECT_EQ(bytes[0], 0xF3);
  EXPECT_EQ(bytes[1], 0x02);
  EXPECT_EQ(bytes[2], 0x01);
  EXPECT_EQ(bytes[3], 0xFE);
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(bytes[5], 0x04);
  EXPECT_EQ(bytes[8], 0x7F);
  EXPECT_EQ(bytes[9], 2);  // the text's length byte
  EXPECT_EQ(bytes[10], '1');
  EXPECT_EQ(bytes[11], '2');
  EXPECT_EQ(bytes[81], 0xB2);
  EXPECT_EQ(bytes[82], 0xA1);
  EXPECT_EQ(plan::textAsInt(e), 12);
  // Bytes 10 to 80 hold at most 71 characters, so a 100-character text is cut to 71.
  plan::setText(e, std::string(100, 'x'));
  EXPECT_EQ(e.textLength, 71);
}

// True only when every slot from `from` to `to` inclusive is allocated and an end marker; an empty
// range, from > to, gives true.
bool allEndMarkers(const PlanState& p, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (!p.allocated[i] || p.slot(i).kind != plan::kind::kEndMarker) return false;
  return true;
}

// x tags each element, so a test can tell which append filled a slot.
bool appendLine(PlanState& p, int x) {
  return plan::appendElement(p, plan::makeElement(plan::kind::kLine, x, 0, 0, 0, 0));
}

TEST(ElementStore, StartsWithOneBatchOfEndMarkers) {
  PlanState p;
  plan::initElementStore(p, 3);
  EXPECT_EQ(p.nextSlot, 1);
  EXPECT_EQ(p.slotCount, 51);
  EXPECT_EQ(p.header().kind, 13);
  EXPECT_TRUE(allEndMarkers(p, 1, 51));
  EXPECT_FALSE(p.allocated[52]);
}

// 48 appends leave the table at 51 slots; the 49th, into slot 49, adds a batch of 50 end markers,
// up to slot 101.
TEST(ElementStore, GrowsByBatchesAheadOfTheEnd) {
  PlanState p;
  plan::initElementStore(p, 1);
  for (int i = 1; i <= 48; ++i) appendLine(p, i);
  EXPECT_EQ(p.slotCount, 51);
  appendLine(p, 49);
  EXPECT_EQ(p.nextSlot, 50);
  EXPECT_EQ(p.slotCount, 101);
  EXPECT_TRUE(allEndMarkers(p, 50, 101));
}

// Slot 1001 is where a save writes its end record, so an element there would
// be lost: the table keeps 1000 elements and refuses more, replacing nothing.
TEST(ElementStore, AFullTableRefusesTheNextElement) {
  // The last batch stops at slot 1002, and the refused append changes neither nextSlot nor any
  // slot.
  PlanState p;
  plan::initElementStore(p, 1);
  for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(appendLine(p, i));
  EXPECT_EQ(p.nextSlot, 1001);
  EXPECT_EQ(p.slotCount, 1002);
  EXPECT_FALSE(plan::hasRoom(p));
  EXPECT_FALSE(appendLine(p, 5000));
  EXPECT_EQ(p.nextSlot, 1001);
  EXPECT_EQ(+p.slot(1000).x1, 1000);
  EXPECT_EQ(p.slot(1001).kind, plan::kind::kEndMarker);
  EXPECT_EQ(p.slot(1002).kind, plan::kind::kEndMarker);
}

// Clearing must release every slot past 51 up to kLastSlot and zero replayEnd, not just rewind
// nextSlot.
TEST(ElementStore, ClearPlanLeavesTheStartState) {
  PlanState p;
  plan::initElementStore(p, 1);
  for (int i = 1; i <= 300; ++i) appendLine(p, i);
  p.replayEnd = 301;
  plan::clearPlan(p, 2);
  EXPECT_EQ(p.nextSlot, 1);
  EXPECT_EQ(p.slotCount, 51);
  EXPECT_EQ(p.replayEnd, 0);
  EXPECT_EQ(p.header().kind, 12);
  EXPECT_TRUE(allEndMarkers(p, 1, 51));
  for (int i = 52; i <= plan::kLastSlot; ++i) ASSERT_FALSE(p.allocated[i]) << i;
}

// In print mode a coordinate is scaled and rounded half away from zero: 3 × 2.5 = 7.5 gives 8, -3
// gives -8, and 100 × 3.0 gives 300.
TEST(Units, PageTransform) {
  plan::Units u;
  u.printScaleX = 2.5;
  u.printScaleY = 3.0;
  for (int16_t x : {-7, 0, 3, 639}) EXPECT_EQ(plan::toPageX(u, x), x);  // not printing
  u.printMode = true;
  EXPECT_EQ(plan::toPageX(u, 3), 8);  // 7.5 rounds away from zero
  EXPECT_EQ(plan::toPageX(u, -3), -8);
  EXPECT_EQ(plan::toPageY(u, 100), 300);
}

// Even at a Y scale of 40 the printed M stays within a pixel of twice its screen height, and at
// most 24 pixels wide.
TEST(Units, PrintedTextIsAtMostTwiceItsScreenHeight) {
  gfx::Surface page(2000, 2000);
  gfx::Graphics g;
  gfx::attach(g, page);
  g.text = {gfx::kSmallFont, gfx::kHorizDir, 4, gfx::kLeftText, gfx::kVCentreText};
  const int screenHeight = gfx::textHeight(g, "M");
  plan::Units u;
  u.printMode = true;
  u.printScaleX = 4.0;
  u.printScaleY = 40.0;
  plan::setPrintTextSize(u, g);
  EXPECT_NEAR(gfx::textHeight(g, "M"), 2 * screenHeight, 1);
  EXPECT_LE(gfx::textWidth(g, "M"), 4 * 6);
}

struct TextFixture {
  // Members are built in declaration order, so the backend exists before the platform takes it,
  // and the platform before the context.
  TextFixture() : backend(""), platform(backend), ctx(platform) {}
  platform::HeadlessBackend backend;
  platform::Platform platform;
  Context ctx;
};

TEST(StatusTexts, LengthAngleAndOdometers) {
  struct Case {
    uint8_t system, scale;
    int x2, y2;
    const char* lengthAngle;
    const char* odometers;
  };
  // From the anchor (100, 100).
  const Case cases[] = {
      {ui::kUsa, 1, 124, 106, "2' 1''     346.0 degrees", "2 ft  0 in  Vert 0 ft  6 in      "},
      {ui::kMetric, 1, 124, 106, "625 mm     346.0 degrees", "600 mm   Vert 150 mm"},
      {ui::kUsa, 1, 100, 100, "0' 0''     0.0 degrees", "0 ft  0 in  Vert 0 ft  0 in      "},
      {ui::kMetric, 1, 100, 100, "0 mm     0.0 degrees", "0 mm   Vert 0 mm"},
      {ui::kUsa, 1, 100, 40, "5' 0''     90.0 degrees", "0 ft  0 in  Vert 5 ft  0 in      "},
      {ui::kUsa, 1, 100, 160, "5' 0''     270.0 degrees", "0 ft  0 in  Vert 5 ft  0 in      "},
      {ui::kUsa, 1, 40, 100, "5' 0''     180.0 degrees", "5 ft  0 in  Vert 0 ft  0 in      "},
      {ui::kUsa, 1, 112, 100, "1' 0''     0.0 degrees", "1 ft  0 in  Vert 0 ft  0 in      "},
      {ui::kMetric, 1, 112, 100, "300 mm     0.0 degrees", "300 mm   Vert 0 mm"},
      {ui::kMetric, 29, 740, 100, "464000 mm     0.0 degrees", "464000 mm   Vert 0 mm"},
  };
  // From (100, 100) to (124, 106): at scale 1 a pixel is an inch or 25 mm, so 24 across and 6 down
  // give 2 ft 0 in and 600 mm. The length √612 ≈ 24.7 shows as 2' 1'' or 625 mm, and as y grows
  // downward the angle is 360 − 14.0 = 346.0. Scale 29 multiplies: 640 × 25 × 29 = 464000 mm.
  for (const Case& c : cases) {
    TextFixture f;
    f.ctx.config.measureSystem = c.system;
    f.ctx.units.scaleFactor = c.scale;
    EXPECT_EQ(screen::lengthAngleText(f.ctx, 100, 100, +c.x2, +c.y2), c.lengthAngle);
    EXPECT_EQ(
        screen::odometerText(f.ctx, {100, 100}, {static_cast<int16_t>(+c.x2), static_cast<int16_t>(+c.y2)}),
        c.odometers);
  }
}

TEST(StatusTexts, Speed) {
  struct Case {
    uint8_t system, scale;
    int speed;
    const char* text;
  };
  const Case cases[] = {
      {ui::kUsa, 1, 0, "1 in"},      {ui::kUsa, 1, 5, " 0.5 ft"},       {ui::kUsa, 1, 11, " 1.0 ft"},
      {ui::kMetric, 1, 3, "100 mm"}, {ui::kMetric, 29, 59, "43500 mm"}, {ui::kUsa, 29, 59, "145.0 ft"},
  };
  // The step shown is cursorSpeed plus one pixel: 0 gives 1 in, 5 gives 6 in = 0.5 ft, 3 gives 4 ×
  // 25 = 100 mm, and 59 at scale 29 gives 60 × 25 × 29 = 43500 mm.
  for (const Case& c : cases) {
    TextFixture f;
    f.ctx.config.measureSystem = c.system;
    f.ctx.units.scaleFactor = c.scale;
    f.ctx.draw.cursorSpeed = static_cast<int16_t>(c.speed);
    EXPECT_EQ(screen::speedText(f.ctx), c.text);
  }
}

}  // namespace
}  // namespace kavo
