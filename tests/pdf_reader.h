// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PDF page back as dots, the way a viewer shows it, through
// poppler's pdftoppm: an independent check of the PDFs the drivers write.
#pragma once

#include <string>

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
