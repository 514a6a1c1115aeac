// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon at every size the desktop asks for, and as SVG: the
// same rectangles, exact where pixels fall on the grid, blended by area
// where they do not.
#include "1_platform/icon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kavo {
namespace {

using platform::iconImage;
using platform::iconShapes;
using platform::Rgb;

double linear(uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour of the grid cell (x, y): the last shape over it.
Rgb cell(int x, int y) {
  Rgb c{0, 0, 0};
  for (const platform::IconShape& s : iconShapes())
    if (x >= s.x && x < s.x + s.width && y >= s.y && y < s.y + s.height) c = s.colour;
  return c;
}

bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(Icon, AtWholeMultiplesOfTheGridEachCellIsASquareOfItsColour) {
  for (int size : {32, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const platform::RgbImage icon = iconImage(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    const int k = size / platform::kIconUnits;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        ASSERT_TRUE(same(icon.at(x, y), cell(x / k, y / k))) << "at (" << x << ", " << y << ")";
  }
}

// Area coverage keeps the light of the whole: the mean of the icon in linear
// light is the same at every size, and at 16 a wall on even units is a whole
// white pixel while a one-unit cross hair over blue is half its colour.
TEST(Icon, SmallerSizesShareEachPixelByArea) {
  const auto meanLight = [](const platform::RgbImage& icon) {
    double sum = 0;
    for (const Rgb& c : icon.pixels) sum += linear(c.r) + linear(c.g) + linear(c.b);
    return sum / icon.pixels.size();
  };
  const double full = meanLight(iconImage(32));
  for (int size : {16, 24, 48, 100}) {
    SCOPED_TRACE(size);
    const platform::RgbImage icon = iconImage(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    EXPECT_NEAR(meanLight(icon), full, 0.01);
  }
  const platform::RgbImage small = iconImage(16);
  EXPECT_TRUE(same(small.at(1, 1), {0xFF, 0xFF, 0xFF}));  // the top left corner of the walls
  EXPECT_TRUE(same(small.at(0, 0), {0x00, 0x00, 0xAA}));
  // Units 22 and 23 across: blue, and the red of the cross hairs.
  const Rgb half = small.at(11, 5);
  EXPECT_NEAR(linear(half.r), (linear(0x00) + linear(0xFF)) / 2, 0.01);
  EXPECT_NEAR(linear(half.b), (linear(0xAA) + linear(0x55)) / 2, 0.01);
}

TEST(Icon, TheSvgIsTheSameRectangles) {
  const std::string svg = platform::iconSvg();
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
  size_t rects = 0;
  for (size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1)) ++rects;
  EXPECT_EQ(rects, iconShapes().size());
  EXPECT_NE(svg.find("<rect x=\"2\" y=\"2\" width=\"28\" height=\"2\" fill=\"#ffffff\"/>"), std::string::npos)
      << svg;
}

}  // namespace
}  // namespace kavo
