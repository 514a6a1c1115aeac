// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/pdf_page.h"

#include <cairo.h>

#include <array>
#include <cstring>
#include <vector>

#include "1_platform/code_page.h"
#include "4_services/cairo_document.h"

namespace kavo::print {

namespace {

// Cairo's 1-bit images hold the leftmost dot in the lowest bit of each byte
// on a little-endian machine; the page holds it in the highest.
std::array<uint8_t, 256> reversedBits() {
  // Bit b moves to bit 7 - b, so 0x01 becomes 0x80 and 0x03 becomes 0xC0.
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    int r = 0;
    for (int b = 0; b < 8; ++b) r |= ((i >> b) & 1) << (7 - b);
    t[i] = static_cast<uint8_t>(r);
  }
  return t;
}

}  // namespace

std::optional<std::string> pdfOfPage(const PageBitmap& page, int dpiX, int dpiY, double widthIn,
                                     double heightIn, std::string_view title, std::string& error) {
  // The table is built once, on the first call.
  static const std::array<uint8_t, 256> kReversed = reversedBits();
  // Cairo's stride can be wider than the page's; the mask starts zeroed, so bytes past the page's
  // width stay blank.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A1, page.width);
  // A negative stride or a page with no dots gives an error text and no PDF.
  if (stride < 0 || page.width <= 0 || page.height <= 0) {
    error = "a page of " + std::to_string(page.width) + " x " + std::to_string(page.height) + " dots";
    return std::nullopt;
  }
  std::vector<uint8_t> mask(static_cast<size_t>(stride) * page.height, 0);
  // The byte order is found at run time from the first stored byte of the value 1.
  const bool littleEndian = [] {
    const uint16_t one = 1;
    uint8_t first;
    std::memcpy(&first, &one, 1);
    return first == 1;
  }();
  for (int y = 0; y < page.height; ++y) {
    const uint8_t* src = page.row(y);
    uint8_t* dst = mask.data() + static_cast<size_t>(y) * stride;
    for (int b = 0; b < page.stride; ++b) dst[b] = littleEndian ? kReversed[src[b]] : src[b];
  }

  // The image draws from mask, which lives until the image is destroyed after the document is
  // made.
  cairo_surface_t* image =
      cairo_image_surface_create_for_data(mask.data(), CAIRO_FORMAT_A1, page.width, page.height, stride);
  // The PDF page measures widthIn by heightIn inches, at 72 points an inch.
  std::string pdf = files::cairoDocument(
      {files::DocumentKind::kPdf, widthIn * 72, heightIn * 72, platform::utf8Name(title)},
      [&](cairo_t* cr) {
        // Scales dots to points: at 300 dots an inch, a dot is 0.24 of a point.
        cairo_scale(cr, 72.0 / dpiX, 72.0 / dpiY);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_pattern_t* dots = cairo_pattern_create_for_surface(image);
        // Nearest filtering keeps each dot square, with no smoothing between dots.
        cairo_pattern_set_filter(dots, CAIRO_FILTER_NEAREST);
        // Paints black wherever the mask's bit is set; the rest stays unpainted.
        cairo_mask(cr, dots);
        cairo_pattern_destroy(dots);
      },
      error);
  cairo_surface_destroy(image);
  // An empty document is reported as no PDF.
  if (pdf.empty()) return std::nullopt;
  return pdf;
}

}  // namespace kavo::print
