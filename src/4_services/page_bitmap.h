// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A printed page as the printer sees it: one bit a dot, rows of bytes with
// the leftmost dot in the top bit, as the printer languages send them.
#pragma once

#include <cstdint>
#include <vector>

#include "1_platform/graphics.h"

namespace kavo::print {

struct PageBitmap {
  PageBitmap() = default;
  PageBitmap(int width_px, int height_px);

  int width = 0, height = 0;
  int stride = 0;  // bytes a row
  std::vector<uint8_t> bits;

  const uint8_t* row(int y) const { return bits.data() + static_cast<size_t>(y) * stride; }
  uint8_t* row(int y) { return bits.data() + static_cast<size_t>(y) * stride; }
  bool at(int x, int y) const { return (row(y)[x >> 3] >> (7 - (x & 7))) & 1; }
  void set(int x, int y) { row(y)[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7)); }
  bool operator==(const PageBitmap&) const = default;
};

// Every pixel not in colour 0 (the paper) is a dot.
PageBitmap packPage(const gfx::Surface& s);
// A landscape page turned a quarter to the left onto the paper as it feeds:
// the page's top edge runs down the paper's left edge.
PageBitmap turnOntoPaper(const PageBitmap& page);

}  // namespace kavo::print
