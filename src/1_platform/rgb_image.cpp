// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/rgb_image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace kavo::platform {

namespace {

// The sRGB transfer function, both ways.
double toLinear(uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t fromLinear(double l) {
  l = std::clamp(l, 0.0, 1.0);
  const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(c * 255));
}

const std::array<double, 256>& linearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = toLinear(static_cast<uint8_t>(v));
    return t;
  }();
  return table;
}

// For each of `to` pixels, the source pixels of `from` it covers and by how
// much, the shares of one pixel adding up to 1.
struct Share {
  int source;
  double weight;
};
std::vector<std::vector<Share>> areaShares(int from, int to) {
  std::vector<std::vector<Share>> shares(static_cast<size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = (i + 1) * step;
    for (int s = static_cast<int>(start); s < from && s < end; ++s) {
      const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
      if (covered > 1e-12) shares[i].push_back({s, covered / step});
    }
  }
  return shares;
}

void appendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

RgbImage rgbImage(int width, int height, Rgb fill) {
  RgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * height, fill);
  return image;
}

RgbImage resampleByArea(const RgbImage& source, int width, int height) {
  RgbImage out = rgbImage(width, height, {0, 0, 0});
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return out;
  const std::array<double, 256>& linear = linearTable();
  const auto across = areaShares(source.width, width), down = areaShares(source.height, height);
  // Across first, each source row into `width` columns of linear light.
  std::vector<double> rows(static_cast<size_t>(source.height) * width * 3);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < width; ++x) {
      double* mix = &rows[(static_cast<size_t>(y) * width + x) * 3];
      for (const Share& s : across[x]) {
        const Rgb& c = source.at(s.source, y);
        mix[0] += linear[c.r] * s.weight, mix[1] += linear[c.g] * s.weight, mix[2] += linear[c.b] * s.weight;
      }
    }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double mix[3] = {0, 0, 0};
      for (const Share& s : down[y])
        for (int k = 0; k < 3; ++k)
          mix[k] += rows[(static_cast<size_t>(s.source) * width + x) * 3 + k] * s.weight;
      out.at(x, y) = {fromLinear(mix[0]), fromLinear(mix[1]), fromLinear(mix[2])};
    }
  return out;
}

std::string pngBytes(const RgbImage& image) {
  std::string bytes;
  if (image.width <= 0 || image.height <= 0) return bytes;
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
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  static_assert(sizeof(Rgb) == 3, "a row of Rgb is a PNG row of 8-bit RGB");
  for (int y = 0; y < image.height; ++y)
    png_write_row(png,
                  reinterpret_cast<png_const_bytep>(&image.pixels[static_cast<size_t>(y) * image.width]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

bool readPng(const std::string& path, RgbImage& image) {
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
  // Whatever it holds, as 8-bit RGB: palettes and grey expanded, 16 bits
  // cut to 8, alpha dropped.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, {0, 0, 0});
  for (int y = 0; y < image.height; ++y)
    png_read_row(png, reinterpret_cast<png_bytep>(&image.pixels[static_cast<size_t>(y) * image.width]),
                 nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace kavo::platform
