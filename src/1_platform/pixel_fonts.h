// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small text drawn on the pixel grid. Below about seven pixels a scaled stroke
// glyph loses its holes and dots (e turns into a, a decimal point vanishes),
// so the Small font switches to these hand-made glyphs at its smallest sizes.
// Internal to the graphics surface.
#pragma once

#include <array>
#include <cstdint>

namespace kavo::fonts {

// One row a byte, bit 7 the leftmost column. Row 0 is the capitals' top.
struct PixelGlyph {
  uint8_t width = 0;  // the advance is one more: a blank column follows
  uint8_t rows[8] = {};
};

struct PixelFont {
  int capHeight = 0;                  // rows 0 .. capHeight - 1 hold the capitals; below are the descenders
  int rowCount = 0;                   // rows any glyph uses
  std::array<PixelGlyph, 95> glyphs;  // characters 32 to 126
};

// Capitals 6 pixels high, x-height 4, descenders 2: Small at size 4, the
// status bar's size.
extern const PixelFont kPixelFont6;
// Capitals 5 pixels high, x-height 4, descenders 1 or 2: Small at sizes 1 to 3.
extern const PixelFont kPixelFont5;

}  // namespace kavo::fonts
