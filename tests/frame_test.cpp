// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavo::platform {
namespace {

// Each expected rect is x, y, width and height. At or above 640 by 480 the scale is a whole number
// and the picture is centred, so 1000 by 700 stays at scale 1 with offsets (1000 - 640) / 2 = 180
// and (700 - 480) / 2 = 110. Below that size the scale shrinks to fit, so 500 by 300 gives 300 /
// 480 of 640 = 400 wide.
TEST(WindowPicture, WholeCentredAtTheLargestScaleThatFits) {
  struct Case {
    const char* what;
    int windowW, windowH;
    PictureRect expected;
  };
  const Case cases[] = {
      {"exact", 640, 480, {0, 0, 640, 480}},
      {"twice", 1280, 960, {0, 0, 1280, 960}},
      {"full screen, wide", 1920, 1200, {320, 120, 1280, 960}},
      {"a pixel short of twice", 1279, 959, {319, 239, 640, 480}},
      {"between whole scales", 1000, 700, {180, 110, 640, 480}},
      {"below, height-bound", 500, 300, {50, 0, 400, 300}},
      {"below, width-bound", 320, 480, {0, 120, 320, 240}},
      {"narrow but tall", 600, 2000, {0, 775, 600, 450}},
  };
  for (const Case& c : cases) EXPECT_EQ(fitPicture(c.windowW, c.windowH), c.expected) << c.what;
}

TEST(WindowPicture, NearestNeighbourInsideTheRectOnly) {
  Frame f;
  f.width = 2, f.height = 2;
  f.pixels = {1, 2, 3, 4};
  std::array<uint32_t, 16> colours{};
  for (uint32_t i = 0; i < 16; ++i) colours[i] = 100 + i;
  constexpr uint32_t kUntouched = 7;
  std::vector<uint32_t> image(6 * 5, kUntouched);
  // The 2 by 2 frame goes into a 4 by 3 rect at (1, 1) of a 6-wide image. Each source pixel
  // becomes 2 columns, source row 0 fills two rows and row 1 fills one, and each pixel value
  // indexes the colour table, so 1 becomes 101.
  scaleFrame(f, colours, image.data(), 6, {1, 1, 4, 3});
  constexpr uint32_t o = kUntouched;
  const std::vector<uint32_t> expected = {
      o, o,   o,   o,   o,   o,  //
      o, 101, 101, 102, 102, o,  //
      o, 101, 101, 102, 102, o,  //
      o, 103, 103, 104, 104, o,  //
      o, o,   o,   o,   o,   o,  //
  };
  // Pixels outside the rect keep the untouched value 7.
  EXPECT_EQ(image, expected);
}

}  // namespace
}  // namespace kavo::platform
