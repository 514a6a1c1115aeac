// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a screenshot of a window and describes where its picture is: the
// window's size, the box around everything not black, and the lowest row of
// that box holding a dark blue pixel (the status bar's text and line), so a
// window test can tell a whole, centred picture from a shifted or cropped one.
// Usage: xshot WINDOW-ID [SHOT.png]
// Prints: WIDTH HEIGHT BOX-X BOX-Y BOX-WIDTH BOX-HEIGHT LOWEST-BLUE-ROW
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "window_image.h"

namespace {

struct Rgb {
  unsigned char r, g, b;
};

bool writePng(const char* path, int w, int h, const std::vector<Rgb>& pixels) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[static_cast<size_t>(y) * w]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: xshot WINDOW-ID [SHOT.png]\n");
    return 2;
  }
  Display* display = nullptr;
  XWindowAttributes a;
  XImage* image = kavo::test::readWindow("xshot", argv[1], display, a);
  if (!image) return 1;
  const int w = a.width, h = a.height;
  std::vector<Rgb> pixels(static_cast<size_t>(w) * h);
  int x0 = w, y0 = h, x1 = -1, y1 = -1, blue = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      const Rgb c{static_cast<unsigned char>((p & image->red_mask) >> 16),
                  static_cast<unsigned char>((p & image->green_mask) >> 8),
                  static_cast<unsigned char>(p & image->blue_mask)};
      pixels[static_cast<size_t>(y) * w + x] = c;
      if (c.r == 0 && c.g == 0 && c.b == 0) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      if (c.r == 0 && c.g == 0 && c.b == 0xAA) blue = y;
    }
  XDestroyImage(image);
  XCloseDisplay(display);
  if (x1 < 0) x0 = y0 = 0;
  std::printf("%d %d %d %d %d %d %d\n", w, h, x0, y0, x1 - x0 + 1, y1 - y0 + 1, blue < 0 ? -1 : blue - y0);
  if (argc == 3 && !writePng(argv[2], w, h, pixels)) {
    std::fprintf(stderr, "xshot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
