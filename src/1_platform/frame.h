// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a monitor would show: the display composed into an indexed
// image with its 16-colour palette, for a window or a PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "1_platform/platform.h"

namespace kavo::platform {

struct Rgb {
  uint8_t r, g, b;
};

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // palette indices
  std::array<Rgb, 16> palette{};
};

// The standard 16-colour palette of the VGA kind.
extern const std::array<Rgb, 16> kStandardPalette;

// Graphics: 640 x 480, index 0 showing the background colour. Text: the cells
// drawn with the 8 x 16 font at 640 x 400, with the cursor; a background of
// 8 or more shows bright rather than blinking.
Frame compose(const Display& display);
// A surface on its own (a printer page, a test surface).
Frame frameOf(const gfx::Surface& surface);
// A key that changes whenever what compose() would return changes.
uint64_t displayVersion(const Display& display);

// Where the 640 x 480 picture goes in a window: whole and centred, at the
// largest whole scale that fits or, in a window smaller than the picture, the
// largest fraction that fits. Text (640 x 400) fills the same area.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};
PictureRect fitPicture(int windowWidth, int windowHeight);
// Draws `frame` stretched over `r` of a 32-bit image, nearest neighbour,
// each palette index as the pixel value `colours` gives it.
void scaleFrame(const Frame& frame, const std::array<uint32_t, 16>& colours, uint32_t* image, int pitch_px,
                PictureRect r);

// The PNG file's bytes, telling its resolution when `dotsPerInch` is given
// (a PNG holds dots per metre: the nearest whole number of them, so a page
// printed by it keeps its size, whatever fraction of a dot an inch it has);
// empty when it cannot be made. The program writes them as it writes every
// file, through safe_write.h.
std::string pngBytes(const Frame& frame, double dotsPerInch = 0);
bool readPng(const std::string& path, Frame& frame);  // palette images only

}  // namespace kavo::platform
