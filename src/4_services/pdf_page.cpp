// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/pdf_page.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <array>
#include <cstring>
#include <vector>

#include "1_platform/code_page.h"

namespace kavo::print {

namespace {

// Cairo's 1-bit images hold the leftmost dot in the lowest bit of each byte
// on a little-endian machine; the page holds it in the highest.
std::array<uint8_t, 256> reversedBits() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    int r = 0;
    for (int b = 0; b < 8; ++b) r |= ((i >> b) & 1) << (7 - b);
    t[i] = static_cast<uint8_t>(r);
  }
  return t;
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<std::string> pdfOfPage(const PageBitmap& page, int dpiX, int dpiY, double widthIn,
                                     double heightIn, std::string_view title, std::string& error) {
  static const std::array<uint8_t, 256> kReversed = reversedBits();
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A1, page.width);
  if (stride < 0 || page.width <= 0 || page.height <= 0) {
    error = "a page of " + std::to_string(page.width) + " x " + std::to_string(page.height) + " dots";
    return std::nullopt;
  }
  std::vector<uint8_t> mask(static_cast<size_t>(stride) * page.height, 0);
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

  std::string pdf;
  cairo_surface_t* image =
      cairo_image_surface_create_for_data(mask.data(), CAIRO_FORMAT_A1, page.width, page.height, stride);
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &pdf, widthIn * 72, heightIn * 72);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, platform::utf8Name(title).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kavo");
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 72.0 / dpiX, 72.0 / dpiY);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_pattern_t* dots = cairo_pattern_create_for_surface(image);
  cairo_pattern_set_filter(dots, CAIRO_FILTER_NEAREST);
  cairo_mask(cr, dots);
  cairo_show_page(cr);
  cairo_pattern_destroy(dots);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  cairo_surface_destroy(image);
  if (status == CAIRO_STATUS_SUCCESS && !pdf.empty()) return pdf;
  error = status == CAIRO_STATUS_SUCCESS ? "no bytes were made" : cairo_status_to_string(status);
  return std::nullopt;
}

}  // namespace kavo::print
