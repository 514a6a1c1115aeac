// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/frame.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "1_platform/fonts.h"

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
      const uint8_t fg = cell.attr & 15, bg = cell.attr >> 4;
      const uint8_t* glyph = fonts::kFont8x16[cell.ch];
      for (int y = 0; y < kCellH; ++y) {
        uint8_t* out = &f.pixels[static_cast<size_t>((row - 1) * kCellH + y) * f.width + (col - 1) * 8];
        for (int x = 0; x < 8; ++x) out[x] = (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
    }
  if (console::cursorVisible(c)) {
    const int col = c.winX1 + c.curX - 1, row = c.winY1 + c.curY - 1;
    if (col >= 1 && col <= console::kColumns && row >= 1 && row <= console::kRows) {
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
  if (d.mode == DisplayMode::kGraphics) return (d.screen.version << 5) ^ (d.screen.bkColour << 1) ^ 1;
  return d.console.version << 1;
}

PictureRect fitPicture(int windowWidth, int windowHeight) {
  constexpr int kW = 640, kH = 480;
  PictureRect r;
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
  for (int x = 0; x < r.width; ++x) column[x] = static_cast<int>(int64_t{x} * f.width / r.width);
  int previous = -1;
  for (int y = 0; y < r.height; ++y) {
    uint32_t* out = image + static_cast<ptrdiff_t>(r.y + y) * pitch_px + r.x;
    const int row = static_cast<int>(int64_t{y} * f.height / r.height);
    if (row == previous) {
      std::memcpy(out, out - pitch_px, static_cast<size_t>(r.width) * sizeof(uint32_t));
      continue;
    }
    const uint8_t* in = &f.pixels[static_cast<size_t>(row) * f.width];
    for (int x = 0; x < r.width; ++x) out[x] = colours[in[column[x]] & 15];
    previous = row;
  }
}

namespace {

void appendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

std::string pngBytes(const Frame& frame, double dotsPerInch) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, appendPng, nullptr);
  png_set_IHDR(png, info, frame.width, frame.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color pal[16];
  for (int i = 0; i < 16; ++i) pal[i] = {frame.palette[i].r, frame.palette[i].g, frame.palette[i].b};
  png_set_PLTE(png, info, pal, 16);
  if (dotsPerInch > 0) {
    const auto perMetre = static_cast<png_uint_32>(std::lround(dotsPerInch / 0.0254));
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
  }
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y)
    png_write_row(png, const_cast<png_bytep>(&frame.pixels[static_cast<size_t>(y) * frame.width]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

bool readPng(const std::string& path, Frame& frame) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  frame.width = static_cast<int>(png_get_image_width(png, info));
  frame.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp pal = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &pal, &count);
  for (int i = 0; i < 16 && i < count; ++i) frame.palette[i] = {pal[i].red, pal[i].green, pal[i].blue};
  frame.pixels.assign(static_cast<size_t>(frame.width) * frame.height, 0);
  for (int y = 0; y < frame.height; ++y)
    png_read_row(png, &frame.pixels[static_cast<size_t>(y) * frame.width], nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace kavo::platform
