// A PDF of one printed page at its true size: the page's dots in black, each
// dot 1/dpi inch, on a page of the paper's size in inches.
#pragma once

#include <string>
#include <string_view>

#include "print/page_bitmap.h"

namespace kavo::print {

// The PDF's bytes; empty when it cannot be made.
std::string pdfOfPage(const PageBitmap& page, int dpiX, int dpiY, double widthIn, double heightIn,
                      std::string_view title);

}  // namespace kavo::print
