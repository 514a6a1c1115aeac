// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figure library: the scripts' extents in every orientation, the size
// rule, sizes read from the element, the state a script leaves, printing,
// undo, and golden sheets of every figure.
#include "2_plan/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "2_plan/renderer.h"
#include "2_plan/undo.h"
#include "screen_fixture.h"
#include "test_support.h"

namespace kavo {
namespace {

using plan::drawFigure;
using plan::Ink;
using plan::PlanElement;

constexpr int kAnchorX = 320, kAnchorY = 235;

struct Box {
  int x1, x2, y1, y2;  // relative to the anchor, inclusive
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "x " << b.x1 << ".." << b.x2 << ", y " << b.y1 << ".." << b.y2;
}

// The box of every pixel that is not background, relative to the anchor,
// above `height` (the status bar).
Box litBox(const gfx::Surface& s, int ax, int ay, int height = 470) {
  Box b{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.at(x, y) != 0) {
        b.x1 = std::min(b.x1, x - ax), b.x2 = std::max(b.x2, x - ax);
        b.y1 = std::min(b.y1, y - ay), b.y2 = std::max(b.y2, y - ay);
      }
  return b;
}

Box drawnBox(int figure, int variant, double size = 1.0, uint8_t scale = 1) {
  test::Screen s;
  s.ctx.units.scaleFactor = scale;
  drawFigure(s.ctx.canvas(), kAnchorX, kAnchorY, figure, variant, size, Ink::screen());
  return litBox(s.platform.display.screen, kAnchorX, kAnchorY);
}

// What each script covers at size 1.0 and scale 1, as it reads (before any
// turn: the refrigerator's own first orientation is already turned).
constexpr Box kScriptExtent[plan::kFigureCount] = {
    {-34, 34, -16, 16}, {-24, 24, -15, 15}, {-37, 37, -25, 25}, {-18, 18, -15, 15}, {-22, 22, -11, 11},
    {-15, 15, -10, 13}, {-18, 18, -12, 12}, {-30, 30, -15, 15}, {-18, 18, -18, 18}, {-16, 15, -12, 12},
    {-10, 10, -8, 8},   {-28, 28, -13, 15}, {-27, 24, -15, 17}, {-16, 16, -8, 11},  {-41, 41, -43, 43},
    {-32, 32, -40, 40}, {-28, 28, -40, 40}, {-22, 22, -39, 39}, {-16, 16, -11, 11}, {-15, 15, -11, 11},
    {-16, 16, -14, 16},
};

// T applied to a box: a half turn, or a reflection about a diagonal.
Box turned(const Box& b, int variant) {
  switch (variant) {
    case 2: return {-b.y2, -b.y1, -b.x2, -b.x1};
    case 3: return {-b.x2, -b.x1, -b.y2, -b.y1};
    case 4: return {b.y1, b.y2, b.x1, b.x2};
    default: return b;
  }
}

TEST(Figures, EveryScriptCoversItsExtentInEveryOrientation) {
  constexpr int kRefrigeratorTransform[5] = {3, 4, 1, 2, 3};
  for (int f = 0; f < plan::kFigureCount; ++f)
    for (int v = 0; v <= 4; ++v) {
      const int t = f == 20 ? kRefrigeratorTransform[v] : v;
      EXPECT_EQ(drawnBox(f, v), turned(kScriptExtent[f], t)) << plan::kFigureNames[f] << " variant " << v;
    }
}

TEST(Figures, SizesAndScalesRoundEachStepOnItsOwn) {
  struct Case {
    const char* what;
    int figure, variant;
    double size;
    uint8_t scale;
    Box box;
  };
  const Case cases[] = {
      // 34 by 16 pixels, but for the left arm's foot: 3-unit steps of 1 pixel
      // leave it one pixel further out than the back.
      {"sofa at scale 2", 0, 1, 1.0, 2, {-18, 17, -8, 8}},
      // -37 x 0.5 = -18.5 goes to -19, and the table's right end is reached
      // step by step from there: -19 + 36 + 1.
      {"dining set at 0.5", 2, 1, 0.5, 1, {-19, 18, -13, 12}},
      {"coffee table turned: radii exchanged", 4, 2, 1.0, 1, {-11, 11, -22, 22}},
      {"coffee table reflected the other way", 4, 4, 1.0, 1, {-11, 11, -22, 22}},
      {"king size at 2.0", 14, 1, 2.0, 1, {-82, 82, -86, 86}},
      {"refrigerator, element variant 1", 20, 1, 1.0, 1, {-14, 16, -16, 16}},
      {"refrigerator, element variant 2 reads as written", 20, 2, 1.0, 1, {-16, 16, -14, 16}},
      {"a damaged scale of 0 draws as scale 1", 6, 1, 1.0, 0, {-18, 18, -12, 12}},
  };
  for (const Case& c : cases) EXPECT_EQ(drawnBox(c.figure, c.variant, c.size, c.scale), c.box) << c.what;
}

TEST(Figures, ScaledLengthsRoundHalvesAwayFromZeroThenTruncate) {
  struct Case {
    int units;
    double size;
    int scale, pixels;
  };
  const Case cases[] = {
      {5, 0.5, 1, 3}, {-5, 0.5, 1, -3},   {6, 0.1, 1, 1},       {3, 0.1, 1, 0}, {-3, 0.1, 1, 0},
      {3, 1.0, 2, 1}, {-3, 1.0, 2, -1},   {68, 1.0, 2, 34},     {5, 0.7, 1, 4}, {-5, 0.7, 1, -4},
      {7, 1.5, 2, 5}, {84, 10.0, 29, 28}, {5, 0.3 + 0.4, 1, 4},  // a size that came out of steps of 0.1
  };
  for (const Case& c : cases)
    EXPECT_EQ(plan::scaledFigureLength(c.units, c.size, c.scale), c.pixels)
        << c.units << " x " << c.size << " / " << c.scale;
}

TEST(Figures, SizeTextsAreReadAndNormalisedForDrawing) {
  struct Case {
    const char* text;
    double read, drawn;
  };
  const Case cases[] = {
      {"", 0, 1.0},       {"0", 0, 1.0},    {"sofa", 0, 1.0},    {"1.5x", 0, 1.0}, {"0.05", 0.05, 0.1},
      {"12.5", 12.5, 10}, {"11.0", 11, 10}, {"  2.5", 2.5, 2.5}, {"-3", -3, 0.1},  {"+.5", 0.5, 0.5},
      {"1e1", 10, 10},    {"nan", 0, 1.0},  {"inf", 0, 1.0},     {"1.", 1, 1},     {"1e999", 0, 1.0},
  };
  for (const Case& c : cases) {
    PlanElement e = plan::makeElement(plan::figureKind(0, 1), 0, 0, 0, 0, 0);
    plan::setText(e, c.text);
    EXPECT_DOUBLE_EQ(plan::figureSizeOf(e), c.read) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(plan::drawnFigureSize(plan::figureSizeOf(e)), c.drawn) << '"' << c.text << '"';
  }
}

TEST(Figures, SizesAreWrittenWithOneRoundedDecimal) {
  EXPECT_EQ(plan::figureSizeText(1.0), "1.0");
  EXPECT_EQ(plan::figureSizeText(0.1), "0.1");
  EXPECT_EQ(plan::figureSizeText(10.0), "10.0");
  EXPECT_EQ(plan::figureSizeText(1.0 - 0.1 - 0.1 - 0.1), "0.7");
  EXPECT_EQ(plan::figureSizeText(0.75), "0.8");
  EXPECT_EQ(plan::figureSizeText(0.25), "0.3");
}

TEST(Figures, ElementsOfAnySizeTextDrawAtTheNormalisedSize) {
  for (const char* text : {"", "0", "abc", "1.0"}) {
    test::Screen s;
    plan::setText(s.add(plan::figureKind(3, 1), kAnchorX, kAnchorY, 0, 0), text);
    screen::replayPlan(s.ctx);
    EXPECT_EQ(litBox(s.platform.display.screen, kAnchorX, kAnchorY), drawnBox(3, 1)) << text;
  }
}

TEST(Figures, OutsideTheLibraryNothingIsDrawn) {
  for (auto [figure, variant] : {std::pair{-1, 1}, {21, 1}, {200, 1}, {3, 5}, {3, -1}}) {
    test::Screen s;
    drawFigure(s.ctx.canvas(), kAnchorX, kAnchorY, figure, variant, 1.0, Ink::screen());
    EXPECT_EQ(s.lit(), 0) << figure << " variant " << variant;
  }
}

// The TV's screen bulges out of the side the arc faces: through 0 degrees
// at variant 4, around 178 at variant 2. Its knobs stay 2 by 1.
TEST(Figures, ArcsAndKnobsFollowTheOrientation) {
  test::Screen four;
  drawFigure(four.ctx.canvas(), kAnchorX, kAnchorY, 5, 4, 1.0, Ink::screen());
  const gfx::Surface& d4 = four.platform.display.screen;
  EXPECT_NE(d4.at(kAnchorX + 13, kAnchorY), 0);  // the arc's middle, 34 right of its centre at -21
  EXPECT_EQ(d4.at(kAnchorX - 55, kAnchorY), 0);

  test::Screen two;
  drawFigure(two.ctx.canvas(), kAnchorX, kAnchorY, 5, 2, 1.0, Ink::screen());
  const gfx::Surface& d2 = two.platform.display.screen;
  EXPECT_NE(d2.at(kAnchorX - 13, kAnchorY), 0);
  // A knob at (5, 10): 2 across, 1 down, as at variant 1.
  EXPECT_NE(d2.at(kAnchorX + 7, kAnchorY + 10), 0);
  EXPECT_EQ(d2.at(kAnchorX + 5, kAnchorY + 12), 0);
}

// What a script leaves current: the bath sink the drawing colour, the desk
// a thin solid line, the beds an empty fill in colour 0.
TEST(Figures, ScriptsLeaveTheirSettingsBehind) {
  test::Screen s;
  gfx::Graphics& g = s.ctx.g();
  g.colour = 13;
  drawFigure(s.ctx.canvas(), kAnchorX, kAnchorY, 10, 1, 1.0, Ink::screen());
  EXPECT_EQ(g.colour, s.ctx.config.drawFore);
  EXPECT_EQ(s.platform.display.screen.at(kAnchorX + 10, kAnchorY), 13);  // drawn in the colour current before

  g.colour = 13;
  g.line = {gfx::kSolidLine, gfx::kThickWidth};
  drawFigure(s.ctx.canvas(), kAnchorX, kAnchorY, 12, 1, 1.0, Ink::screen());
  EXPECT_EQ(g.colour, 13);  // the remembered colour
  EXPECT_EQ(g.line.style, gfx::kSolidLine);
  EXPECT_EQ(g.line.thickness, gfx::kNormalWidth);

  drawFigure(s.ctx.canvas(), kAnchorX, kAnchorY, 16, 1, 1.0, Ink::screen());
  EXPECT_EQ(g.fill.style, gfx::kEmptyFill);
  EXPECT_EQ(g.fill.colour, 0);
}

// The desk wipes the outline behind the chair, and the posts of a bed wipe
// the lines beneath them.
TEST(Figures, LaterStrokesWipeEarlierOnes) {
  test::Screen desk;
  drawFigure(desk.ctx.canvas(), kAnchorX, kAnchorY, 12, 1, 1.0, Ink::screen());
  const gfx::Surface& d = desk.platform.display.screen;
  EXPECT_EQ(d.at(kAnchorX - 24, kAnchorY - 5), 0);  // the desk's left edge, behind the chair
  EXPECT_NE(d.at(kAnchorX - 24, kAnchorY + 8), 0);  // and below it
  test::Screen bed;
  drawFigure(bed.ctx.canvas(), kAnchorX, kAnchorY, 14, 1, 1.0, Ink::screen());
  EXPECT_EQ(bed.platform.display.screen.at(kAnchorX - 37, kAnchorY - 39), 0);  // inside the head post
  EXPECT_NE(bed.platform.display.screen.at(kAnchorX - 37, kAnchorY), 0);
}

// On a page every offset and radius is mapped, except the shower's two small
// circles and the TV's knobs, which keep their size in printer pixels.
TEST(Figures, PrintedThroughThePageTransform) {
  test::Screen s;
  s.add(plan::figureKind(6, 1), 100, 100, 0, 0);  // wood stove
  s.add(plan::figureKind(8, 1), 300, 100, 0, 0);  // shower
  s.add(plan::figureKind(5, 1), 500, 100, 0, 0);  // TV
  gfx::Surface page(1600, 600);
  gfx::attach(s.ctx.g(), page);
  s.ctx.g().colour = 1;
  s.ctx.units.printMode = true;
  s.ctx.units.printScaleX = 2.5;
  s.ctx.units.printScaleY = 3.0;
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  // The stove's top edge from (250 - 45, 300 - 36), 90 long; its ring of radius 15.
  EXPECT_NE(page.at(205, 264), 0);
  EXPECT_NE(page.at(295, 264), 0);
  EXPECT_EQ(page.at(296, 264), 0);
  EXPECT_NE(page.at(265, 291), 0);
  // A shower circle at (750 - 3 - 18, 300 - 42), each step rounded on its
  // own; radius 2, not 5.
  EXPECT_NE(page.at(731, 258), 0);
  EXPECT_EQ(page.at(734, 258), 0);
  // A TV knob at (1250 - 25, 300 - 15), radii 2 and 1, not 5 and 3.
  EXPECT_NE(page.at(1227, 285), 0);
  EXPECT_EQ(page.at(1230, 285), 0);
}

// Undo paints a figure off in colour 0 through the same drawing path; alone
// on the screen nothing of its outline is left. (The inside of a filled knob
// keeps the fill colour: filling is not drawing in a colour.)
TEST(Figures, UndoPaintsEveryFigureOff) {
  for (int kind = plan::kind::kFirstFigure; kind <= plan::kind::kLastFigure; ++kind) {
    test::Screen s;
    plan::setText(s.add(static_cast<uint8_t>(kind), kAnchorX, kAnchorY, 0, 0), "1.3");
    screen::replayPlan(s.ctx);
    const int drawn = s.lit();
    plan::undo(s.ctx.canvas(), s.ctx.plan);
    int left = 0;
    for (int y = 0; y < 470; ++y)
      for (int x = 0; x < 640; ++x) left += s.platform.display.screen.at(x, y) == s.ctx.config.drawFore;
    EXPECT_GT(drawn, 20) << kind;
    EXPECT_EQ(left, 0) << kind;
    EXPECT_EQ(s.ctx.plan.nextSlot, 1);
    plan::redo(s.ctx.canvas(), s.ctx.plan);
    EXPECT_EQ(s.lit(), drawn) << kind;
  }
}

// Every figure in its five variants (rows), seven figures across, three
// bands; a grey cross marks each anchor.
platform::Frame figureSheet(double size, int cell) {
  test::Screen s;
  gfx::Surface sheet(7 * cell, 15 * cell);
  gfx::Graphics& g = s.ctx.g();
  gfx::attach(g, sheet);
  for (int f = 0; f < plan::kFigureCount; ++f)
    for (int v = 0; v <= 4; ++v) {
      const int left = (f % 7) * cell, top = ((f / 7) * 5 + v) * cell;
      const int x = left + cell / 2, y = top + cell / 2;
      g.colour = 8;
      gfx::rectangle(g, left, top, left + cell - 1, top + cell - 1);
      gfx::line(g, x - 2, y, x + 2, y);
      gfx::line(g, x, y - 2, x, y + 2);
      g.colour = 15;
      drawFigure(s.ctx.canvas(), x, y, f, v, size, Ink::in(15));
    }
  return platform::frameOf(sheet);
}

TEST(Figures, GoldenSheets) {
  EXPECT_EQ(test::compareWithGolden(figureSheet(0.5, 50), "figures_size_0.5"), "");
  EXPECT_EQ(test::compareWithGolden(figureSheet(1.0, 96), "figures_size_1.0"), "");
  EXPECT_EQ(test::compareWithGolden(figureSheet(2.0, 180), "figures_size_2.0"), "");
}

}  // namespace
}  // namespace kavo
