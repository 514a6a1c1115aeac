// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the session tests share: key scripts that move the cursor,
// and counting pixels on a screen.
#pragma once

#include <cstdlib>
#include <string>

#include "1_platform/graphics.h"

namespace kavo::test {

// Keypad steps of 12 pixels (the speed of a new plan), then arrow keys for the rest.
inline std::string moves(int dx, int dy) {
  std::string keys;
  auto axis = [&](int d, const char* step, const char* back, const char* pixel, const char* pixelBack) {
    for (int i = 0; i < std::abs(d) / 12; ++i) keys += std::string(d > 0 ? step : back) + " ";
    for (int i = 0; i < std::abs(d) % 12; ++i) keys += std::string(d > 0 ? pixel : pixelBack) + " ";
  };
  axis(dx, "6", "4", "Right", "Left");
  axis(dy, "2", "8", "Down", "Up");
  return keys;
}

// From where a new plan puts the cursor, (319, 239).
inline std::string cursorTo(int x, int y) { return moves(x - 319, y - 239); }

// * centres the cursor at (319, 234); then on to (x, y).
inline std::string at(int x, int y) { return "* " + moves(x - 319, y - 234); }

inline std::string times(int n, const std::string& key) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key + " ";
  return keys;
}

// Pixels in the prompt colour (4) where the prompt lines go.
inline int promptPixels(const gfx::Surface& s) {
  int n = 0;
  for (int y = 15; y <= 110; ++y)
    for (int x = 0; x < 640; ++x) n += s.at(x, y) == 4;
  return n;
}

}  // namespace kavo::test
