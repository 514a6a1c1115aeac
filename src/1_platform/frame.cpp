// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "1_platform/fonts.h"
#include "1_platform/png_codec.h"

namespace kavo::platform {

const std::array<Rgb, 16> kStandardPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

Frame frameOf(const gfx::Surface& s) {
  Frame f;
  f.width = s.width;
  f.height = s.height;
  f.pixels = s.pixels;
  f.palette = kStandardPalette;
  // Index 0 takes the colour set as the surface's background, masked to 0 to 15, so a background
  // of 9 shows every 0 pixel as {0x55, 0x55, 0xFF} without rewriting any pixel.
  f.palette[0] = kStandardPalette[s.bkColour & 15];
  return f;
}

namespace {

Frame composeText(const console::Console& c) {
  constexpr int kCellH = 16;
  Frame f;
  f.width = console::kColumns * 8;
  f.height = console::kRows * kCellH;
  f.pixels.assign(static_cast<size_t>(f.width) * f.height, 0);
  f.palette = kStandardPalette;
  for (int row = 1; row <= console::kRows; ++row)
    for (int col = 1; col <= console::kColumns; ++col) {
      const console::Cell& cell = console::cellAt(c, col, row);
      // The attribute's low nibble is the foreground index and the high nibble the background, so
      // attribute 0x1E draws index 14 on index 1.
      const uint8_t fg = cell.attr & 15, bg = cell.attr >> 4;
      const uint8_t* glyph = fonts::kFont8x16[cell.ch];
      for (int y = 0; y < kCellH; ++y) {
        // Cells are counted from 1, so cell (col, row) starts at pixel column (col - 1) * 8 and
        // pixel row (row - 1) * 16.
        uint8_t* out = &f.pixels[static_cast<size_t>((row - 1) * kCellH + y) * f.width + (col - 1) * 8];
        // Bit 7 of each glyph row is the leftmost pixel.
        for (int x = 0; x < 8; ++x) out[x] = (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
    }
  if (console::cursorVisible(c)) {
    // The cursor position is 1-based inside the console's window, so adding the window's top-left
    // and subtracting 1 gives the screen cell.
    const int col = c.winX1 + c.curX - 1, row = c.winY1 + c.curY - 1;
    if (col >= 1 && col <= console::kColumns && row >= 1 && row <= console::kRows) {
      // The cursor is painted in the foreground colour of the cell beneath it.
      const uint8_t fg = console::cellAt(c, col, row).attr & 15;
      // The shape counts the scan lines of an 8-line cell; ours has 16.
      for (int y = c.cursorStart * 2; y <= c.cursorEnd * 2 + 1 && y < kCellH; ++y)
        for (int x = 0; x < 8; ++x)
          f.pixels[static_cast<size_t>((row - 1) * kCellH + y) * f.width + (col - 1) * 8 + x] = fg;
    }
  }
  return f;
}

}  // namespace

Frame compose(const Display& d) {
  return d.mode == DisplayMode::kGraphics ? frameOf(d.screen) : composeText(d.console);
}

uint64_t displayVersion(const Display& d) {
  // The low bit keeps graphics and text keys apart. In graphics, the background colour shifted
  // left by one fills bits 1 to 4 and the surface version sits from bit 5, so a change to either
  // one changes the key.
  if (d.mode == DisplayMode::kGraphics) return (d.screen.version << 5) ^ (d.screen.bkColour << 1) ^ 1;
  return d.console.version << 1;
}

PictureRect fitPicture(int windowWidth, int windowHeight) {
  constexpr int kW = 640, kH = 480;
  PictureRect r;
  // A window of 1400 x 1000 gives scale min(2, 2) = 2, so the picture is 1280 x 960 at (60, 20).
  if (const int scale = std::min(windowWidth / kW, windowHeight / kH); scale >= 1) {
    r.width = kW * scale, r.height = kH * scale;
  } else if (windowWidth * kH <= windowHeight * kW) {
    r.width = windowWidth, r.height = windowWidth * kH / kW;
  } else {
    r.width = windowHeight * kW / kH, r.height = windowHeight;
  }
  r.x = (windowWidth - r.width) / 2;
  r.y = (windowHeight - r.height) / 2;
  return r;
}

void scaleFrame(const Frame& f, const std::array<uint32_t, 16>& colours, uint32_t* image, int pitch_px,
                PictureRect r) {
  if (r.width <= 0 || r.height <= 0 || f.width <= 0 || f.height <= 0) return;
  std::vector<int> column(static_cast<size_t>(r.width));
  // Each output column's source column, floor(x * f.width / r.width), is found once in 64 bits and
  // reused for every row.
  for (int x = 0; x < r.width; ++x) column[x] = static_cast<int>(int64_t{x} * f.width / r.width);
  int previous = -1;
  for (int y = 0; y < r.height; ++y) {
    uint32_t* out = image + static_cast<ptrdiff_t>(r.y + y) * pitch_px + r.x;
    const int row = static_cast<int>(int64_t{y} * f.height / r.height);
    // An output row that maps to the same source row as the one above is copied from that row. The
    // first row never does this because `previous` starts at -1.
    if (row == previous) {
      std::memcpy(out, out - pitch_px, static_cast<size_t>(r.width) * sizeof(uint32_t));
      continue;
    }
    const uint8_t* in = &f.pixels[static_cast<size_t>(row) * f.width];
    for (int x = 0; x < r.width; ++x) out[x] = colours[in[column[x]] & 15];
    previous = row;
  }
}

std::string pngBytes(const Frame& frame, double dotsPerInch) {
  return encodePng({frame.width, frame.height, frame.palette, dotsPerInch, frame.pixels.data()});
}

bool readPng(const std::string& path, Frame& frame) {
  DecodedPng png;
  if (!decodePng(path, PngRows::kPaletteIndices, png)) return false;
  frame.width = png.width, frame.height = png.height;
  // At most 16 entries are copied; frame entries past the file's palette keep their old values.
  for (size_t i = 0; i < frame.palette.size() && i < png.palette.size(); ++i)
    frame.palette[i] = png.palette[i];
  // On failure the frame stays untouched; on success its pixels are the decoded palette indices.
  frame.pixels = std::move(png.bytes);
  return true;
}

}  // namespace kavo::platform
