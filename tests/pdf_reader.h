// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PDF page back as dots, the way a viewer shows it, through
// poppler's pdftoppm: an independent check of the PDFs the drivers write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "4_services/page_bitmap.h"

namespace kavo::test {

struct PdfRaster {
  print::PageBitmap dots;  // black is a dot
  int dpiX = 0, dpiY = 0;
};

// The part (x, y, width, height in inches) of the first page of `pdf` at
// dpiX by dpiY; an empty bitmap when it cannot be read.
PdfRaster rasterizePdf(const std::string& pdf, int dpiX, int dpiY, double x, double y, double width,
                       double height);
// The first page of `pdf` in grey levels at `dpi`, 0 black and 255 white,
// as a viewer smooths it; empty when it cannot be read.
struct GreyRaster {
  int width = 0, height = 0;
  std::vector<uint8_t> grey;  // row by row
  uint8_t at(int x, int y) const { return grey[static_cast<size_t>(y) * width + x]; }
};
GreyRaster greyPdf(const std::string& pdf, int dpi);
// A word of the PDF's text layer and its box in points from the page's
// top-left corner, as pdftotext finds them on the first page.
struct PdfWord {
  std::string text;  // UTF-8
  double x1, y1, x2, y2;
};
std::vector<PdfWord> pdfWords(const std::string& pdf);
// The size of the first page in points, "612 x 792", as pdfinfo says it.
std::string pdfPageSize(const std::string& pdf);
// The document's title in UTF-8, as pdfinfo says it; empty without one.
std::string pdfTitle(const std::string& pdf);
// The number of raster images in the PDF, as pdfimages lists them; -1 when
// it cannot be read.
int pdfImageCount(const std::string& pdf);
// The number of paths in the PDF, as poppler draws it into an SVG picture;
// -1 when it cannot be read.
int pdfPathCount(const std::string& pdf);

}  // namespace kavo::test
