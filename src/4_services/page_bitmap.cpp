// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/page_bitmap.h"

namespace kavo::print {

// Rows round up to whole bytes, so 10 dots take 2 bytes; all bits start as paper.
PageBitmap::PageBitmap(int width_px, int height_px)
    : width(width_px),
      height(height_px),
      stride((width_px + 7) / 8),
      bits(static_cast<size_t>(stride) * height_px, 0) {}

PageBitmap packPage(const gfx::Surface& s) {
  PageBitmap page(s.width, s.height);
  for (int y = 0; y < s.height; ++y) {
    const uint8_t* src = s.pixels.data() + static_cast<size_t>(y) * s.width;
    uint8_t* dst = page.row(y);
    int x = 0;
    // Each whole group of eight pixels makes one byte, the first pixel in the top bit; for a width
    // of 10, one byte, then two pixels set singly.
    for (; x + 8 <= s.width; x += 8, src += 8) {
      uint8_t b = 0;
      for (int k = 0; k < 8; ++k) b = static_cast<uint8_t>((b << 1) | (src[k] != 0));
      dst[x >> 3] = b;
    }
    for (; x < s.width; ++x, ++src)
      if (*src) page.set(x, y);
  }
  return page;
}

PageBitmap turnOntoPaper(const PageBitmap& page) {
  // Page (x, y) lands on paper column y, row width - 1 - x.
  PageBitmap paper(page.height, page.width);
  for (int y = 0; y < page.height; ++y) {
    const uint8_t* src = page.row(y);
    for (int xb = 0; xb < page.stride; ++xb) {
      if (!src[xb]) continue;
      for (int k = 0; k < 8; ++k)
        if ((src[xb] << k) & 0x80) paper.set(y, page.width - 1 - (xb * 8 + k));
    }
  }
  return paper;
}

}  // namespace kavo::print
