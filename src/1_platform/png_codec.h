// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files through libpng, for the two kinds of picture Kavo keeps: the
// screen's palette frames and the desktop's true-colour images. Rows are
// 8-bit: a palette index a pixel, or three bytes of RGB.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "1_platform/frame.h"

namespace kavo::platform {

struct PngPicture {
  int width = 0, height = 0;
  std::span<const Rgb> palette;   // empty: rows of RGB
  double dotsPerInch = 0;         // 0: none recorded
  const uint8_t* rows = nullptr;  // height rows, one after the other
};

// The file's bytes; empty when they cannot be made.
std::string encodePng(const PngPicture& picture);

enum class PngRows { kPaletteIndices, kRgb };
struct DecodedPng {
  int width = 0, height = 0;
  std::vector<Rgb> palette;    // with kPaletteIndices
  std::vector<uint8_t> bytes;  // the rows
};
// Reads a PNG as palette indices (only an 8-bit palette file can be) or as
// RGB (any file: palettes and grey expanded, 16 bits cut to 8, alpha
// dropped); false when it cannot be read so.
bool decodePng(const std::string& path, PngRows rows, DecodedPng& out);

}  // namespace kavo::platform
