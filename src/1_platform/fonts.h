// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Glyph tables generated at build time from Debian's font packages
// (tools/fontgen.cpp): the 8 x 8 and 8 x 16 PC fonts in code page 437, and the
// Hershey roman simplex (Small) and triplex (Triplex) stroke fonts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kavo::fonts {

// One row a byte, most significant bit leftmost.
extern const uint8_t kFont8x8[256][8];
extern const uint8_t kFont8x16[256][16];

// Hershey units: x right, y down, baseline at y = 9, capitals from y = -12.
struct StrokePoint {
  int8_t x, y;  // (-128, -128) lifts the pen
};
struct StrokeGlyph {
  int8_t left, right;  // advance box; the advance is right - left
  uint16_t first, count;
};
struct StrokeFont {
  const StrokeGlyph* glyphs;  // characters 32 upwards
  size_t glyphCount;
  const StrokePoint* points;
};
constexpr int8_t kPenUp = -128;
constexpr int kStrokeBaseline = 9;
constexpr int kStrokeCapTop = -12;

extern const StrokeFont kSmallFont;
extern const StrokeFont kTriplexFont;

}  // namespace kavo::fonts
