// The picture a monitor would show: the display composed into an indexed
// image with its 16-colour palette, for a window or a PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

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

bool writePng(const Frame& frame, const std::string& path);
bool readPng(const std::string& path, Frame& frame);  // palette images only

}  // namespace kavo::platform
