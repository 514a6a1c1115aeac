// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The primitives and fonts sheets, checked against golden images.
// Regenerate after an intended change with:
//   KAVO_UPDATE_GOLDEN=1 ./build/tests/kavo_tests --gtest_filter='Sheets.*'
// and look at tests/golden/*.png before committing them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "1_platform/frame.h"
#include "1_platform/graphics.h"
#include "test_support.h"

namespace kavo::gfx {
namespace {

// Draws the primitives at fixed places on a 640x480 surface, so any change to a single pixel shows
// against the golden image. Each setting on `g` (colour, line, fill, write mode, viewport) carries
// into every later call, which is why each section puts back what it changed.
void drawPrimitivesSheet(Graphics& g) {
  g.colour = 15;
  // A frame along the very edge of the surface, with its far corner on the last pixel, (639, 479).
  rectangle(g, 0, 0, 639, 479);
  // Lines: solid, dotted, thick, thick dotted, in a fan.
  const int styles[4][2] = {{kSolidLine, 1}, {kDottedLine, 1}, {kSolidLine, 3}, {kDottedLine, 3}};
  // Four fans of seven lines, each fan starting at (20 + 150s, 20); for example, s = 1 and k = 6
  // ends at (290, 50).
  for (int s = 0; s < 4; ++s) {
    g.line = {styles[s][0], styles[s][1]};
    g.colour = 9 + s;
    for (int k = 0; k <= 6; ++k) line(g, 20 + s * 150, 20, 20 + s * 150 + k * 20, 140 - k * 15);
  }
  // Back to the line style's default value, so that the shapes below differ only in the thickness
  // they set.
  g.line = {};
  // Rectangles, circles, arcs and ellipses in both thicknesses.
  for (int t = 0; t < 2; ++t) {
    // The first row of shapes is drawn in the normal width around y = 200, the second in the thick
    // width around y = 310.
    g.line.thickness = t ? kThickWidth : kNormalWidth;
    const int y = 200 + t * 110;
    g.colour = 14;
    rectangle(g, 20, y - 40, 110, y + 40);
    g.colour = 10;
    circle(g, 170, y, 40);
    g.colour = 12;
    arc(g, 270, y, 45, 225, 40);
    g.colour = 11;
    ellipse(g, 390, y, 0, 360, 60, 30);
    g.colour = 13;
    ellipse(g, 520, y, 300, 120, 50, 35);
  }
  // A dotted circle in the normal width, so the dotted style is also checked on a curve and not
  // only on straight lines.
  g.line = {kDottedLine, kNormalWidth};
  g.colour = 7;
  circle(g, 590, 200, 25);
  g.line = {};
  // Filled shapes and flood fills in the three fill styles.
  const int fills[3] = {kEmptyFill, kSolidFill, kHatchFill};
  // Bars and filled ellipses centred at x = 60, 180 and 300, one for each fill style, with fill
  // values 2, 3 and 4.
  for (int f = 0; f < 3; ++f) {
    g.fill = {fills[f], 2 + f};
    g.colour = 15;
    const int x = 60 + f * 120;
    bar(g, x - 40, 390, x + 40, 400);
    fillEllipse(g, x, 440, 40, 20);
  }
  g.fill = {kSolidFill, 4};
  pieSlice(g, 430, 430, 30, 300, 40, 40);
  // The rectangle and its diagonal split the box into two triangles in colour 15. The flood fill
  // starts at (600, 420), which lies above the diagonal (at x = 600 the diagonal is at y ≈ 453),
  // so only the upper-right triangle should be hatched.
  g.colour = 15;
  rectangle(g, 500, 395, 620, 465);
  line(g, 500, 395, 620, 465);
  g.fill = {kHatchFill, 6};
  floodFill(g, 600, 420, 15);
  // Exclusive-or over what is there.
  g.writeMode = kXorPut;
  g.colour = 15;
  rectangle(g, 150, 380, 350, 470);
  circle(g, 250, 425, 30);
  g.writeMode = kCopyPut;
  // A clipping viewport.
  setViewport(g, {560, 20, 620, 140, true});
  g.colour = 14;
  for (int k = 0; k < 10; ++k) line(g, -30, k * 15, 100, 120 - k * 10);
  circle(g, 30, 60, 45);
}

// Default font at sizes 1 to 3, with y advancing by 8·size + 4: that is 4, 16 and 36, then 64.
// After that come all the character codes, then the small and triplex fonts, then alignment,
// direction and a user ratio.
void drawFontsSheet(Graphics& g) {
  static const char kSample[] = "The quick brown fox 0123456789 +-*/";
  g.colour = 15;
  int y = 4;
  for (int size = 1; size <= 3; ++size) {
    g.text = {kDefaultFont, kHorizDir, size, kLeftText, kTopText};
    outTextXY(g, 4, y, kSample);
    y += 8 * size + 4;
  }
  g.text = {kDefaultFont, kHorizDir, 1, kLeftText, kTopText};
  std::string all;
  // Codes 1 to 255 make 255 characters, printed in four rows of 64, 10 pixels apart. The last row
  // therefore holds 63 characters.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  for (int r = 0; r < 4; ++r) outTextXY(g, 4, y + r * 10, std::string_view(all).substr(r * 64, 64));
  y += 44;
  g.colour = 11;
  // Here the step between lines follows the font's own height for "H" at each size, plus 12,
  // instead of a fixed 8·size.
  for (int size : {4, 7}) {
    g.text = {kSmallFont, kHorizDir, size, kLeftText, kTopText};
    outTextXY(g, 4, y, kSample);
    y += textHeight(g, "H") + 12;
  }
  g.colour = 14;
  for (int size : {1, 3, 4}) {
    g.text = {kTriplexFont, kHorizDir, size, kLeftText, kTopText};
    outTextXY(g, 4, y, "Triplex ABCJ abcdefghij 123");
    y += textHeight(g, "H") + 14;
  }
  // Justification around a marked point, and vertical text.
  g.colour = 10;
  // A pixel in colour 12 marks the anchor point, so the image shows where centred text sits
  // relative to it.
  g.text = {kTriplexFont, kHorizDir, 2, kCentreText, kVCentreText};
  outTextXY(g, 320, 440, "Centred");
  g.colour = 12;
  putPixel(g, 320, 440, 12);
  g.text = {kSmallFont, kHorizDir, 4, kRightText, kBottomText};
  outTextXY(g, 630, 470, "right, bottom");
  g.text = {kTriplexFont, kVertDir, 2, kLeftText, kTopText};
  g.colour = 13;
  outTextXY(g, 600, 300, "Upwards");
  g.text = {kDefaultFont, kVertDir, 1, kLeftText, kTopText};
  outTextXY(g, 570, 300, "Upwards 8x8");
  // Size 0 together with the four trailing values, which the text drawn names as a 2:1 by 1:2
  // ratio.
  g.text = {kTriplexFont, kHorizDir, 0, kLeftText, kTopText, 2, 1, 1, 2};
  outTextXY(g, 100, 400, "User ratio 2:1 by 1:2");
}

// Small at sizes 1 to 4: every printable character, then texts the status
// bar shows, then one upwards.
void drawSmallTextSheet(Graphics& g) {
  std::string printable;
  // Codes 32 to 126 make 95 printable characters, drawn in two rows of 48 and 47.
  for (int c = 32; c < 127; ++c) printable += static_cast<char>(c);
  const std::string_view all(printable);
  static const char* const kStatusTexts[] = {" Speed  1.0 ft",
                                             " Horiz 12 ft  3 in  Vert 0 ft  7 in",
                                             "12' 3''     333.4 degrees",
                                             " F1 = HELP",
                                             "USA",
                                             "Metric",
                                             "4500 mm"};
  g.colour = 15;
  int y = 2;
  // Sizes 4 down to 1, each line spaced by the text height plus 5. The whole sheet must fit the
  // surface's 130 rows.
  for (int size = 4; size >= 1; --size) {
    g.text = {kSmallFont, kHorizDir, size, kLeftText, kTopText};
    const int line = textHeight(g, "H") + 5;
    outTextXY(g, 2, y, all.substr(0, 48));
    outTextXY(g, 2, y + line, all.substr(48));
    y += 2 * line;
    // After moveTo, each outText carries on from where the one before ended, so the status texts
    // run along a single line, four blanks apart.
    moveTo(g, 2, y);
    outText(g, kStatusTexts[0]);
    for (size_t i = 1; i < std::size(kStatusTexts); ++i) outText(g, std::string("    ") + kStatusTexts[i]);
    y += line + 3;
  }
  g.text = {kSmallFont, kVertDir, 4, kLeftText, kTopText};
  outTextXY(g, 626, 120, "Upwards 4500 mm");
}

// Each test draws on a fresh surface. An empty string means the images match; otherwise the
// message from the comparison shows in the failure.
TEST(Sheets, Primitives) {
  Surface s(640, 480);
  Graphics g;
  attach(g, s);
  drawPrimitivesSheet(g);
  EXPECT_EQ(test::compareWithGolden(platform::frameOf(s), "primitives"), "");
}

TEST(Sheets, SmallText) {
  Surface s(640, 130);
  Graphics g;
  attach(g, s);
  drawSmallTextSheet(g);
  EXPECT_EQ(test::compareWithGolden(platform::frameOf(s), "small_text"), "");
}

TEST(Sheets, Fonts) {
  Surface s(640, 480);
  Graphics g;
  attach(g, s);
  drawFontsSheet(g);
  EXPECT_EQ(test::compareWithGolden(platform::frameOf(s), "fonts"), "");
}

}  // namespace
}  // namespace kavo::gfx
