// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Area calculation: shaded, labelled rectangles and the running total in the
// status bar; nothing is added to the plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"
#include "script_helpers.h"
#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using test::times;

using test::Session;

constexpr int kDrawFore = 1, kShade = 11;

int count(const gfx::Surface& d, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += d.at(x, y) == colour;
  return n;
}

std::vector<uint8_t> odometerBox(const gfx::Surface& d) {
  std::vector<uint8_t> box;
  for (int y = 472; y <= 479; ++y)
    for (int x = 0; x <= 250; ++x) box.push_back(d.at(x, y));
  return box;
}

// The odometer box showing `total`.
std::vector<uint8_t> totalShown(bool metric, double total) {
  test::Screen s;
  s.ctx.config.measureSystem = metric ? ui::kMetric : ui::kUsa;
  screen::showAreaTotal(s.ctx, total);
  return odometerBox(s.platform.display.screen);
}

TEST(AreaTotal, Texts) {
  test::Screen s;
  EXPECT_EQ(screen::areaTotalText(s.ctx, 120), " Total calculated Sq Ft.  120.00");
  s.ctx.config.measureSystem = ui::kMetric;
  EXPECT_EQ(screen::areaTotalText(s.ctx, 20.004), " Total calculated Sq meter   20.00");
}

// 120 by 144 pixels from the cursor's start: 10 by 12 feet.
const std::string kRoom = "[ Enter " + times(10, "6") + times(12, "2") + "Enter ";

TEST(AreaCommand, ARectangleIsShadedLabelledAndCounted) {
  Session s(kRoom);
  s.run();
  const gfx::Surface& d = s.platform.display.screen;
  EXPECT_EQ(odometerBox(d), totalShown(false, 120));
  // Shaded inside its border, up to the cursor's corner at (439, 383).
  EXPECT_GT(count(d, 320, 240, 438, 382, kShade), 1000);
  EXPECT_EQ(s.pixel(400, 239), kShade);
  EXPECT_EQ(count(d, 0, 0, 639, 238, kShade) + count(d, 0, 384, 639, 469, kShade), 0);
  EXPECT_EQ(count(d, 0, 0, 318, 469, kShade) + count(d, 440, 0, 639, 469, kShade), 0);
  // "120.0" above the centre (379, 311) and "Sq Ft" below it.
  EXPECT_GT(count(d, 359, 303, 399, 310, kDrawFore), 15);
  EXPECT_GT(count(d, 364, 312, 394, 319, kDrawFore), 15);
  EXPECT_EQ(s.elements(), 0);
  EXPECT_FALSE(s.ctx.plan.planModified);
  EXPECT_EQ(s.ctx.draw.anchorPoint.x, 319);
  EXPECT_EQ(s.ctx.draw.anchorPoint.y, 239);
}

TEST(AreaCommand, EscRemovesTheShadingAndKeepsTheTotal) {
  Session s(kRoom + "Esc");
  s.run();
  const gfx::Surface& d = s.platform.display.screen;
  EXPECT_EQ(count(d, 0, 0, 639, 469, kShade), 0);
  EXPECT_EQ(count(d, 359, 303, 399, 319, kDrawFore), 0);
  EXPECT_EQ(odometerBox(d), totalShown(false, 120));
  // At the second corner Esc clears the box.
  Session t(kRoom + "Enter 6 Esc");
  t.run();
  EXPECT_EQ(count(t.platform.display.screen, 0, 472, 250, 479, 0), 251 * 8);
  EXPECT_EQ(count(t.platform.display.screen, 0, 0, 639, 469, kShade), 0);
}

TEST(AreaCommand, RectanglesAddUp) {
  struct Case {
    std::string prefix, script;
    bool metric;
    double total;
  };
  const Case cases[] = {
      {std::string(test::kToANewPlan), kRoom + "6 Enter 6 2 Enter", false, 121},  // and one square foot
      {std::string(test::kToANewPlan), "[ Enter Enter", false, 0},                // one pixel
      {std::string(test::kToANewPlan), "[ Enter 6 6 Enter", false, 0},            // a line
      {"Esc 1 + Enter ", "[ Enter 6 2 Enter", false, 4},                          // at scale 2
      // Metric: 160 by 200 pixels, 4 by 5 metres.
      {"Esc 4 2 1 1 Enter ", "[ Enter " + times(20, "6") + times(25, "2") + "Enter", true, 20},
  };
  for (const Case& c : cases) {
    test::InTempDir dir;  // the Metric case saves the setting
    Session s(c.prefix, c.script);
    s.run();
    ASSERT_EQ(s.ctx.metric(), c.metric) << c.script;
    EXPECT_EQ(odometerBox(s.platform.display.screen), totalShown(c.metric, c.total)) << c.script;
    EXPECT_EQ(count(s.platform.display.screen, 0, 0, 639, 469, kShade) > 0, c.total > 0) << c.script;
  }
}

TEST(AreaCommand, MetricLabelsSayMetres) {
  test::InTempDir dir;
  Session s("Esc 4 2 1 1 Enter ", "[ Enter " + times(20, "6") + times(25, "2") + "Enter");
  s.run();
  const gfx::Surface& d = s.platform.display.screen;
  // Centre (399, 339): "20.0" above, "Sq Meters" below, wider than "Sq Ft".
  EXPECT_GT(count(d, 385, 331, 413, 338, kDrawFore), 10);
  EXPECT_GT(count(d, 372, 340, 382, 347, kDrawFore), 3);
  EXPECT_GT(count(d, 416, 340, 426, 347, kDrawFore), 3);
}

// A dotted border would let the hatching out; the shading stays inside.
TEST(AreaCommand, ShadingStaysInsideWithADottedLineType) {
  Session s("Space Space [ Enter 6 6 2 2 Enter");
  s.run();
  const gfx::Surface& d = s.platform.display.screen;
  EXPECT_GT(count(d, 319, 239, 343, 263, kShade), 50);
  EXPECT_EQ(count(d, 0, 0, 639, 469, kShade), count(d, 319, 239, 343, 263, kShade));
  EXPECT_EQ(s.ctx.draw.lineType, 2);
}

TEST(AreaCommand, CursorKeys) {
  struct Case {
    const char* script;
    int x, y;
  };
  const Case cases[] = {
      {"[ Home PgUp End PgDn Esc", 319, 239},  // not taken here
      {"[ Up Left h k Esc", 317, 237},         // the arrows, and their letters
      {"[ 6 * Esc", 319, 234},                 // centring at the first corner
      {"[ Enter 6 * Esc", 331, 239},           // but not at the second
      {"[ Enter + 6 Esc", 337, 239},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
    EXPECT_EQ(s.beeps(), 0) << c.script;
  }
}

TEST(AreaCommand, PromptsFollowPromptsOn) {
  for (bool on : {true, false}) {
    Session s(on ? "[ Enter 6" : "Ctrl+Backspace [ Enter 6");
    s.run();
    const int prompt = count(s.platform.display.screen, 0, 15, 639, 110, s.ctx.config.promptColour);
    EXPECT_EQ(prompt > 500, on);
  }
}

}  // namespace
}  // namespace kavo
