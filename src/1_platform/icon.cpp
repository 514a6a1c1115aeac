// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/icon.h"

#include <array>
#include <cstdio>

namespace kavo::platform {

namespace {

constexpr Rgb kBlue = {0x00, 0x00, 0xAA}, kWall = {0xFF, 0xFF, 0xFF}, kCrossHairs = {0xFF, 0x55, 0x55};

// The walls lie on even units, so at 16 pixels, half of 32, each one is a
// whole pixel wide and sharp; the cross hairs, one unit thick, blend.
constexpr std::array<IconShape, 10> kShapes = {{
    {0, 0, 32, 32, kBlue},        // the drawing area
    {2, 2, 28, 2, kWall},         // top
    {2, 28, 28, 2, kWall},        // bottom
    {2, 2, 2, 28, kWall},         // left
    {28, 2, 2, 28, kWall},        // right
    {16, 2, 2, 6, kWall},         // inner wall, above the door
    {16, 14, 2, 16, kWall},       // inner wall, below it
    {4, 16, 12, 2, kWall},        // a room divided off
    {23, 8, 1, 17, kCrossHairs},  // the cursor's cross hairs
    {19, 16, 9, 1, kCrossHairs},
}};

}  // namespace

std::span<const IconShape> iconShapes() { return kShapes; }

RgbImage iconImage(int size_px) {
  // The shapes lie on whole units: drawn on the grid, one pixel a unit, the
  // grid is the icon exactly, and a pixel of any size covers its cells in
  // the shares the area resampling gives them.
  RgbImage grid = rgbImage(kIconUnits, kIconUnits, {0, 0, 0});
  for (const IconShape& s : kShapes)
    for (int y = s.y; y < s.y + s.height; ++y)
      for (int x = s.x; x < s.x + s.width; ++x) grid.at(x, y) = s.colour;
  if (size_px == kIconUnits) return grid;
  return resampleByArea(grid, size_px, size_px);
}

std::string iconSvg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
      "  <title>Kavo</title>\n";
  for (const IconShape& s : kShapes) {
    char rect[128];
    std::snprintf(rect, sizeof rect,
                  "  <rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%02x%02x%02x\"/>\n", s.x, s.y,
                  s.width, s.height, s.colour.r, s.colour.g, s.colour.b);
    svg += rect;
  }
  return svg + "</svg>\n";
}

}  // namespace kavo::platform
