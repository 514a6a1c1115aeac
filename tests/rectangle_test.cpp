// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles: Alt+R and what its ending key makes, and the double-walled and
// framing rectangles drawn on the screen and on a page.
#include "5_commands/rectangle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2_plan/rectangles.h"
#include "2_plan/renderer.h"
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
constexpr int kX = 319, kY = 239, kStep = 12;

// ---------------------------------------------------------------------------
// The command

TEST(RectangleCommand, TheEndingKeyDecidesWhatIsMade) {
  struct Case {
    const char* ending;
    uint8_t kind;
    const char* text;
  };
  const Case cases[] = {
      {"R", 3, ""},
      {"Enter", 3, ""},
      {"Ins", 3, ""},  // the code of R
      {"f", 7, "16"},
      {"F", 7, "24"},  // typed with Shift
      {"Shift+f", 7, "24"},
      {"= Enter", 255, "4"},
      {"F3 Enter", 255, "4"},  // the code of =
      {"= 2 2 Enter", 255, "6"},
      {"= 2 2 Esc", 255, "4"},  // Esc in the chooser keeps the spacing, and still makes the wall
  };
  for (const Case& c : cases) {
    Session s(std::string("Alt+R Enter 6 6 3 ") + c.ending);
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.ending;
    EXPECT_TRUE(sameRecord(s.element(1), record(c.kind, kX, kY, kX + 3 * kStep, kY + kStep, c.text)))
        << c.ending;
    EXPECT_TRUE(s.ctx.plan.planModified) << c.ending;
    EXPECT_EQ(s.beeps(), 0) << c.ending;
  }
}

TEST(RectangleCommand, CornersAreStoredAsEnteredWithTheLineTypeAtTheEnd) {
  Session s("Alt+R 6 6 Enter 7 7 7 Space Space R");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_TRUE(sameRecord(s.element(1), record(3, kX + 24, kY, kX - 12, kY - 36, "", 2)));
  EXPECT_EQ(s.ctx.draw.anchorPoint.x, kX + 24);  // the first corner
  EXPECT_EQ(s.ctx.draw.anchorPoint.y, kY);
}

// With Caps Lock on, f arrives as F without Shift: Shift alone chooses 24.
class CapsLockBackend : public platform::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  bool waitForKey(const platform::Display& d, std::deque<platform::KeyByte>& keys, int timeout_ms) override {
    const size_t before = keys.size();
    const bool got = HeadlessBackend::waitForKey(d, keys, timeout_ms);
    for (size_t i = before; i < keys.size(); ++i)
      if (keys[i].code == 'f') keys[i].code = 'F', keys[i].mods.capsLock = true;
    return got;
  }
};

TEST(RectangleCommand, CapsLockAloneGivesSixteenOnCentre) {
  CapsLockBackend backend(std::string(test::kToANewPlan) + "Alt+R Enter 6 f");
  platform::Platform platform(backend);
  Context ctx(platform);
  runProgram(ctx);
  ASSERT_EQ(ctx.plan.nextSlot, 2);
  EXPECT_EQ(plan::textOf(ctx.plan.slot(1)), "16");
}

TEST(RectangleCommand, EscCancelsInEitherCorner) {
  struct Case {
    const char* script;
    Point anchor;
  };
  const Case cases[] = {
      {"Alt+R 6 Esc", {kX - kStep, kY}},  // where the command began
      {"Alt+R 6 Enter 2 Esc", {kX, kY}},  // the first corner
  };
  for (const Case& c : cases) {
    Session s(std::string("Enter 4 ") + c.script + " F5");
    s.run();
    EXPECT_EQ(s.elements(), 0) << c.script;
    EXPECT_FALSE(s.ctx.plan.planModified) << c.script;
    EXPECT_TRUE(s.ctx.draw.linePending) << c.script;  // the line started before is still pending
    EXPECT_EQ(s.ctx.draw.anchorPoint.x, c.anchor.x) << c.script;
    EXPECT_EQ(s.ctx.draw.anchorPoint.y, c.anchor.y) << c.script;
    // The replay took the marker and the rubber band away.
    for (int y = 200; y < 280; ++y)
      for (int x = 280; x < 360; ++x)
        if (std::abs(x - s.ctx.draw.cursorPos.x) > 6 || std::abs(y - s.ctx.draw.cursorPos.y) > 6) {
          ASSERT_EQ(s.pixel(x, y), 0) << c.script << " at " << x << ", " << y;
        }
  }
}

TEST(RectangleCommand, PromptsFollowPromptsOn) {
  struct Case {
    const char* script;
    bool shown;
  };
  const Case cases[] = {
      {"Alt+R", true},
      {"Alt+R Enter", true},
      {"Ctrl+Backspace Alt+R", false},
      {"Ctrl+Backspace Alt+R Enter", false},
      {"Alt+R Enter R", false},  // erased by the replay
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(test::promptPixels(s.platform.display.screen) > 100, c.shown) << c.script;
  }
}

// While the second corner moves, only the newest band is on the screen,
// dotted, with the dotted 6-pixel marker box at the first corner.
TEST(RectangleCommand, TheRubberBandFollowsTheCursor) {
  Session s("F5 Alt+R Enter 6 6 6 2 2 2");
  s.run();
  const int right = kX + 36, bottom = kY + 36;
  int onBottom = 0;
  for (int x = kX + 8; x < right - 8; ++x) onBottom += s.pixel(x, bottom) == kDrawFore;
  EXPECT_GT(onBottom, 5);
  EXPECT_LT(onBottom, right - kX - 16);                                                    // dotted
  for (int x = kX + 8; x < right - 8; ++x) EXPECT_EQ(s.pixel(x, bottom - kStep), 0) << x;  // an older band
  EXPECT_EQ(s.pixel(kX + 6, kY + 4), kDrawFore);  // the marker's right side
  EXPECT_EQ(s.pixel(kX + 6, kY + 3), 0);
  // The odometers measure from the first corner: 3 ft across, 3 ft down.
  EXPECT_EQ(screen::odometerText(s.ctx, s.ctx.draw.anchorPoint, s.ctx.draw.cursorPos),
            "3 ft  0 in  Vert 3 ft  0 in      ");
}

TEST(RectangleCommand, OnlyTheEndingKeysEndTheSecondCorner) {
  Session s("Alt+R Enter 6 x Tab F1 Del 2 R");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(+s.element(1).y2, kY + kStep);
  EXPECT_EQ(s.beeps(), 0);  // nothing is refused
}

// A framing rectangle on a plan drawn at scale 8: studs 2 pixels apart would
// merge, so only the outline and the end stud are drawn.
TEST(RectangleCommand, FramingAtScaleEightHasOnlyTheEndStud) {
  Session s("Esc 1 + + + + + + + Enter ", "F5 Alt+R Enter 6 6 6 2 2 f 7 7 7 7");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(s.ctx.units.scaleFactor, 8);
  const int middle = kY + kStep, right = kX + 3 * kStep;
  std::vector<int> lit;
  for (int x = kX; x <= right; ++x)
    if (s.pixel(x, middle) == kDrawFore) lit.push_back(x);
  EXPECT_EQ(lit, (std::vector<int>{kX, right - 1, right}));
}

// ---------------------------------------------------------------------------
// The primitives

// The columns lit on row `y` between x1 and x2 of `surface`.
std::vector<int> litColumns(const gfx::Surface& surface, int y, int x1, int x2) {
  std::vector<int> lit;
  for (int x = x1; x <= x2; ++x)
    if (surface.at(x, y) != 0) lit.push_back(x);
  return lit;
}

TEST(Framing, StudsStepBySpacingAndScale) {
  struct Case {
    const char* name;
    int scale;
    const char* spacing;
    int x1, x2;
    std::vector<int> lit;
  };
  const std::vector<Case> cases = {
      {"16 at scale 1", 1, "16", 100, 150, {100, 102, 116, 118, 132, 134, 148, 150}},
      {"24 at scale 1", 1, "24", 100, 150, {100, 102, 124, 126, 148, 150}},
      {"anything else is 16", 1, "20", 100, 150, {100, 102, 116, 118, 132, 134, 148, 150}},
      {"the spacing read as a byte", 1, "280", 150, 100, {100, 102, 124, 126, 148, 150}},
      {"16 at scale 2", 2, "16", 100, 120, {100, 101, 108, 109, 116, 117, 119, 120}},
      {"24 at scale 8", 8, "24", 100, 112, {100, 101, 103, 104, 106, 107, 109, 110, 111, 112}},
      {"16 at scale 8", 8, "16", 100, 112, {100, 111, 112}},
  };
  for (const Case& c : cases) {
    test::Screen s;
    plan::setHeaderScaleFactor(s.ctx.plan, static_cast<uint8_t>(c.scale));
    plan::setText(s.add(plan::kind::kFraming, c.x1, 100, c.x2, 110), c.spacing);
    screen::replayPlan(s.ctx);
    EXPECT_EQ(litColumns(s.platform.display.screen, 105, 90, 160), c.lit) << c.name;
  }
}

TEST(Framing, StudsRunAcrossTheLongerSide) {
  test::Screen s;
  plan::setText(s.add(plan::kind::kFraming, 100, 100, 140, 140), "16");  // a square: vertical studs
  plan::setText(s.add(plan::kind::kFraming, 300, 150, 310, 100), "16");  // taller than wide: horizontal
  screen::replayPlan(s.ctx);
  EXPECT_EQ(litColumns(s.platform.display.screen, 120, 90, 150),
            (std::vector<int>{100, 102, 116, 118, 132, 134, 138, 140}));
  std::vector<int> rows;
  for (int y = 90; y <= 160; ++y)
    if (s.platform.display.screen.at(305, y) != 0) rows.push_back(y);
  EXPECT_EQ(rows, (std::vector<int>{100, 102, 116, 118, 132, 134, 148, 150}));
}

TEST(DoubleRectangle, TheInnerRectangleIsInsetWhicheverCornerCameFirst) {
  for (auto [x1, y1, x2, y2] :
       {std::array{100, 100, 160, 140}, std::array{160, 140, 100, 100}, std::array{160, 100, 100, 140}}) {
    test::Screen s;
    plan::setText(s.add(plan::kind::kDoubleRectangle, x1, y1, x2, y2), "6");
    screen::replayPlan(s.ctx);
    const gfx::Surface& d = s.platform.display.screen;
    EXPECT_EQ(litColumns(d, 120, 90, 170), (std::vector<int>{100, 106, 154, 160})) << x1 << ", " << y1;
    std::vector<int> rows;
    for (int y = 90; y <= 150; ++y)
      if (d.at(130, y) != 0) rows.push_back(y);
    EXPECT_EQ(rows, (std::vector<int>{100, 106, 134, 140})) << x1 << ", " << y1;
  }
}

// Sizes are worked out in drawing-area pixels; only the corners are scaled.
TEST(Rectangles, PrintOntoAPageThroughTheTransform) {
  test::Screen s;
  plan::setText(s.add(plan::kind::kFraming, 100, 100, 150, 110), "24");
  plan::setText(s.add(plan::kind::kDoubleRectangle, 100, 200, 160, 240), "6");
  gfx::Surface page(500, 600);
  gfx::attach(s.ctx.g(), page);
  s.ctx.units = {1, true, 2.5, 2.0};
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  // Studs at 100 and 124 (to 102 and 126) and the end stud 148 to 150.
  EXPECT_EQ(litColumns(page, 210, 240, 390), (std::vector<int>{250, 255, 310, 315, 370, 375}));
  EXPECT_EQ(litColumns(page, 440, 240, 410), (std::vector<int>{250, 265, 385, 400}));
  EXPECT_EQ(page.at(300, 412), 1);  // the inner top at 206 x 2
  EXPECT_EQ(page.at(300, 411), 0);
}

}  // namespace
}  // namespace kavo
