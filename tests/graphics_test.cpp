// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-exact checks of the graphics surface on small surfaces.
#include "1_platform/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace kavo::gfx {
namespace {

struct Canvas {
  explicit Canvas(int w = 40, int h = 30) : surface(w, h) { attach(g, surface); }
  Surface surface;
  Graphics g;

  std::string row(int y, int x1, int x2) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += surface.at(x, y) ? '#' : '.';
    return s;
  }
  int count() const {
    int n = 0;
    for (uint8_t p : surface.pixels) n += p != 0;
    return n;
  }
};

struct Shape {
  const char* name;
  std::function<void(Graphics&)> draw;
};

std::vector<Shape> shapes() {
  auto thick = [](Graphics& g) { g.line.thickness = kThickWidth; };
  auto dotted = [](Graphics& g) { g.line.style = kDottedLine; };
  return {
      {"line", [](Graphics& g) { line(g, 2, 3, 35, 20); }},
      {"steep line", [](Graphics& g) { line(g, 30, 1, 25, 28); }},
      {"dotted line", [=](Graphics& g) { dotted(g), line(g, 1, 1, 38, 9); }},
      {"thick line", [=](Graphics& g) { thick(g), line(g, 3, 25, 36, 4); }},
      {"line off the edge", [](Graphics& g) { line(g, -10, 5, 50, 12); }},
      {"rectangle", [](Graphics& g) { rectangle(g, 3, 3, 30, 20); }},
      {"thick rectangle", [=](Graphics& g) { thick(g), rectangle(g, 5, 5, 25, 18); }},
      {"dotted rectangle", [=](Graphics& g) { dotted(g), rectangle(g, 2, 2, 37, 27); }},
      {"point rectangle", [](Graphics& g) { rectangle(g, 7, 7, 7, 7); }},
      {"circle", [](Graphics& g) { circle(g, 20, 15, 10); }},
      {"thick circle", [=](Graphics& g) { thick(g), circle(g, 20, 15, 9); }},
      {"dotted circle", [=](Graphics& g) { dotted(g), circle(g, 20, 15, 12); }},
      {"arc", [](Graphics& g) { arc(g, 20, 15, 30, 200, 11); }},
      {"wrapping arc", [](Graphics& g) { arc(g, 20, 15, 300, 60, 11); }},
      {"ellipse", [](Graphics& g) { ellipse(g, 20, 15, 0, 360, 17, 8); }},
      {"flat ellipse", [](Graphics& g) { ellipse(g, 20, 15, 0, 360, 12, 0); }},
      {"thick ellipse", [=](Graphics& g) { thick(g), ellipse(g, 20, 15, 0, 360, 15, 10); }},
      // Thick and dotted shapes across the clip, and where parts of a shape meet.
      {"thick dotted line", [=](Graphics& g) { thick(g), dotted(g), line(g, 37, 2, 4, 26); }},
      {"steep thick line", [=](Graphics& g) { thick(g), line(g, 12, 29, 18, 0); }},
      {"thick line along an edge", [=](Graphics& g) { thick(g), line(g, 0, 0, 39, 1); }},
      {"narrow thick rectangle", [=](Graphics& g) { thick(g), rectangle(g, 9, 4, 11, 25); }},
      {"flat thick rectangle", [=](Graphics& g) { thick(g), rectangle(g, 30, 20, 6, 21); }},
      {"thick dotted rectangle", [=](Graphics& g) { thick(g), dotted(g), rectangle(g, 33, 25, 4, 3); }},
      {"thick circle off the edge", [=](Graphics& g) { thick(g), circle(g, 36, 3, 9); }},
      {"thick slim ellipse", [=](Graphics& g) { thick(g), ellipse(g, 20, 15, 0, 360, 1, 9); }},
      {"thick dotted ellipse", [=](Graphics& g) { thick(g), dotted(g), ellipse(g, 20, 15, 0, 360, 16, 11); }},
      {"thick arc", [=](Graphics& g) { thick(g), arc(g, 20, 15, 45, 250, 10); }},
      {"dotted arc off the edge", [=](Graphics& g) { dotted(g), ellipse(g, 5, 25, 100, 10, 18, 9); }},
      {"ellipse round the top left corner", [](Graphics& g) { ellipse(g, -3, -2, 0, 360, 14, 9); }},
      {"thick arc round the bottom right corner",
       [=](Graphics& g) { thick(g), arc(g, 36, 24, 20, 290, 11); }},
  };
}

// The shapes above and filled ones, which are always drawn in copy mode.
std::vector<Shape> shapesAndFills() {
  std::vector<Shape> all = shapes();
  // Lines in 24 directions through the middle, crossing every edge at every slope.
  auto star = [](Graphics& g) {
    for (int k = 0; k < 24; ++k) {
      const double t = k * std::numbers::pi / 12 + 0.1;
      const int dx = static_cast<int>(std::lround(30 * std::cos(t))),
                dy = static_cast<int>(std::lround(24 * std::sin(t)));
      line(g, 20 + dx, 15 + dy, 20 - dx, 15 - dy);
    }
  };
  all.push_back({"star of thin lines", star});
  all.push_back({"star of dotted lines", [=](Graphics& g) { g.line.style = kDottedLine, star(g); }});
  all.push_back({"star of thick dotted lines", [=](Graphics& g) {
                   g.line = {kDottedLine, kThickWidth}, star(g);
                 }});
  all.push_back({"bar", [](Graphics& g) { g.fill = {kHatchFill, 6}, bar(g, 3, 4, 30, 25); }});
  all.push_back({"filled ellipse", [](Graphics& g) { fillEllipse(g, 22, 12, 14, 9); }});
  all.push_back({"pie slice", [](Graphics& g) {
                   g.fill = {kHatchFill, 6}, pieSlice(g, 18, 14, 30, 300, 13, 11);
                 }});
  return all;
}

TEST(Graphics, ExclusiveOrTwiceRestoresTheSurface) {
  for (const Shape& s : shapes()) {
    Canvas c;
    for (size_t i = 0; i < c.surface.pixels.size(); ++i)
      c.surface.pixels[i] = static_cast<uint8_t>(i * 7 % 16);
    const std::vector<uint8_t> before = c.surface.pixels;
    c.g.writeMode = kXorPut;
    c.g.colour = 14;
    s.draw(c.g);
    EXPECT_NE(c.surface.pixels, before) << s.name;
    s.draw(c.g);
    EXPECT_EQ(c.surface.pixels, before) << s.name;
  }
}

TEST(Graphics, ExclusiveOrShowsTheWholeShape) {
  // Drawn once in exclusive-or on black, every shape has exactly the pixels it
  // has in copy mode: no corner or joint plotted twice and so lost.
  for (const Shape& s : shapes()) {
    Canvas copy, xored;
    s.draw(copy.g);
    xored.g.writeMode = kXorPut;
    s.draw(xored.g);
    EXPECT_EQ(xored.surface.pixels, copy.surface.pixels) << s.name;
  }
}

TEST(Graphics, ClippingKeepsExactlyThePixelsInsideTheViewport) {
  // Drawn in a clipping viewport, a shape keeps every pixel it has inside it
  // when drawn unclipped from the same origin, and nothing else.
  const ViewPort viewports[] = {{8, 6, 27, 19, true},
                                {0, 0, 39, 14, true},
                                {21, 3, 21, 26, true},
                                {2, 16, 38, 16, true},
                                {14, 11, 15, 12, true}};
  for (const ViewPort& vp : viewports) {
    for (const Shape& s : shapesAndFills()) {
      Canvas clipped, whole;
      setViewport(clipped.g, vp);
      setViewport(whole.g, {vp.x1, vp.y1, vp.x2, vp.y2, false});
      s.draw(clipped.g);
      s.draw(whole.g);
      for (int y = 0; y < clipped.surface.height; ++y)
        for (int x = 0; x < clipped.surface.width; ++x) {
          const bool inside = x >= vp.x1 && x <= vp.x2 && y >= vp.y1 && y <= vp.y2;
          ASSERT_EQ(clipped.surface.at(x, y), inside ? whole.surface.at(x, y) : 0)
              << s.name << " in viewport " << vp.x1 << "," << vp.y1 << " at " << x << "," << y;
        }
    }
  }
}

TEST(Graphics, ViewportCoordinatesAreRelative) {
  Canvas c;
  setViewport(c.g, {10, 20, 30, 29, true});
  putPixel(c.g, 0, 0, 9);
  EXPECT_EQ(c.surface.at(10, 20), 9);
  EXPECT_EQ(getPixel(c.g, 0, 0), 9);
  moveTo(c.g, 5, 5);
  setViewport(c.g, {0, 0, 39, 29, false});
  EXPECT_EQ(c.g.cpX, 0);   // a new viewport homes the current position
  line(c.g, -5, 0, 2, 0);  // unclipped: still stops at the device edge
  EXPECT_EQ(c.row(0, 0, 3), "###.");
}

TEST(Graphics, DottedLinesAreTwoOnTwoOff) {
  Canvas c;
  c.g.line.style = kDottedLine;
  line(c.g, 0, 0, 19, 0);
  EXPECT_EQ(c.row(0, 0, 19), "##..##..##..##..##..");
}

TEST(Graphics, ThickLinesAreThreePixelsAcross) {
  Canvas c;
  c.g.line.thickness = kThickWidth;
  line(c.g, 5, 10, 15, 10);
  EXPECT_EQ(c.row(9, 4, 16), ".###########.");
  EXPECT_EQ(c.row(10, 4, 16), ".###########.");
  EXPECT_EQ(c.row(11, 4, 16), ".###########.");
  EXPECT_EQ(c.row(12, 4, 16), ".............");
}

TEST(Graphics, ClearViewportUsesColourZeroAndHomes) {
  Canvas c;
  c.g.fill = {kSolidFill, 5};
  bar(c.g, 0, 0, 39, 29);
  setViewport(c.g, {4, 4, 9, 9, true});
  moveTo(c.g, 3, 3);
  clearViewport(c.g);
  EXPECT_EQ(c.surface.at(4, 4), 0);
  EXPECT_EQ(c.surface.at(9, 9), 0);
  EXPECT_EQ(c.surface.at(10, 9), 5);
  EXPECT_EQ(c.g.cpX, 0);
}

// The arcs' rule, worked out independently: the parametric angle of a pixel
// in degrees, and whether an arc from `start` to `end` includes it.
double parametricDeg(int dx, int dyUp, int rx, int ry) {
  const double a =
      std::atan2(double(dyUp) / std::max(ry, 1), double(dx) / std::max(rx, 1)) * 180 / std::numbers::pi;
  return a < 0 ? a + 360 : a;
}
bool inArc(double deg, int start, int end) {
  if (end - start >= 360) return true;
  const int s = (start % 360 + 360) % 360;
  int e = (end % 360 + 360) % 360;
  if (e == 0 && end > start) e = 360;
  return s <= e ? deg >= s && deg <= e : deg >= s || deg <= e;
}

struct ArcCase {
  int start, end, rx, ry;
};
// Boundaries on the axes and diagonals, where pixels lie exactly on them,
// wrapping, and angles outside 0 to 360.
const ArcCase kArcCases[] = {
    {0, 180, 11, 11}, {45, 225, 11, 11}, {300, 60, 12, 9}, {270, 360, 10, 13},   {-90, 0, 10, 13},
    {90, 90, 9, 9},   {135, 135, 9, 9},  {10, 80, 17, 8},  {100, 370, 16, 11},   {200, 199, 12, 7},
    {0, 0, 12, 0},    {30, 200, 12, 0},  {60, 300, 0, 9},  {-400, -300, 14, 12},
};

TEST(Graphics, ArcsKeepThePixelsBetweenTheirAngles) {
  for (const ArcCase& k : kArcCases) {
    Canvas full, part;
    ellipse(full.g, 20, 15, 0, 360, k.rx, k.ry);
    ellipse(part.g, 20, 15, k.start, k.end, k.rx, k.ry);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool expected =
            full.surface.at(x, y) && inArc(parametricDeg(x - 20, 15 - y, k.rx, k.ry), k.start, k.end);
        ASSERT_EQ(part.surface.at(x, y) != 0, expected)
            << k.start << ".." << k.end << " of " << k.rx << "x" << k.ry << " at " << x << "," << y;
      }
  }
}

TEST(Fills, PieSlicesFillThePixelsBetweenTheirAngles) {
  // The inside: the pixels a filled ellipse fills. The slice must fill those
  // in its angles, leave the others, and draw its outline and radii over them.
  for (const ArcCase& k : kArcCases) {
    Canvas inside, edges, slice;
    inside.g.colour = 0;
    fillEllipse(inside.g, 20, 15, k.rx, k.ry);
    edges.g.fill = {kEmptyFill, 0};
    pieSlice(edges.g, 20, 15, k.start, k.end, k.rx, k.ry);
    slice.g.colour = 0;
    slice.g.fill = {kSolidFill, 3};
    pieSlice(slice.g, 20, 15, k.start, k.end, k.rx, k.ry);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool filled = inside.surface.at(x, y) && !edges.surface.at(x, y) &&
                            inArc(parametricDeg(x - 20, 15 - y, k.rx, k.ry), k.start, k.end);
        ASSERT_EQ(slice.surface.at(x, y), filled ? 3 : 0)
            << k.start << ".." << k.end << " of " << k.rx << "x" << k.ry << " at " << x << "," << y;
      }
  }
}

TEST(Graphics, CircleIsRoundAndClosed) {
  Canvas c;
  circle(c.g, 20, 15, 10);
  EXPECT_EQ(c.surface.at(30, 15), 15);
  EXPECT_EQ(c.surface.at(10, 15), 15);
  EXPECT_EQ(c.surface.at(20, 5), 15);
  EXPECT_EQ(c.surface.at(20, 25), 15);
  // Closed: a fill from the centre stays inside.
  c.g.fill = {kSolidFill, 2};
  floodFill(c.g, 20, 15, 15);
  EXPECT_EQ(c.surface.at(0, 0), 0);
  EXPECT_EQ(c.surface.at(20, 15), 2);
}

// Outlines far larger than the surface, up to radii whose decision values
// pass 64 bits: only the part on the surface is drawn, exactly where it lies.
TEST(Graphics, HugeOutlinesMeetTheSurfaceWhereTheyShould) {
  for (const int r : {16000, 16385, 47073, 300000, 4194304}) {
    Canvas c;
    circle(c.g, 20, 10 - r, r);  // its lowest point is (20, 10)
    EXPECT_EQ(c.surface.at(20, 10), 15) << r;
    EXPECT_EQ(c.surface.at(20, 11), 0) << r;
    EXPECT_EQ(c.surface.at(20, 9), 0) << r;
    Canvas wide;
    ellipse(wide.g, -r + 5, 15, 0, 360, r, 3);  // a flat one whose right end is (5, 15)
    EXPECT_EQ(wide.surface.at(5, 15), 15) << r;
    EXPECT_EQ(wide.surface.at(6, 15), 0) << r;
    Canvas around;  // the surface lies inside: filled, and no outline on it
    around.g.fill = {kSolidFill, 2};
    fillEllipse(around.g, 20, 15, r, r);
    EXPECT_TRUE(std::all_of(around.surface.pixels.begin(), around.surface.pixels.end(), [](uint8_t p) {
      return p == 2;
    })) << r;
  }
}

// An outline skipped for missing the clip must have had nothing inside it:
// each pixel an unclipped outline lights stays lit when the viewport shrinks
// to a few pixels ending at it. Flat and thick ones come closest to the
// ellipse inside them.
TEST(Graphics, AClipAroundAnyPixelOfAnOutlineStillShowsIt) {
  struct Case {
    int cx, cy, rx, ry;
    bool thick;
  };
  const Case cases[] = {{-32244, 68, 32767, 400, false}, {-985, 15, 1000, 3, false},
                        {-985, 15, 1000, 3, true},       {20, -3990, 30, 4000, false},
                        {-290, 10, 310, 220, true},      {20, 15, 0, 40, false}};
  for (const Case& k : cases) {
    Canvas whole;
    whole.g.line.thickness = k.thick ? kThickWidth : kNormalWidth;
    ellipse(whole.g, k.cx, k.cy, 0, 360, k.rx, k.ry);
    int checked = 0;
    for (int y = 0; y < whole.surface.height; ++y)
      for (int x = 0; x < whole.surface.width; ++x) {
        if (!whole.surface.at(x, y)) continue;
        Canvas part;
        part.g.line.thickness = whole.g.line.thickness;
        const ViewPort vp{std::max(0, x - 3), y, x, y, true};
        setViewport(part.g, vp);
        ellipse(part.g, k.cx - vp.x1, k.cy - vp.y1, 0, 360, k.rx, k.ry);
        ASSERT_EQ(part.surface.at(x, y), 15) << "(" << x << ", " << y << ") of " << k.rx << "x" << k.ry;
        ++checked;
      }
    EXPECT_GT(checked, 0) << k.rx << "x" << k.ry;
  }
}

TEST(FloodFill, FillsASerpentineAcrossTheWholeScreen) {
  // A one-pixel corridor winding through every row of a 640 x 480 screen:
  // a recursive fill would run hundreds of thousands of calls deep.
  Canvas c(640, 480);
  c.g.colour = 15;
  for (int y = 1; y < 480; y += 2) {
    line(c.g, 0, y, 639, y);
    const int gap = (y / 2) % 2 == 0 ? 639 : 0;
    putPixel(c.g, gap, y, 0);
  }
  c.g.fill = {kSolidFill, 4};
  floodFill(c.g, 0, 0, 15);
  for (int y = 0; y < 480; y += 2) ASSERT_EQ(c.row(y, 0, 639), std::string(640, '#')) << y;
  EXPECT_EQ(c.surface.at(639, 1), 4);
  EXPECT_EQ(c.surface.at(0, 3), 4);
  EXPECT_EQ(c.surface.at(5, 1), 15);
}

TEST(FloodFill, StopsAtTheBorderColourOnly) {
  Canvas c;
  c.g.colour = 15;
  rectangle(c.g, 5, 5, 20, 15);
  c.g.colour = 3;  // another colour inside is filled over
  line(c.g, 6, 10, 19, 10);
  c.g.fill = {kSolidFill, 2};
  floodFill(c.g, 8, 7, 15);
  EXPECT_EQ(c.surface.at(8, 12), 2);
  EXPECT_EQ(c.surface.at(12, 10), 2);
  EXPECT_EQ(c.surface.at(5, 5), 15);
  EXPECT_EQ(c.surface.at(4, 4), 0);
  EXPECT_EQ(c.surface.at(21, 10), 0);
}

TEST(FloodFill, SeedOnTheBorderFillsNothing) {
  Canvas c;
  rectangle(c.g, 5, 5, 20, 15);
  const std::vector<uint8_t> before = c.surface.pixels;
  c.g.fill = {kSolidFill, 2};
  floodFill(c.g, 5, 10, 15);
  EXPECT_EQ(c.surface.pixels, before);
}

TEST(FloodFill, SeedAlreadyInTheFillColourStillFills) {
  Canvas c;
  rectangle(c.g, 5, 5, 20, 15);
  c.g.fill = {kSolidFill, 2};
  putPixel(c.g, 10, 10, 2);
  floodFill(c.g, 10, 10, 15);
  EXPECT_EQ(c.surface.at(6, 6), 2);
  EXPECT_EQ(c.surface.at(19, 14), 2);
}

TEST(FloodFill, HatchLeavesGapsAndEnds) {
  Canvas c;
  rectangle(c.g, 0, 0, 17, 17);
  c.g.fill = {kHatchFill, 6};
  floodFill(c.g, 5, 5, 15);
  EXPECT_EQ(c.row(4, 1, 9), "#########");
  EXPECT_EQ(c.row(5, 1, 9), "...#...#.");
  EXPECT_EQ(c.surface.at(4, 5), 6);
  EXPECT_EQ(c.surface.at(5, 5), 0);
}

TEST(FloodFill, StaysInsideAClippingViewport) {
  Canvas c;
  setViewport(c.g, {10, 10, 19, 19, true});
  c.g.fill = {kSolidFill, 1};
  floodFill(c.g, 2, 2, 15);
  EXPECT_EQ(c.count(), 100);
}

TEST(Fills, BarAndFilledShapesUseTheFillStyle) {
  Canvas c;
  c.g.fill = {kSolidFill, 5};
  bar(c.g, 2, 2, 6, 4);
  EXPECT_EQ(c.count(), 15);
  c.g.colour = 15;
  c.g.fill = {kSolidFill, 3};
  fillEllipse(c.g, 20, 15, 8, 5);
  EXPECT_EQ(c.surface.at(20, 15), 3);
  EXPECT_EQ(c.surface.at(28, 15), 15);
  pieSlice(c.g, 20, 15, 0, 90, 8, 8);
  EXPECT_EQ(c.surface.at(23, 12), 3);
  EXPECT_EQ(c.row(15, 20, 28), "#########");  // the radius along 0 degrees
}

TEST(Text, BitmapFontSizesAndBoxes) {
  Canvas c(200, 100);
  EXPECT_EQ(textWidth(c.g, "ABC"), 24);
  EXPECT_EQ(textHeight(c.g, "ABC"), 8);
  c.g.text.size = 3;
  EXPECT_EQ(textWidth(c.g, "AB"), 48);
  EXPECT_EQ(textHeight(c.g, "AB"), 24);
}

TEST(Text, StrokedCapitalHeights) {
  Canvas c(200, 100);
  c.g.text.font = kSmallFont;
  c.g.text.size = 4;
  EXPECT_EQ(textHeight(c.g, "H"), 6);
  c.g.text.font = kTriplexFont;
  EXPECT_EQ(textHeight(c.g, "H"), 21);
  c.g.text.size = 7;  // twice the own size
  EXPECT_EQ(textHeight(c.g, "H"), 42);
  c.g.text.size = 0;  // user ratio 3/2 across, 1/3 up
  c.g.text.multX = 3, c.g.text.divX = 2, c.g.text.multY = 1, c.g.text.divY = 3;
  EXPECT_EQ(textHeight(c.g, "H"), 7);
  c.g.text.size = 4;
  EXPECT_GT(textWidth(c.g, "J"), 5);  // triplex J has a real advance
}

// The bounding box of all lit pixels.
struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};
Box litBox(const Surface& s) {
  Box b;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.at(x, y))
        b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x),
        b.y2 = std::max(b.y2, y);
  return b;
}

TEST(Text, JustificationPlacesTheBox) {
  struct Case {
    int horiz, vert, x1, y1;  // expected top-left of the 8 x 8 "M" cell drawn at (50, 40)
  };
  const Case cases[] = {
      {kLeftText, kTopText, 50, 40},    {kCentreText, kTopText, 46, 40},   {kRightText, kTopText, 42, 40},
      {kLeftText, kBottomText, 50, 32}, {kLeftText, kVCentreText, 50, 37},
  };
  for (const Case& k : cases) {
    Canvas c(100, 80);
    c.g.text.horiz = k.horiz;
    c.g.text.vert = k.vert;
    outTextXY(c.g, 50, 40, "\xDB");  // a full block shows the whole cell
    const Box b = litBox(c.surface);
    EXPECT_EQ(b.x1, k.x1) << k.horiz << "," << k.vert;
    EXPECT_EQ(b.y1, k.y1) << k.horiz << "," << k.vert;
    EXPECT_EQ(b.x2 - b.x1, 7);
  }
}

TEST(Text, VerticalTextReadsUpwards) {
  Canvas c(100, 100);
  c.g.text.direction = kVertDir;
  c.g.text.horiz = kLeftText;
  c.g.text.vert = kTopText;
  outTextXY(c.g, 40, 60, "\xDB\xDB\xDB");
  const Box b = litBox(c.surface);
  EXPECT_EQ(b.x1, 40);
  EXPECT_EQ(b.x2, 47);
  EXPECT_EQ(b.y2, 60);
  EXPECT_EQ(b.y1, 60 - 23);
}

TEST(Text, StrokedTextCentredOnAPoint) {
  Canvas c(200, 100);
  c.g.text.font = kTriplexFont;
  c.g.text.size = 4;
  c.g.text.horiz = kCentreText;
  c.g.text.vert = kVCentreText;
  outTextXY(c.g, 100, 50, "HH");
  const Box b = litBox(c.surface);
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 100, 2);
  EXPECT_NEAR((b.y1 + b.y2) / 2.0, 50, 1);
  EXPECT_EQ(b.y2 - b.y1, 21);
}

TEST(Text, OutTextAdvancesOnlyWhenLeftJustifiedHorizontal) {
  Canvas c(200, 50);
  moveTo(c.g, 10, 10);
  outText(c.g, "AB");
  EXPECT_EQ(c.g.cpX, 26);
  c.g.text.horiz = kCentreText;
  outText(c.g, "AB");
  EXPECT_EQ(c.g.cpX, 26);
}

}  // namespace
}  // namespace kavo::gfx

namespace kavo::gfx {
namespace {

// Found by the plan fuzzer: shapes whose centre lies far off the surface while
// part of their outline crosses it. Nothing may be addressed off the surface
// (the sanitizer build checks), and the part on it is drawn.
TEST(Graphics, ShapesCentredFarOffTheSurface) {
  struct Case {
    const char* name;
    std::function<void(Graphics&)> draw;
  };
  const Case cases[] = {
      {"ellipse", [](Graphics& g) { ellipse(g, -30000, 15, 0, 360, 30020, 10); }},
      {"arc", [](Graphics& g) { arc(g, 20, 32000, 0, 180, 31990); }},
      {"thick ellipse",
       [](Graphics& g) { g.line.thickness = kThickWidth, ellipse(g, 20, -25000, 0, 360, 10, 25010); }},
      {"dotted circle", [](Graphics& g) { g.line.style = kDottedLine, circle(g, 32000, 15, 31985); }},
      {"line", [](Graphics& g) { line(g, -32000, -32000, 32000, 32000); }},
  };
  for (const Case& c : cases) {
    Canvas k;
    c.draw(k.g);
    EXPECT_GT(k.count(), 0) << c.name;
  }
}

}  // namespace
}  // namespace kavo::gfx
