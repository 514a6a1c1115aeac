// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printed to scale, a plan measures true on the PDF page: at 1/8 inch per
// foot a 96-pixel line is an inch, at 1:100 a 40-pixel line is 10 mm, on
// every printer and in both orientations. The page as a whole is checked
// against a golden image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "1_platform/frame.h"
#include "5_commands/print_job.h"
#include "pdf_reader.h"
#include "print_fixture.h"
#include "test_support.h"

namespace kavo {
namespace {

struct Box {
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
  int width() const { return x2 - x1 + 1; }
  int height() const { return y2 - y1 + 1; }
};

// The ink of the raster from (fromX, fromY) on.
Box inkFrom(const print::PageBitmap& r, int fromX, int fromY) {
  Box b;
  for (int y = fromY; y < r.height; ++y)
    for (int x = fromX; x < r.width; ++x)
      if (r.at(x, y))
        b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x),
        b.y2 = std::max(b.y2, y);
  return b;
}

// Prints the plan of `s` to scale as KAVO.PDF, on LPT 2 (kept as files).
void printToScale(test::Screen& s, int code, bool landscape, int quality) {
  s.ctx.print.scaleMode = true;
  test::choosePrinter(s.ctx, code, landscape, quality);
  s.backend.append("Enter");  // the key after the page is printed
  print::printJob(s.ctx);
}

class PrintScale : public test::PrintTest {};

TEST_F(PrintScale, LinesMeasureTrueOnThePdf) {
  struct Case {
    const char* name;
    int code, quality;
    bool landscape, metric;
    int dpiX, dpiY;  // the page's dots per inch, across and down
  };
  const Case cases[] = {
      {"9-pin", print::kDotMatrix9, 2, false, false, 120, 144},
      {"9-pin landscape", print::kDotMatrix9, 2, true, false, 144, 120},
      {"9-pin Metric", print::kDotMatrix9, 2, false, true, 120, 144},
      {"9-pin wide", print::kDotMatrix9Wide, 2, false, false, 120, 144},
      {"24-pin", print::kDotMatrix24, 2, false, false, 180, 180},
      {"24-pin landscape", print::kDotMatrix24, 2, true, false, 180, 180},
      {"24-pin wide Metric", print::kDotMatrix24Wide, 2, false, true, 180, 180},
      {"X24", print::kProprinterX24, 2, false, false, 180, 180},
      {"X24 wide landscape", print::kProprinterX24Wide, 2, true, false, 180, 180},
      {"LaserJet 75 dpi", print::kLaserJet, 1, false, false, 75, 75},
      {"LaserJet 75 dpi landscape", print::kLaserJet, 1, true, false, 75, 75},
      {"LaserJet 150 dpi", print::kLaserJet, 2, false, false, 150, 150},
      {"LaserJet 150 dpi landscape Metric", print::kLaserJet, 2, true, true, 150, 150},
      {"DeskJet 75 dpi", print::kDeskJet500, 1, false, false, 75, 75},
      {"DeskJet 150 dpi landscape", print::kDeskJet500, 2, true, false, 150, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Screen s;
    s.ctx.config.measureSystem = c.metric ? ui::kMetric : ui::kUsa;
    const int length_px = c.metric ? 40 : 96;  // 10 mm, or an inch
    s.add(plan::kind::kLine, 0, 200, length_px, 200);
    s.add(plan::kind::kLine, 200, 0, 200, length_px);
    printToScale(s, c.code, c.landscape, c.quality);
    // Read at whole raster pixels a dot, so the raster adds no error of its own.
    const int perDotX = 600 / c.dpiX + 1, perDotY = 600 / c.dpiY + 1;
    const int rx = c.dpiX * perDotX, ry = c.dpiY * perDotY;
    const test::PdfRaster r = test::rasterizePdf("KAVO.PDF", rx, ry, 0, 0, 2.2, 2.2);
    std::filesystem::remove("KAVO.PDF");
    std::filesystem::remove("KAVO.PRN");
    ASSERT_GT(r.dots.width, 0);
    // Below 1.5 inches there is only the line across, right of it only the one down.
    const Box across = inkFrom(r.dots, 0, ry * 3 / 2), down = inkFrom(r.dots, rx * 3 / 2, 0);
    // A thin line is one dot thick: the PDF's dots are the printer's.
    EXPECT_EQ(down.width(), perDotX);
    EXPECT_EQ(across.height(), perDotY);
    // From the centre of the first dot to the centre of the last.
    const double acrossIn = double(across.width() - perDotX) / rx,
                 downIn = double(down.height() - perDotY) / ry;
    // The page factors are within 0.5 %; the far end of each line then
    // lands on a whole dot, up to half a dot off.
    const double want = c.metric ? 10 / 25.4 : 1.0;
    EXPECT_NEAR(acrossIn, want, want * 0.005 + 0.5 / c.dpiX);
    EXPECT_NEAR(downIn, want, want * 0.005 + 0.5 / c.dpiY);
  }
}

TEST_F(PrintScale, APrintedPageLooksRight) {
  test::Screen s;
  test::addMixedPlan(s);
  const std::string owner = "Ann Smith";
  s.ctx.config.ownerNameLength = static_cast<uint8_t>(owner.size());
  std::copy(owner.begin(), owner.end(), s.ctx.config.ownerName);
  printToScale(s, print::kLaserJet, false, 1);
  EXPECT_EQ(test::pdfPageSize("KAVO.PDF"), "612 x 792");
  const test::PdfRaster r = test::rasterizePdf("KAVO.PDF", 75, 75, 0, 0, 8.5, 11);
  ASSERT_EQ(r.dots.width, 638);
  platform::Frame f;
  f.width = r.dots.width, f.height = r.dots.height;
  f.palette[0] = {255, 255, 255};
  f.palette[1] = {0, 0, 0};
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) f.pixels.push_back(r.dots.at(x, y));
  EXPECT_EQ(test::compareWithGolden(f, "printed_page"), "");
  EXPECT_EQ(print::scaleLabel(s.ctx), "Scale = 1 /  8\" per foot");
  s.ctx.config.measureSystem = ui::kMetric;
  s.ctx.units.scaleFactor = 2;
  EXPECT_EQ(print::scaleLabel(s.ctx), "Scale = 1 : 200");
}

}  // namespace
}  // namespace kavo
