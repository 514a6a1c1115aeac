// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page a print job sends to a printer of the system: the shapes drawn on
// the printer's page, heard as they are drawn, then laid on one sheet of
// paper as a PDF of lines, curves and strokes at their true size, its texts
// searchable. The printer then prints them at its own resolution, not the
// driver's dots.
#pragma once

#include <memory>
#include <string>

#include "1_platform/graphics.h"
#include "4_services/page_placement.h"

namespace kavo::print {

// A sheet of paper as it feeds, the shorter side across, and where a page
// lies on it.
struct SheetLayout {
  double paperWidthIn = 0, paperHeightIn = 0;
  double pageWidthIn = 0, pageHeightIn = 0;
  bool turned = false;        // the page turned a quarter onto it, as the drivers turn a landscape page
  double x_in = 0, y_in = 0;  // the page's top left corner from the paper's, in the page's directions
};

// The sheet for a page of that size: the page turned onto it when it is
// wider than tall, its corner at the paper's.
SheetLayout sheetFor(double pageWidthIn, double pageHeightIn);

class PageVectors {
 public:
  // Hears every shape drawn on `page` from now on, until it is destroyed.
  PageVectors(gfx::Surface& page, int dpiX, int dpiY);
  ~PageVectors();
  PageVectors(const PageVectors&) = delete;
  PageVectors& operator=(const PageVectors&) = delete;

  // The PDF of the sheet with the shapes heard so far on it, titled
  // `title` (UTF-8); empty when it cannot be made, and `error` says why.
  std::string pdf(const SheetLayout& sheet, const std::string& title, std::string& error) const;

 private:
  struct Recording;
  gfx::Surface& page_;
  int dpiX_, dpiY_;
  std::unique_ptr<Recording> recording_;
};

}  // namespace kavo::print
