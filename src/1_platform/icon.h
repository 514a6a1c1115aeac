// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a floor plan in the standard colours, walls in white
// on blue, a door gap, the red cross hairs of the drawing cursor. It is
// described once, as rectangles on a 32 x 32 grid, and made from them at
// any size: the window shows it, and at build time it becomes the desktop's
// PNG icons and its SVG.
#pragma once

#include <span>
#include <string>

#include "1_platform/rgb_image.h"

namespace kavo::platform {

constexpr int kIconUnits = 32;  // the grid the shapes are laid on

// A rectangle of the icon, in whole units of the grid, drawn over those
// before it.
struct IconShape {
  int x, y, width, height;
  Rgb colour;
};
std::span<const IconShape> iconShapes();

// The icon at `size_px` x `size_px` pixels. Each pixel shows the colours of
// the area it covers in their shares, so a wall two units thick is one
// pixel at 16, and one and a half pixels, its edge blended, at 24.
RgbImage iconImage(int size_px);

// The icon as an SVG document, the same rectangles on a 32 x 32 view box.
std::string iconSvg();

}  // namespace kavo::platform
