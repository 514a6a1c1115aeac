// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/export_page.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "1_platform/backend_headless.h"
#include "1_platform/code_page.h"
#include "1_platform/frame.h"
#include "3_screen/context.h"
#include "4_services/plan_file.h"
#include "4_services/printer_settings.h"
#include "5_commands/cairo_sink.h"
#include "5_commands/print_job.h"

namespace kavo::exporting {

namespace {

constexpr double kLetterWidthIn = 8.5, kLetterHeightIn = 11;
// The printers' base factors put 2.8125 dots of 180 dpi on a pixel (and the
// others as much in their dots): 1/64 inch.
constexpr double kPixelsPerInch = 64;

// The PDF's title, from the plan's file name in the program's upper case;
// a name that is not UTF-8 is taken for a DOS name in code page 437.
std::string planTitle(const std::string& path) {
  std::string stem = std::filesystem::path(path).stem().string();
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "Kavo plan " + platform::utf8Name(stem);
}

// The page as the printer receives it: paper white, every dot black, the
// drawing's own colour numbers kept.
std::string pngOfPage(const gfx::Surface& page, const PageGeometry& geometry) {
  platform::Frame frame;
  frame.width = page.width;
  frame.height = page.height;
  frame.pixels = page.pixels;
  frame.palette.fill({0, 0, 0});
  frame.palette[0] = {0xFF, 0xFF, 0xFF};
  return platform::pngBytes(frame, geometry.dpi);
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Runs `draw` on `page` with a cairo sink attached and returns the PDF or
// SVG file it made; empty when cairo failed.
template <class Draw>
std::string vectorsOfPage(gfx::Surface& page, const PageGeometry& geometry, Format format,
                          const std::string& title, Draw&& draw) {
  std::string bytes;
  const double widthPt = geometry.widthIn * 72, heightPt = geometry.heightIn * 72;
  cairo_surface_t* surface = nullptr;
  if (format == Format::kPdf) {
    surface = cairo_pdf_surface_create_for_stream(append, &bytes, widthPt, heightPt);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kavo");
  } else {
    surface = cairo_svg_surface_create_for_stream(append, &bytes, widthPt, heightPt);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
  }
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 72.0 / geometry.dpi, 72.0 / geometry.dpi);
  cairo_set_source_rgb(cr, 1, 1, 1);  // the paper
  cairo_paint(cr);
  CairoSink sink(cr, page.width, page.height);
  page.vectors = &sink;
  draw();
  page.vectors = nullptr;
  std::string texts;
  if (format == Format::kSvg)
    texts = sink.svgTexts(cr);
  else
    sink.showTexts(cr);
  cairo_show_page(cr);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!drawn || !finished) {
    bytes.clear();
  } else if (!texts.empty()) {
    // The texts go last, over everything: invisible, they only catch a search or a selection.
    const size_t end = bytes.rfind("</svg>");
    if (end != std::string::npos) bytes.insert(end, "<g>\n" + texts + "</g>\n");
  }
  return bytes;
}

// Loads the plan; false with `error` set when it cannot be read whole.
bool loadPlan(Context& ctx, const std::string& path, std::string& error) {
  plan::initElementStore(ctx.plan, 1);
  files::LoadDamage damage;
  std::string refusal;
  if (!files::readPlanFile(path, ctx.plan, damage, refusal)) {
    error = path + ": " + refusal;
    return false;
  }
  const std::vector<std::string> problems = damage.describe();
  if (problems.empty()) return true;
  error = path + " is damaged:";
  for (const std::string& p : problems) error += "\n  " + p;
  return false;
}

// Whether writing `out` would overwrite the plan at `plan`: the same file
// under another spelling, through a link, or by name.
bool overwritesPlan(const std::string& plan, const std::string& out) {
  struct stat p = {}, o = {};
  return ::stat(plan.c_str(), &p) == 0 && ::stat(out.c_str(), &o) == 0 && p.st_dev == o.st_dev &&
         p.st_ino == o.st_ino;
}

}  // namespace

PageGeometry pageGeometry(const ExportRequest& r, bool metric) {
  const double paper = print::paperFactor(r.toScale, metric, r.landscape, false);  // letter paper
  PageGeometry g;
  g.dpi = r.dpi > 0 ? r.dpi : kPixelsPerInch / paper;
  g.factor = r.dpi > 0 ? r.dpi * paper / kPixelsPerInch : 1.0;
  g.widthIn = r.landscape ? kLetterHeightIn : kLetterWidthIn;
  g.heightIn = r.landscape ? kLetterWidthIn : kLetterHeightIn;
  g.width_px = static_cast<int>(std::lround(g.widthIn * g.dpi));
  g.height_px = static_cast<int>(std::lround(g.heightIn * g.dpi));
  g.screenForms = r.dpi == 0 && !r.toScale;
  return g;
}

int exportPlan(const ExportRequest& r, std::string& error) {
  platform::HeadlessBackend backend("");
  platform::Platform pf(backend);
  Context ctx(pf);
  if (overwritesPlan(r.planPath, r.outPath)) {
    error = r.outPath + ": the same file as the plan " + r.planPath + "; nothing was written";
    return kBadPlan;
  }
  ui::readSettings(ctx);  // an export writes nothing but its page
  if (!loadPlan(ctx, r.planPath, error)) return kBadPlan;
  const bool metric = ctx.plan.header().x1 == 1;
  ctx.config.measureSystem = metric ? ui::kMetric : ui::kUsa;
  ctx.draw.dimensionsInMm = metric;
  ctx.print.scaleMode = r.toScale;

  const PageGeometry geometry = pageGeometry(r, metric);
  gfx::Surface page(geometry.width_px, geometry.height_px);
  auto draw = [&] {
    gfx::attach(ctx.g(), page);
    ctx.units.printScaleX = ctx.units.printScaleY = geometry.factor;
    // The printers' own corrections belong to their paper feed, not to a file.
    print::drawPage(ctx, 1.0, 1.0, geometry.screenForms ? plan::Ink::screen() : plan::Ink::paper());
    gfx::attach(ctx.g(), pf.display.screen);
  };
  std::string bytes;
  if (r.format == Format::kPng) {
    draw();
    bytes = pngOfPage(page, geometry);
  } else {
    bytes = vectorsOfPage(page, geometry, r.format, planTitle(r.planPath), draw);
  }
  if (bytes.empty()) {
    error = r.outPath + ": the page could not be made";
    return kNotWritten;
  }
  if (const int e = files::writeWhole(r.outPath, bytes.data(), bytes.size(), files::Create::kReplace)) {
    error = r.outPath + ": " + std::strerror(e);
    return kNotWritten;
  }
  return kExported;
}

}  // namespace kavo::exporting
