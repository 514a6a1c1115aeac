// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plan exported without a window: its printed page as a PNG picture, or as
// a PDF or SVG of vectors, with the footer and, to scale, the scale label.
//
// The page is letter paper, 8.5 x 11 inches (11 x 8.5 in landscape), at
// `dpi` dots per inch both ways. A drawing-area pixel covers what it covers
// on the printers: 1/64 inch times the paper factor of the print job (0.8
// full size in portrait, 1 in landscape, 0.6698666 or 0.6329113 to scale).
// Without a dpi the dots are as large as that, one a pixel; at full size
// the page then also draws texts and dimensions as the screen shows them,
// so the picture is the screen's.
//
// A thumbnail, for the file managers, is the plan's drawing alone: no page,
// no footer, cut to what is drawn and made to fit a square of the size
// asked for, black on white as printed, its edges smoothed.
#pragma once

#include <string>

namespace kavo::plan {
struct PlanState;
}

namespace kavo::exporting {

enum class Format { kPng, kPdf, kSvg, kDxf };

struct ExportRequest {
  std::string planPath, outPath;
  Format format = Format::kPng;
  bool toScale = false;
  bool landscape = false;
  int dpi = 0;           // 0: one dot a drawing-area pixel
  int thumbnail_px = 0;  // not 0: a PNG thumbnail this many pixels on its longer side
};

// Dots per inch the command line accepts.
constexpr int kMinDpi = 20, kMaxDpi = 600;
// Thumbnail sizes it accepts: the file managers ask for 128 to 1024.
constexpr int kMinThumbnail_px = 16, kMaxThumbnail_px = 1024;

struct PageGeometry {
  double dpi = 0;
  double factor = 0;  // page dots per drawing-area pixel, on both axes
  int width_px = 0, height_px = 0;
  double widthIn = 0, heightIn = 0;
  bool screenForms = false;  // texts and dimensions as on the screen
};
PageGeometry pageGeometry(const ExportRequest& r, bool metric);

// Exit codes of an export. kBadPlan: a plan that is no plan file or cannot be
// read whole, or a file to write that is the plan itself.
enum ExportResult : int { kExported = 0, kNotWritten = 1, kBadPlan = 2 };

// Reads the plan at `path` into `plan`; false with `error` set when it is
// no plan file or cannot be read whole.
bool loadPlanToExport(plan::PlanState& plan, const std::string& path, std::string& error);
// Whether writing `out` would overwrite the plan at `plan`: the same file
// under another spelling, through a link, or by name.
bool overwritesPlan(const std::string& plan, const std::string& out);
// Writes an export's bytes whole or not at all: kExported, or kNotWritten
// with `error` saying why.
int writeExport(const std::string& outPath, const std::string& bytes, std::string& error);

// Draws the plan's page (or, for kDxf, the plan as a drawing, see
// export_dxf.h) and writes it to r.outPath whole or not at all; the plan
// itself is never written.
// The owner's name for the footer comes from the settings file in the
// current directory. Returns an ExportResult, with `error` saying what was
// wrong.
int exportPlan(const ExportRequest& r, std::string& error);

}  // namespace kavo::exporting
