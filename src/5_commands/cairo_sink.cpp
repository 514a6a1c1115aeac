// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/cairo_sink.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "1_platform/graphics.h"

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
