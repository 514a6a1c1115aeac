// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/page_vectors.h"

#include <cairo.h>

#include <algorithm>

#include "4_services/cairo_document.h"
#include "5_commands/cairo_sink.h"

namespace kavo::print {

namespace {

// PDF pages are measured in points, 72 to the inch.
constexpr double kPointsPerInch = 72;

}  // namespace

// The shapes as cairo records them, in the page's dots.
struct PageVectors::Recording {
  // The recording's extents are the page's dots, so one unit of the recording is one dot of the
  // printer's page.
  Recording(int width_px, int height_px) {
    const cairo_rectangle_t extents{0, 0, double(width_px), double(height_px)};
    surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cr = cairo_create(surface);
    sink = std::make_unique<exporting::CairoSink>(cr, width_px, height_px);
  }
  // The sink goes first because it was built on `cr`; the context goes before its surface.
  ~Recording() {
    sink.reset();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  cairo_surface_t* surface;
  cairo_t* cr;
  std::unique_ptr<exporting::CairoSink> sink;
};

// An 11 by 8.5 inch page gives turned = true and paper 8.5 wide by 11 tall; x_in and y_in stay 0.
SheetLayout sheetFor(double pageWidthIn, double pageHeightIn) {
  SheetLayout s;
  s.pageWidthIn = pageWidthIn, s.pageHeightIn = pageHeightIn;
  s.turned = pageWidthIn > pageHeightIn;
  s.paperWidthIn = std::min(pageWidthIn, pageHeightIn);
  s.paperHeightIn = std::max(pageWidthIn, pageHeightIn);
  return s;
}

PageVectors::PageVectors(gfx::Surface& page, int dpiX, int dpiY)
    : page_(page),
      dpiX_(dpiX),
      dpiY_(dpiY),
      recording_(std::make_unique<Recording>(page.width, page.height)) {
  // From here every shape drawn on the page is also passed to the sink.
  page_.vectors = recording_->sink.get();
}

PageVectors::~PageVectors() {
  // The hook is cleared only when it is still this sink, so one set on the page since then is left
  // in place.
  if (page_.vectors == recording_->sink.get()) page_.vectors = nullptr;
}

std::string PageVectors::pdf(const SheetLayout& sheet, const std::string& title, std::string& error) const {
  // An error held by the recording context means the shapes heard are incomplete, so no PDF is
  // made.
  if (const cairo_status_t heard = cairo_status(recording_->cr); heard != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(heard);
    return {};
  }
  cairo_surface_flush(recording_->surface);
  return files::cairoDocument(
      {files::DocumentKind::kPdf, sheet.paperWidthIn * kPointsPerInch, sheet.paperHeightIn * kPointsPerInch,
       title},
      [&](cairo_t* cr) {
        // A dot of the page to points on the paper. Turned, the page's x runs
        // up the paper from its bottom edge and its y across from the left edge.
        const double ax = kPointsPerInch / dpiX_, ay = kPointsPerInch / dpiY_;
        cairo_matrix_t m;
        // Turned at 300 dpi on an 11 inch wide page with x_in 0: ax is 0.24, dot x 0 lands at 792
        // points (the paper's bottom) and dot x 3300 at 0.
        if (sheet.turned)
          cairo_matrix_init(&m, 0, -ax, ay, 0, sheet.y_in * kPointsPerInch,
                            (sheet.pageWidthIn - sheet.x_in) * kPointsPerInch);
        else
          cairo_matrix_init(&m, ax, 0, 0, ay, sheet.x_in * kPointsPerInch, sheet.y_in * kPointsPerInch);
        cairo_set_matrix(cr, &m);
        cairo_set_source_surface(cr, recording_->surface, 0, 0);
        cairo_paint(cr);
        // The texts are drawn after the shapes, under the same matrix.
        recording_->sink->showTexts(cr);
      },
      error);
}

}  // namespace kavo::print
