// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/rgb_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "1_platform/png_codec.h"

namespace kavo::platform {

namespace {

// The sRGB transfer function, both ways.
double toLinear(uint8_t v) {
  // Below 0.04045 the curve is linear; above it, 128 gives 0.502, then ((0.502 + 0.055) /
  // 1.055)^2.4, about 0.216.
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t fromLinear(double l) {
  // Sums of weighted shares can stray just outside 0 to 1, so the value is clamped before
  // conversion.
  l = std::clamp(l, 0.0, 1.0);
  const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(c * 255));
}

// Built once on first use and shared, so resampling looks values up instead of calling pow for
// every channel.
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
  // Example: from 3 to 2 gives a step of 1.5; pixel 0 covers [0, 1.5) and takes source 0 at 2/3
  // and source 1 at 1/3; pixel 1 takes source 1 at 1/3 and source 2 at 2/3.
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = (i + 1) * step;
    for (int s = static_cast<int>(start); s < from && s < end; ++s) {
      const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
      // Dividing by the step makes one output pixel's weights sum to 1; slivers left by
      // floating-point error are skipped.
      if (covered > 1e-12) shares[i].push_back({s, covered / step});
    }
  }
  return shares;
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
  // A source with no pixels gives a black image of the requested size.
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
  // The second pass mixes the intermediate rows by the vertical shares; only then is light turned
  // back into sRGB.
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

// The cast to bytes relies on this: three bytes a pixel, no padding.
static_assert(sizeof(Rgb) == 3, "a row of Rgb is a PNG row of 8-bit RGB");

std::string pngBytes(const RgbImage& image) {
  // An empty palette selects RGB rows; 0 dots per inch records no resolution.
  return encodePng({image.width, image.height, {}, 0, reinterpret_cast<const uint8_t*>(image.pixels.data())});
}

bool readPng(const std::string& path, RgbImage& image) {
  DecodedPng png;
  // On failure the image is left as it was.
  if (!decodePng(path, PngRows::kRgb, png)) return false;
  image.width = png.width, image.height = png.height;
  image.pixels.resize(static_cast<size_t>(png.width) * png.height);
  // With kRgb the decoded bytes are three a pixel, exactly the size of the resized pixels.
  std::memcpy(image.pixels.data(), png.bytes.data(), png.bytes.size());
  return true;
}

}  // namespace kavo::platform
