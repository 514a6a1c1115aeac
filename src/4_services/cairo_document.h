// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-page PDF or SVG document made with cairo in memory: the printed
// page's PDF, the vector page sent to CUPS and the exports all end the same
// way, and a document cairo could not finish is no document.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace kavo::files {

enum class DocumentKind { kPdf, kSvg };

struct DocumentPage {
  DocumentKind kind = DocumentKind::kPdf;
  double widthPt = 0, heightPt = 0;  // the paper, in points
  std::string title;                 // a PDF's title, UTF-8
};

// Makes the page, drawn by `paint`; returns the file's bytes, or nothing
// with `error` saying what cairo said.
std::string cairoDocument(const DocumentPage& page, const std::function<void(cairo_t*)>& paint,
                          std::string& error);

}  // namespace kavo::files
