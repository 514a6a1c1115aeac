// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/png_codec.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace kavo::platform {

namespace {

// libpng's write callback: the I/O pointer is the string given to png_set_write_fn below, so each
// chunk libpng emits is appended to the result in order.
void appendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

std::string encodePng(const PngPicture& p) {
  std::string bytes;
  // A picture with no area or no rows gives the same empty string as a libpng failure, so callers
  // test only for emptiness.
  if (p.width <= 0 || p.height <= 0 || !p.rows) return bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  // libpng reports an error by jumping back here with setjmp returning nonzero; the partly written
  // bytes are dropped and the structs freed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, appendPng, nullptr);
  const bool indexed = !p.palette.empty();
  // Depth 8 either way: one byte per palette index, or one per channel.
  png_set_IHDR(png, info, p.width, p.height, 8, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) {
    std::vector<png_color> colours;
    for (const Rgb& c : p.palette) colours.push_back({c.r, c.g, c.b});
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  }
  if (p.dotsPerInch > 0) {
    // pHYs records pixels per metre: 96 dpi gives 96 / 0.0254 = 3779.53, rounded to 3780.
    const auto perMetre = static_cast<png_uint_32>(std::lround(p.dotsPerInch / 0.0254));
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
  }
  png_write_info(png, info);
  // Rows are packed with no padding: a 10-pixel RGB row is 30 bytes, so row y starts at y * 30.
  const size_t rowBytes = static_cast<size_t>(p.width) * (indexed ? 1 : 3);
  for (int y = 0; y < p.height; ++y) png_write_row(png, p.rows + y * rowBytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

bool decodePng(const std::string& path, PngRows rows, DecodedPng& out) {
  // The file is closed on every return, including the one after a libpng error.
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
  const bool indexed = rows == PngRows::kPaletteIndices;
  if (indexed) {
    // Only 8-bit palette files give one index a byte; any other depth or colour type is refused
    // rather than converted.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
      png_destroy_read_struct(&png, &info, nullptr);
      return false;
    }
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    out.palette.clear();
    for (int i = 0; i < count; ++i)
      out.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  } else {
    // These transforms turn any colour type and depth into 8-bit RGB; png_read_update_info must
    // follow them so the info describes the rows as they will be read.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
  }
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  // Three bytes a pixel after the transforms, one byte for indices.
  const size_t rowBytes = static_cast<size_t>(out.width) * (indexed ? 1 : 3);
  out.bytes.assign(rowBytes * out.height, 0);
  for (int y = 0; y < out.height; ++y) png_read_row(png, &out.bytes[y * rowBytes], nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace kavo::platform
