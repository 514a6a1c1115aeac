// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/cairo_sink.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "1_platform/code_page.h"
#include "1_platform/graphics.h"
#include "1_platform/pixel_outline.h"

// The invisible texts' font is found through fontconfig, which keeps what it
// found until the process ends and never frees it: not a leak of ours, and
// not one that grows. The leak checker of a sanitized build asks for this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace kavo::exporting {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTiny = 1e-3;  // a radius of 0 still needs an invertible scale

double radians(double deg) { return deg * kPi / 180.0; }

// The arc of the ellipse round (cx, cy) from parametric angle `fromDeg` to
// `toDeg` (counter-clockwise when toDeg is larger), added to the path.
// Device y runs down, so cairo's angle is the negative of ours.
void arcPath(cairo_t* cr, double cx, double cy, double rx, double ry, double fromDeg, double toDeg) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, kTiny), std::max(ry, kTiny));
  if (toDeg >= fromDeg)
    cairo_arc_negative(cr, 0, 0, 1, -radians(fromDeg), -radians(toDeg));
  else
    cairo_arc(cr, 0, 0, 1, -radians(fromDeg), -radians(toDeg));
  cairo_restore(cr);
}

// The length of the ellipse's outline between two parametric angles.
double arcLength(double rx, double ry, double fromDeg, double toDeg) {
  constexpr int kSteps = 32;  // Simpson's rule; even
  const double a = radians(fromDeg), h = (radians(toDeg) - a) / kSteps;
  auto speed = [&](double t) { return std::hypot(rx * std::sin(t), ry * std::cos(t)); };
  double sum = speed(a) + speed(a + kSteps * h);
  for (int i = 1; i < kSteps; ++i) sum += (i % 2 ? 4 : 2) * speed(a + i * h);
  return std::abs(sum * h / 3);
}

// An arc's angles as the raster draws it: the whole outline from 0 to 360,
// or from the start to an end at most 360 degrees later.
void sweepOf(int startDeg, int endDeg, int& from, int& to) {
  if (endDeg - startDeg >= 360) {
    from = 0, to = 360;
    return;
  }
  from = ((startDeg % 360) + 360) % 360;
  to = ((endDeg % 360) + 360) % 360;
  if (to == 0 && endDeg > startDeg) to = 360;
  if (from > to) to += 360;
}

}  // namespace

// Clips to the shape's clip unless that is the whole page, and puts the
// drawing state back afterwards.
class CairoSink::Scope {
 public:
  Scope(const CairoSink& s, const gfx::VectorClip& c) : cr_(s.cr_) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    if (c.x1 > 0 || c.y1 > 0 || c.x2 < s.width_px_ - 1 || c.y2 < s.height_px_ - 1) {
      cairo_rectangle(cr_, c.x1, c.y1, c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
      cairo_clip(cr_);
    }
  }
  ~Scope() { cairo_restore(cr_); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  cairo_t* cr_;
};

CairoSink::CairoSink(cairo_t* cr, int pageWidth_px, int pageHeight_px)
    : cr_(cr), width_px_(pageWidth_px), height_px_(pageHeight_px) {}

void CairoSink::setColour(int colour) {
  const double v = colour == 0 ? 1.0 : 0.0;
  cairo_set_source_rgb(cr_, v, v, v);
}

// The raster steps one pixel along the major axis per pixel of the line:
// the dots, the ends and the thickness across that axis follow the step.
void CairoSink::line(const gfx::VectorClip& clip, const gfx::VectorPen& pen, int x1, int y1, int x2, int y2) {
  const Scope scope(*this, clip);
  setColour(pen.colour);
  const int dx = x2 - x1, dy = y2 - y1, du = std::max(std::abs(dx), std::abs(dy));
  const int half = pen.thickness == gfx::kThickWidth ? 1 : 0;
  if (du == 0) {  // one pixel, thick across the x axis
    cairo_rectangle(cr_, x1, y1 - half, 1, 1 + 2 * half);
    cairo_fill(cr_);
    return;
  }
  const double length = std::hypot(dx, dy), step = length / du;
  const double ex = dx / length * step / 2, ey = dy / length * step / 2;
  cairo_move_to(cr_, x1 + 0.5 - ex, y1 + 0.5 - ey);
  cairo_line_to(cr_, x2 + 0.5 + ex, y2 + 0.5 + ey);
  cairo_set_line_width(cr_, (1 + 2 * half) / step);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  if (pen.style == gfx::kDottedLine) {
    const double dots[2] = {2 * step, 2 * step};
    cairo_set_dash(cr_, dots, 2, 0);
  }
  cairo_stroke(cr_);
}

// A thick outline is three concentric ones: a stroke three pixels wide.
// The dots of a dotted outline are counted from the vertical axis outwards
// in each quarter, one a pixel, about sqrt(rx^2 + ry^2) pixels a quarter.
void CairoSink::arc(const gfx::VectorClip& clip, const gfx::VectorPen& pen, int cx, int cy, int rx, int ry,
                    int startDeg, int endDeg) {
  const Scope scope(*this, clip);
  setColour(pen.colour);
  const int half = pen.thickness == gfx::kThickWidth ? 1 : 0;
  if (rx == 0 && ry == 0) {
    cairo_rectangle(cr_, cx - half, cy - half, 1 + 2 * half, 1 + 2 * half);
    cairo_fill(cr_);
    return;
  }
  int from, to;
  sweepOf(startDeg, endDeg, from, to);
  const double x = cx + 0.5, y = cy + 0.5;
  cairo_set_line_width(cr_, 1 + 2 * half);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  if (pen.style != gfx::kDottedLine) {
    arcPath(cr_, x, y, rx, ry, from, to);
    cairo_stroke(cr_);
    return;
  }
  const double step = arcLength(rx, ry, 0, 90) / std::max(1.0, std::hypot(rx, ry));
  const double dots[2] = {2 * step, 2 * step};
  for (int base = 0; base < to; base += 90) {
    const int a = std::max(from, base), b = std::min(to, base + 90);
    if (a >= b) continue;
    const int axis = (base / 90) % 2 == 0 ? base + 90 : base;  // 90 or 270, and those plus 360
    const int near = axis == b ? b : a, far = axis == b ? a : b;
    cairo_set_dash(cr_, dots, 2, arcLength(rx, ry, axis, near));
    arcPath(cr_, x, y, rx, ry, near, far);
    cairo_stroke(cr_);
  }
}

void CairoSink::fillSlice(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int cx, int cy, int rx,
                          int ry, int startDeg, int endDeg) {
  const Scope scope(*this, clip);
  int from, to;
  sweepOf(startDeg, endDeg, from, to);
  const double x = cx + 0.5, y = cy + 0.5;
  if (to - from < 360) cairo_move_to(cr_, x, y);
  arcPath(cr_, x, y, rx + 0.5, ry + 0.5, from, to);
  cairo_close_path(cr_);
  fillPath(fill);
}

void CairoSink::fillRect(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int x1, int y1, int x2,
                         int y2) {
  const Scope scope(*this, clip);
  cairo_rectangle(cr_, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
  fillPath(fill);
}

void CairoSink::textStroke(const gfx::VectorClip& clip, int colour,
                           std::span<const gfx::VectorPoint> points) {
  if (points.empty()) return;
  const Scope scope(*this, clip);
  setColour(colour);
  cairo_move_to(cr_, points[0].x + 0.5, points[0].y + 0.5);
  for (const gfx::VectorPoint& p : points.subspan(1)) cairo_line_to(cr_, p.x + 0.5, p.y + 0.5);
  cairo_set_line_width(cr_, 1);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

// One path for the whole string: no edge inside a glyph for a viewer to
// smooth into a seam.
void CairoSink::textPixels(const gfx::VectorClip& clip, int colour, std::span<const gfx::VectorRun> runs) {
  const Scope scope(*this, clip);
  setColour(colour);
  for (const std::vector<gfx::Corner>& loop : gfx::outlineOf(runs)) {
    cairo_move_to(cr_, loop[0].x, loop[0].y);
    for (size_t i = 1; i < loop.size(); ++i) cairo_line_to(cr_, loop[i].x, loop[i].y);
    cairo_close_path(cr_);
  }
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr_);
}

// The text is set in a standard sans-serif font stretched to the box its
// strokes or pixels cover, so that a viewer selects what the page shows.
// Kept until the page is drawn, then painted over it in white multiplied
// into the page: a PDF keeps it as text, and every colour under it stays as
// it was. (A transparent colour would be dropped by cairo as drawing
// nothing; white multiplied inside a recording would become a transparency
// group, which viewers smooth differently.)
void CairoSink::text(const gfx::VectorClip& clip, const gfx::VectorText& t) {
  if (t.colour == 0 || t.length_px <= 0 || t.height_px <= 0) return;
  std::string chars(t.chars);
  for (char& c : chars)  // control characters draw nothing
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  if (chars.find_first_not_of(' ') == std::string::npos) return;
  // A text wholly outside the clip shows nothing.
  const double along = t.length_px, up = t.height_px;
  const double left = t.baseline.x - (t.vertical ? up : 0), right = t.baseline.x + (t.vertical ? 0 : along);
  const double top = t.baseline.y - (t.vertical ? along : up), bottom = t.baseline.y;
  if (right <= clip.x1 || left >= clip.x2 + 1 || bottom <= clip.y1 || top >= clip.y2 + 1) return;

  PageText text;
  text.utf8 = platform::utf8Text(chars);
  text.clip = clip;
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
  // Measured at a large size, since a font of a few pixels may be rounded.
  constexpr double kMeasureSize = 100;
  cairo_set_font_size(cr_, kMeasureSize);
  cairo_text_extents_t extents;
  if (capHeight_ <= 0) {
    cairo_text_extents(cr_, "H", &extents);
    capHeight_ = -extents.y_bearing / kMeasureSize;
  }
  cairo_text_extents(cr_, text.utf8.c_str(), &extents);
  cairo_restore(cr_);
  const double advance = extents.x_advance / kMeasureSize;
  if (advance <= 0 || capHeight_ <= 0) return;
  text.size = t.height_px / capHeight_;
  text.length = advance * text.size;
  cairo_matrix_init_translate(&text.frame, t.baseline.x, t.baseline.y);
  if (t.vertical) cairo_matrix_rotate(&text.frame, -kPi / 2);  // x up the page, y across to the right
  cairo_matrix_scale(&text.frame, t.length_px / text.length, 1);
  texts_.push_back(std::move(text));
}

void CairoSink::showTexts(cairo_t* cr) const {
  for (const PageText& t : texts_) {
    cairo_save(cr);
    const gfx::VectorClip& c = t.clip;
    if (c.x1 > 0 || c.y1 > 0 || c.x2 < width_px_ - 1 || c.y2 < height_px_ - 1) {
      cairo_rectangle(cr, c.x1, c.y1, c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
      cairo_clip(cr);
    }
    cairo_transform(cr, &t.frame);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, t.size);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, t.utf8.c_str());
    cairo_restore(cr);
  }
}

std::string CairoSink::svgTexts(cairo_t* cr) const {
  cairo_matrix_t toUser;
  cairo_get_matrix(cr, &toUser);
  std::string out;
  for (const PageText& t : texts_) {
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &t.frame, &toUser);
    char head[320];
    std::snprintf(head, sizeof head,
                  "<text transform=\"matrix(%.6g %.6g %.6g %.6g %.6g %.6g)\" font-family=\"sans-serif\" "
                  "font-size=\"%.6g\" textLength=\"%.6g\" lengthAdjust=\"spacingAndGlyphs\" "
                  "fill-opacity=\"0\" xml:space=\"preserve\">",
                  m.xx, m.yx, m.xy, m.yy, m.x0, m.y0, t.size, t.length);
    out += head;
    for (char c : t.utf8) {
      if (c == '&')
        out += "&amp;";
      else if (c == '<')
        out += "&lt;";
      else if (c == '>')
        out += "&gt;";
      else
        out += c;
    }
    out += "</text>\n";
  }
  return out;
}

// The hatch is a grid of one-pixel lines on every fourth row and column of
// the page, over the paper.
void CairoSink::fillPath(const gfx::VectorFill& fill) {
  if (fill.style != gfx::kHatchFill) {
    setColour(fill.style == gfx::kEmptyFill ? 0 : fill.colour);
    cairo_fill(cr_);
    return;
  }
  setColour(0);
  cairo_fill_preserve(cr_);
  double x1, y1, x2, y2;
  cairo_fill_extents(cr_, &x1, &y1, &x2, &y2);
  cairo_clip(cr_);
  setColour(fill.colour);
  const int left = static_cast<int>(std::floor(x1)), top = static_cast<int>(std::floor(y1));
  const int right = static_cast<int>(std::ceil(x2)), bottom = static_cast<int>(std::ceil(y2));
  for (int x = (left + 3) & ~3; x < right; x += 4) cairo_rectangle(cr_, x, top, 1, bottom - top);
  for (int y = (top + 3) & ~3; y < bottom; y += 4) cairo_rectangle(cr_, left, y, right - left, 1);
  cairo_fill(cr_);
}

}  // namespace kavo::exporting
