// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the picture a real window shows with a golden image: the window's
// pixels where Kavo puts its 640 x 480 picture (the place fitPicture gives
// for the window's size) against the golden image's colours, each golden
// pixel against every window pixel it was stretched over. On a difference
// it says where, and writes the picture it saw beside the golden image as
// NAME.actual.png; with KAVO_UPDATE_GOLDEN=1 it writes the golden image.
// Pictures are written in the 16 standard colours.
// Usage: picture_check WINDOW-ID GOLDEN.png
#include "window_image.h"
#undef KeyPress  // an Xlib macro; frame.h's headers use the name

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "1_platform/frame.h"

namespace {

using kavo::platform::Frame;
using kavo::platform::Rgb;

constexpr int kWidth = 640, kHeight = 480;

bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::optional<int> standardIndex(const Rgb& c) {
  for (int i = 0; i < 16; ++i)
    if (kavo::platform::kStandardPalette[i] == c) return i;
  return std::nullopt;
}

bool writeFrame(const Frame& f, const std::string& path) {
  const std::string bytes = kavo::platform::pngBytes(f);
  std::ofstream out(path, std::ios::binary);
  return !bytes.empty() && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: picture_check WINDOW-ID GOLDEN.png\n");
    return 2;
  }
  const std::string golden = argv[2];
  Display* display = nullptr;
  XWindowAttributes a;
  XImage* image = kavo::test::readWindow("picture_check", argv[1], display, a);
  if (!image) return 1;
  const kavo::platform::PictureRect r = kavo::platform::fitPicture(a.width, a.height);
  auto seen = [&](int x, int y) {  // the window's pixel (x, y) of the picture
    const unsigned long p = XGetPixel(image, r.x + x, r.y + y);
    return Rgb{static_cast<unsigned char>((p & image->red_mask) >> 16),
               static_cast<unsigned char>((p & image->green_mask) >> 8),
               static_cast<unsigned char>(p & image->blue_mask)};
  };

  // The picture as seen, one pixel for each picture pixel (its top-left
  // window pixel), and the first window pixel that differs from the golden.
  Frame actual;
  actual.width = kWidth, actual.height = kHeight, actual.palette = kavo::platform::kStandardPalette;
  actual.pixels.assign(kWidth * kHeight, 0);
  Frame expected;
  const bool update =
      std::getenv("KAVO_UPDATE_GOLDEN") && std::string(std::getenv("KAVO_UPDATE_GOLDEN")) == "1";
  const bool haveGolden = !update && kavo::platform::readPng(golden, expected) && expected.width == kWidth &&
                          expected.height == kHeight;
  std::string difference = haveGolden || update ? "" : "no golden image of 640 x 480 in " + golden;
  long differing = 0;
  bool foreign = false;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const int fx = static_cast<int>(int64_t{x} * kWidth / r.width),
                fy = static_cast<int>(int64_t{y} * kHeight / r.height);
      const Rgb c = seen(x, y);
      const std::optional<int> index = standardIndex(c);
      if (!index) foreign = true;
      if (x == 0 || fx != static_cast<int>(int64_t{x - 1} * kWidth / r.width))
        if (y == 0 || fy != static_cast<int>(int64_t{y - 1} * kHeight / r.height))
          actual.pixels[fy * kWidth + fx] = static_cast<uint8_t>(index.value_or(0));
      if (!haveGolden) continue;
      const Rgb want = expected.palette[expected.pixels[fy * kWidth + fx] & 15];
      if (c == want) continue;
      if (!differing++) {
        char text[160];
        std::snprintf(text, sizeof text, "picture pixel (%d, %d) is %02x%02x%02x, golden %02x%02x%02x", fx,
                      fy, c.r, c.g, c.b, want.r, want.g, want.b);
        difference = text;
      }
    }
  XDestroyImage(image);
  XCloseDisplay(display);

  if (foreign) std::fprintf(stderr, "picture_check: the window shows colours outside the 16 standard ones\n");
  if (update) return writeFrame(actual, golden) && !foreign ? 0 : 1;
  if (difference.empty() && !foreign) return 0;
  const std::string written = golden.substr(0, golden.size() - 4) + ".actual.png";
  writeFrame(actual, written);
  std::printf("%s (%ld window pixels differ; the picture seen is in %s)\n", difference.c_str(), differing,
              written.c_str());
  return 1;
}
