// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture in true colour, for what the desktop shows of Kavo: the icons
// at every size and the thumbnails of plans. Made smaller by area, so an
// edge that falls inside a pixel gives it the share of each colour it has.
#pragma once

#include <string>
#include <vector>

#include "1_platform/frame.h"

namespace kavo::platform {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // row by row from the top
  Rgb& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

RgbImage rgbImage(int width, int height, Rgb fill);

// `source` drawn over `width` x `height` pixels: each pixel the mean of the
// source area it covers, parts of source pixels counted by their share,
// mixed as light mixes (in linear light, not in the sRGB numbers), so a
// white line half over a pixel of blue shows as bright as it should.
RgbImage resampleByArea(const RgbImage& source, int width, int height);

// The PNG file's bytes (8 bits a channel, no alpha); empty when they cannot
// be made.
std::string pngBytes(const RgbImage& image);
// Reads a PNG of any kind into true colour, for the tests; false when it
// cannot be read.
bool readPng(const std::string& path, RgbImage& image);

}  // namespace kavo::platform
