// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/cairo_document.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

namespace kavo::files {

namespace {

// Stream callback for cairo: appends each chunk to the std::string passed as closure and always
// reports success.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string cairoDocument(const DocumentPage& page, const std::function<void(cairo_t*)>& paint,
                          std::string& error) {
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  if (page.kind == DocumentKind::kPdf) {
    surface = cairo_pdf_surface_create_for_stream(append, &bytes, page.widthPt, page.heightPt);
    // A PDF page gets the page's title and "Kavo" as creator metadata; any other kind is made as
    // SVG measured in points.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, page.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kavo");
  } else {
    surface = cairo_svg_surface_create_for_stream(append, &bytes, page.widthPt, page.heightPt);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
  }
  cairo_t* cr = cairo_create(surface);
  paint(cr);
  cairo_show_page(cr);
  // The context's status is read before it is destroyed, since the context cannot be queried
  // afterwards.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Finishing the surface flushes its remaining output through append. Only after this are the
  // bytes complete and the surface's own status known.
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // Success needs both statuses clear and some output. Otherwise an empty string is returned with
  // `error` set.
  if (status == CAIRO_STATUS_SUCCESS && !bytes.empty()) return bytes;
  error = status == CAIRO_STATUS_SUCCESS ? "no bytes were made" : cairo_status_to_string(status);
  return {};
}

}  // namespace kavo::files
