// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/icon.h"

namespace kavo::platform {

Frame iconFrame(int scale) {
  Frame f;
  f.width = f.height = kIconSize * scale;
  f.palette = kStandardPalette;
  f.pixels.assign(static_cast<size_t>(f.width) * f.height, 1);  // blue
  const auto fill = [&](int x, int y, int w, int h, uint8_t colour) {
    for (int row = y * scale; row < (y + h) * scale; ++row)
      for (int col = x * scale; col < (x + w) * scale; ++col)
        f.pixels[static_cast<size_t>(row) * f.width + col] = colour;
  };
  constexpr uint8_t kWall = 15, kCrossHairs = 12;
  fill(3, 3, 26, 2, kWall);   // top
  fill(3, 27, 26, 2, kWall);  // bottom
  fill(3, 3, 2, 26, kWall);   // left
  fill(27, 3, 2, 26, kWall);  // right
  fill(15, 3, 2, 10, kWall);  // inner wall, above the door
  fill(15, 20, 2, 9, kWall);  // inner wall, below it
  fill(5, 15, 10, 2, kWall);  // a room divided off
  fill(22, 8, 1, 17, kCrossHairs);
  fill(18, 16, 9, 1, kCrossHairs);
  return f;
}

}  // namespace kavo::platform
