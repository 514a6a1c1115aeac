// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/export_page.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "1_platform/backend_headless.h"
#include "1_platform/code_page.h"
#include "1_platform/frame.h"
#include "1_platform/rgb_image.h"
#include "2_plan/renderer.h"
#include "2_plan/units.h"
#include "3_screen/context.h"
#include "4_services/cairo_document.h"
#include "4_services/plan_file.h"
#include "4_services/printer_settings.h"
#include "5_commands/cairo_sink.h"
#include "5_commands/export_dxf.h"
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

// Runs `draw` on `page` with a cairo sink attached and returns the PDF or
// SVG file it made; empty when cairo failed.
template <class Draw>
std::string vectorsOfPage(gfx::Surface& page, const PageGeometry& geometry, Format format,
                          const std::string& title, Draw&& draw) {
  std::string texts, why;
  const files::DocumentKind kind =
      format == Format::kPdf ? files::DocumentKind::kPdf : files::DocumentKind::kSvg;
  std::string bytes = files::cairoDocument(
      {kind, geometry.widthIn * 72, geometry.heightIn * 72, title},
      [&](cairo_t* cr) {
        cairo_scale(cr, 72.0 / geometry.dpi, 72.0 / geometry.dpi);
        cairo_set_source_rgb(cr, 1, 1, 1);  // the paper
        cairo_paint(cr);
        CairoSink sink(cr, page.width, page.height);
        page.vectors = &sink;
        draw();
        page.vectors = nullptr;
        if (format == Format::kSvg)
          texts = sink.svgTexts(cr);
        else
          sink.showTexts(cr);
      },
      why);
  if (!bytes.empty() && !texts.empty()) {
    // The texts go last, over everything: invisible, they only catch a search or a selection.
    const size_t end = bytes.rfind("</svg>");
    if (end != std::string::npos) bytes.insert(end, "<g>\n" + texts + "</g>\n");
  }
  return bytes;
}

}  // namespace

bool loadPlanToExport(plan::PlanState& plan, const std::string& path, std::string& error) {
  plan::initElementStore(plan, 1);
  files::LoadDamage damage;
  std::string refusal;
  if (!files::readPlanFile(path, plan, damage, refusal)) {
    error = path + ": " + refusal;
    return false;
  }
  const std::vector<std::string> problems = damage.describe();
  if (problems.empty()) return true;
  error = path + " is damaged:";
  for (const std::string& p : problems) error += "\n  " + p;
  return false;
}

bool overwritesPlan(const std::string& plan, const std::string& out) {
  struct stat p = {}, o = {};
  return ::stat(plan.c_str(), &p) == 0 && ::stat(out.c_str(), &o) == 0 && p.st_dev == o.st_dev &&
         p.st_ino == o.st_ino;
}

namespace {

// --- Thumbnails -----------------------------------------------------------

// The drawing drawn `ss` times larger than the thumbnail, then made smaller
// by area: thin lines and small texts stay visible as grey, not broken.
constexpr int kSupersample = 3;
// The largest page dots a drawing-area pixel: a drawing a few pixels large
// is not drawn on a surface of gigabytes, but enlarged from this.
constexpr double kMaxThumbnailFactor = 8;

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

// The plan's elements alone on a surface of the drawing area, `factor` dots
// a drawing-area pixel, as the printers draw them.
gfx::Surface drawingSurface(Context& ctx, double factor) {
  const gfx::ViewPort& area = plan::kDrawingArea;
  gfx::Surface surface(static_cast<int>(std::ceil((area.x2 + 1) * factor)),
                       static_cast<int>(std::ceil((area.y2 + 1) * factor)));
  gfx::attach(ctx.g(), surface);
  plan::Units& u = ctx.units;
  u.printScaleX = u.printScaleY = factor;
  u.printMode = true;
  plan::printReplay(ctx.canvas(), ctx.plan, plan::Ink::paper());
  u.printMode = false;
  gfx::attach(ctx.g(), ctx.pf.display.screen);
  return surface;
}

// What is drawn on `s`; the whole surface when nothing is.
Box inkBox(const gfx::Surface& s) {
  Box b{s.width, s.height, 0, 0};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.pixels[static_cast<size_t>(y) * s.width + x]) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x + 1);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y + 1);
      }
  if (b.right <= b.left) return {0, 0, s.width, s.height};
  return b;
}

// `b` with a margin of a twentieth of its longer side, inside `s`.
Box withMargin(Box b, const gfx::Surface& s) {
  const int margin = std::max(1, std::max(b.width(), b.height()) / 20);
  return {std::max(0, b.left - margin), std::max(0, b.top - margin), std::min(s.width, b.right + margin),
          std::min(s.height, b.bottom + margin)};
}

// The plan's drawing as a PNG, `size_px` pixels on its longer side. Drawn
// once a pixel a dot to find where the drawing is, then again at the size
// that puts it kSupersample times the thumbnail, and made smaller by area.
std::string thumbnailOf(Context& ctx, int size_px) {
  const gfx::Surface sketch = drawingSurface(ctx, 1.0);
  const Box where = withMargin(inkBox(sketch), sketch);
  const double factor = std::min(kMaxThumbnailFactor, static_cast<double>(size_px) * kSupersample /
                                                          std::max(where.width(), where.height()));
  const gfx::Surface drawing = drawingSurface(ctx, factor);
  const Box cut{static_cast<int>(std::floor(where.left * factor)),
                static_cast<int>(std::floor(where.top * factor)),
                std::min(drawing.width, static_cast<int>(std::ceil(where.right * factor))),
                std::min(drawing.height, static_cast<int>(std::ceil(where.bottom * factor)))};
  // Each dot drawn grows to kSupersample dots across, so that a line one
  // dot wide, as the printers draw it, is a thumbnail pixel wide.
  const int w = cut.width(), h = cut.height(), reach = kSupersample / 2;
  const auto inked = [&](int x, int y) {
    return drawing.pixels[static_cast<size_t>(cut.top + y) * drawing.width + cut.left + x] != 0;
  };
  std::vector<uint8_t> across(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int dx = -reach; dx <= reach && !across[static_cast<size_t>(y) * w + x]; ++dx)
        if (x + dx >= 0 && x + dx < w && inked(x + dx, y)) across[static_cast<size_t>(y) * w + x] = 1;
  platform::RgbImage picture = platform::rgbImage(w, h, {0xFF, 0xFF, 0xFF});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int dy = -reach; dy <= reach; ++dy)
        if (y + dy >= 0 && y + dy < h && across[static_cast<size_t>(y + dy) * w + x]) {
          picture.at(x, y) = {0, 0, 0};
          break;
        }
  const bool wide = cut.width() >= cut.height();
  const auto shorter = [&](int side, int longer) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(size_px) * side / longer)));
  };
  const int width_px = wide ? size_px : shorter(cut.width(), cut.height());
  const int height_px = wide ? shorter(cut.height(), cut.width()) : size_px;
  return platform::pngBytes(platform::resampleByArea(picture, width_px, height_px));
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
  if (r.format == Format::kDxf) return exportDxf(r, error);
  platform::HeadlessBackend backend("");
  platform::Platform pf(backend);
  Context ctx(pf);
  if (overwritesPlan(r.planPath, r.outPath)) {
    error = r.outPath + ": the same file as the plan " + r.planPath + "; nothing was written";
    return kBadPlan;
  }
  ui::readSettings(ctx);  // an export writes nothing but its page
  if (!loadPlanToExport(ctx.plan, r.planPath, error)) return kBadPlan;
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
  if (r.thumbnail_px > 0) {
    bytes = thumbnailOf(ctx, r.thumbnail_px);
  } else if (r.format == Format::kPng) {
    draw();
    bytes = pngOfPage(page, geometry);
  } else {
    bytes = vectorsOfPage(page, geometry, r.format, planTitle(r.planPath), draw);
  }
  if (bytes.empty()) {
    error = r.outPath + ": the page could not be made";
    return kNotWritten;
  }
  return writeExport(r.outPath, bytes, error);
}

int writeExport(const std::string& outPath, const std::string& bytes, std::string& error) {
  if (const int e = files::writeWhole(outPath, bytes.data(), bytes.size(), files::Create::kReplace)) {
    error = outPath + ": " + std::strerror(e);
    return kNotWritten;
  }
  return kExported;
}

}  // namespace kavo::exporting
