// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF of one printed page at its true size: the page's dots in black, each
// dot 1/dpi inch, on a page of the paper's size in inches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "4_services/page_bitmap.h"

namespace kavo::print {

// The PDF's bytes, with `title` (any bytes; see platform::utf8Name) as its
// title. Nothing when the PDF cannot be made, and `error` says why.
std::optional<std::string> pdfOfPage(const PageBitmap& page, int dpiX, int dpiY, double widthIn,
                                     double heightIn, std::string_view title, std::string& error);

}  // namespace kavo::print
