// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/dxf_sink.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "1_platform/graphics.h"

namespace kavo::exporting {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Samples along a shape per pixel of its length when an erase is laid on
// it; the ends of a cut are then found by halving to a hair.
constexpr double kSamplesPerPixel = 4;
constexpr int kMaxSamples = 200000;
// A line in the background colour cuts a piece that runs along it: one whose
// direction is within about 17 degrees of its own.
constexpr double kAlongSine = 0.3;
// What a cut leaves of a piece shorter than a pixel is dropped: the stub of a
// wall's face that a joint trims half a pixel short of its end lies on the
// next wall's face, which is drawn over it.
constexpr double kShortest_px = 1;

struct Box {
  double x1, y1, x2, y2;
  bool meets(const Box& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
  bool holds(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

double wrapDeg(double d) {
  d = std::fmod(d, 360);
  return d < 0 ? d + 360 : d;
}

using Stretches = std::vector<std::pair<double, double>>;

// The angles in [0, 360) whose cosine lies from `lo` to `hi`.
Stretches anglesOfCosine(double lo, double hi) {
  lo = std::max(lo, -1.0), hi = std::min(hi, 1.0);
  if (lo > hi) return {};
  const double a = std::acos(hi) / kDegree, b = std::acos(lo) / kDegree;  // 0 <= a <= b <= 180
  return {{a, b}, {360 - b, 360 - a}};
}

// The angles in [0, 360) whose sine lies from `lo` to `hi`.
Stretches anglesOfSine(double lo, double hi) {
  lo = std::max(lo, -1.0), hi = std::min(hi, 1.0);
  if (lo > hi) return {};
  const double a = std::asin(lo) / kDegree, b = std::asin(hi) / kDegree;  // -90 <= a <= b <= 90
  Stretches out{{180 - b, 180 - a}};
  if (a >= 0) {
    out.emplace_back(a, b);
  } else {
    out.emplace_back(a + 360, 360);
    if (b >= 0)
      out.emplace_back(0, b);
    else
      out.back().second = b + 360;
  }
  return out;
}

// Angles of [0, 360) turned by `deg`, back in [0, 360).
Stretches turned(const Stretches& angles, double deg) {
  Stretches out;
  for (const auto& [a, z] : angles) {
    const double from = wrapDeg(a + deg), to = from + (z - a);
    if (to <= 360) {
      out.emplace_back(from, to);
    } else {
      out.emplace_back(from, 360);
      out.emplace_back(0, to - 360);
    }
  }
  return out;
}

// Angles of [0, 360) as the parameters from `from` to `to` they stand for,
// a curve running past 360 meeting them again.
Stretches overTurns(const Stretches& angles, double from, double to) {
  Stretches out;
  for (double turn = std::floor(from / 360) * 360; turn <= to; turn += 360)
    for (const auto& [a, z] : angles)
      if (std::max(from, a + turn) <= std::min(to, z + turn))
        out.emplace_back(std::max(from, a + turn), std::min(to, z + turn));
  std::sort(out.begin(), out.end());
  return out;
}

Stretches overlap(const Stretches& p, const Stretches& q) {
  Stretches out;
  for (const auto& [a, b] : p)
    for (const auto& [c, d] : q)
      if (std::max(a, c) <= std::min(b, d)) out.emplace_back(std::max(a, c), std::min(b, d));
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// A line or a curve, and the stretches of its parameter still visible: t
// from 0 to 1 along a line, the parametric angle in degrees along a curve.
struct DxfSink::Shape {
  DxfPiece piece;
  std::vector<std::pair<double, double>> visible;
  Box box;

  void at(double p, double& x, double& y) const {
    if (!piece.curve) {
      x = piece.x1 + p * (piece.x2 - piece.x1), y = piece.y1 + p * (piece.y2 - piece.y1);
      return;
    }
    x = piece.cx + piece.rx * std::cos(p * kDegree), y = piece.cy - piece.ry * std::sin(p * kDegree);
  }
  void direction(double p, double& dx, double& dy) const {
    if (!piece.curve) {
      dx = piece.x2 - piece.x1, dy = piece.y2 - piece.y1;
      return;
    }
    dx = -piece.rx * std::sin(p * kDegree), dy = -piece.ry * std::cos(p * kDegree);
  }
  // The stretches of the parameter from `from` to `to` whose points lie in
  // `b`, in order: only there can an erase of that box cut, so a long
  // shape is searched only where it meets a small erase.
  Stretches within(const Box& b, double from, double to) const {
    if (!piece.curve) {
      double lo = from, hi = to;
      const auto clip = [&](double start, double delta, double min, double max) {
        if (delta == 0) {
          if (start < min || start > max) hi = lo - 1;
          return;
        }
        double t1 = (min - start) / delta, t2 = (max - start) / delta;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1), hi = std::min(hi, t2);
      };
      clip(piece.x1, piece.x2 - piece.x1, b.x1, b.x2);
      clip(piece.y1, piece.y2 - piece.y1, b.y1, b.y2);
      if (lo > hi) return {};
      return {{lo, hi}};
    }
    // x = cx + rx cos p and y = cy - ry sin p; a radius of 0 keeps a side still.
    const Stretches all{{0, 360}};
    const auto side = [&](double centre, double radius, double min, double max, bool sine) {
      if (radius <= 0) return centre >= min && centre <= max ? all : Stretches{};
      return sine ? anglesOfSine((centre - max) / radius, (centre - min) / radius)
                  : anglesOfCosine((min - centre) / radius, (max - centre) / radius);
    };
    return overTurns(
        overlap(side(piece.cx, piece.rx, b.x1, b.x2, false), side(piece.cy, piece.ry, b.y1, b.y2, true)),
        from, to);
  }
  // The stretches from `from` to `to` whose points lie within `half` across
  // the line through (x1, y1) and (x2, y2): only there can a band along that
  // line cut, and a shape crossing it is searched only where it crosses.
  Stretches across(double x1, double y1, double x2, double y2, double half, double from, double to) const {
    const double ux = x2 - x1, uy = y2 - y1, len = std::hypot(ux, uy);
    if (len == 0) return {{from, to}};
    // The distance across is c + a cos p + b sin p along a curve, c + a t along a line.
    const double c = (curveOrStart(true) - x1) * uy / len - (curveOrStart(false) - y1) * ux / len;
    if (!piece.curve) {
      const double a = ((piece.x2 - piece.x1) * uy - (piece.y2 - piece.y1) * ux) / len;
      if (a == 0) return std::abs(c) <= half ? Stretches{{from, to}} : Stretches{};
      double t1 = (-half - c) / a, t2 = (half - c) / a;
      if (t1 > t2) std::swap(t1, t2);
      if (std::max(from, t1) > std::min(to, t2)) return {};
      return {{std::max(from, t1), std::min(to, t2)}};
    }
    const double a = piece.rx * uy / len, b = piece.ry * ux / len, r = std::hypot(a, b);
    if (r == 0) return std::abs(c) <= half ? Stretches{{from, to}} : Stretches{};
    // a cos p + b sin p = r cos(p - phase)
    const double phase = std::atan2(b, a) / kDegree;
    return overTurns(turned(anglesOfCosine((-half - c) / r, (half - c) / r), phase), from, to);
  }
  // A line's start or a curve's centre, x or y.
  double curveOrStart(bool x) const {
    if (piece.curve) return x ? piece.cx : piece.cy;
    return x ? piece.x1 : piece.y1;
  }
  // The pixels a stretch of the parameter covers.
  double length(double from, double to) const {
    if (!piece.curve) return (to - from) * std::hypot(piece.x2 - piece.x1, piece.y2 - piece.y1);
    return (to - from) * kDegree * std::max(piece.rx, piece.ry);
  }
};

// What a shape in the background colour covers.
struct DxfSink::Eraser {
  enum Kind { kBand, kRect, kSlice } kind = kRect;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a band's middle line, or a rectangle's edges
  double half = 0.5;                      // a band's half width
  double cx = 0, cy = 0, rx = 0, ry = 0, startDeg = 0, spanDeg = 360;  // a slice
  int figure = -1;
  Box box;

  bool inside(double x, double y) const {
    switch (kind) {
      case kRect: return x >= x1 && x <= x2 && y >= y1 && y <= y2;
      case kBand: {
        const double ux = x2 - x1, uy = y2 - y1, len = std::hypot(ux, uy);
        const double along = ((x - x1) * ux + (y - y1) * uy) / len;
        const double across = ((x - x1) * uy - (y - y1) * ux) / len;
        return along >= -0.5 && along <= len + 0.5 && std::abs(across) <= half + 1e-6;
      }
      case kSlice: {
        const double dx = x - cx, dy = y - cy;
        const double ex = dx / (rx + 0.5), ey = dy / (ry + 0.5);
        if (ex * ex + ey * ey > 1 + 1e-9) return false;
        if (spanDeg >= 360) return true;
        const double deg = std::atan2(-dy / std::max(ry, 1e-9), dx / std::max(rx, 1e-9)) / kDegree;
        if (wrapDeg(deg - startDeg) <= spanDeg) return true;
        // Within half a pixel of either straight edge.
        for (const double edge : {startDeg, startDeg + spanDeg}) {
          const double ux = rx * std::cos(edge * kDegree), uy = -ry * std::sin(edge * kDegree);
          const double len2 = ux * ux + uy * uy;
          if (len2 <= 0) continue;
          const double t = std::clamp((dx * ux + dy * uy) / len2, 0.0, 1.0);
          if (std::hypot(dx - t * ux, dy - t * uy) <= 0.5 + 1e-6) return true;
        }
        return false;
      }
    }
    return false;
  }
};

// A text and the points of its box that no cleared area has covered yet.
struct DxfSink::Label {
  DxfText text;
  std::vector<std::pair<double, double>> uncovered;
};

DxfSink::DxfSink(Cuts cuts) : cuts_(cuts) {}
DxfSink::~DxfSink() = default;

void DxfSink::beginFigure(const DxfFigure& figure) {
  figures_.push_back(figure);
  figure_ = static_cast<int>(figures_.size()) - 1;
}

void DxfSink::line(const gfx::VectorClip& clip, const gfx::VectorPen& pen, int x1, int y1, int x2, int y2) {
  const double half = pen.thickness == gfx::kThickWidth ? 1.5 : 0.5;
  if (pen.colour == 0) {
    if (x1 == x2 && y1 == y2) return;  // a dot cuts nothing worth a cut
    Eraser e;
    e.kind = Eraser::kBand;
    e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2, e.half = half, e.figure = figure_;
    e.box = {std::min(x1, x2) - half - 1, std::min(y1, y2) - half - 1, std::max(x1, x2) + half + 1,
             std::max(y1, y2) + half + 1};
    erase(clip, e);
    return;
  }
  Shape s;
  s.piece = {.curve = false,
             .layer = layer_,
             .thick = pen.thickness == gfx::kThickWidth,
             .dotted = pen.style == gfx::kDottedLine,
             .figure = figure_,
             .x1 = double(x1),
             .y1 = double(y1),
             .x2 = double(x2),
             .y2 = double(y2)};
  s.visible = {{0.0, 1.0}};
  s.box = {double(std::min(x1, x2)), double(std::min(y1, y2)), double(std::max(x1, x2)),
           double(std::max(y1, y2))};
  shapes_.push_back(std::move(s));
}

void DxfSink::arc(const gfx::VectorClip&, const gfx::VectorPen& pen, int cx, int cy, int rx, int ry,
                  int startDeg, int endDeg) {
  // Painting a curve off happens only outside a replay; a curve without
  // size is a dot.
  if (pen.colour == 0 || rx <= 0 || ry <= 0) return;
  double end = endDeg;
  if (end < startDeg) end += 360;
  if (end - startDeg >= 360) end = startDeg + 360;
  Shape s;
  s.piece = {.curve = true,
             .layer = layer_,
             .thick = pen.thickness == gfx::kThickWidth,
             .dotted = pen.style == gfx::kDottedLine,
             .figure = figure_,
             .cx = double(cx),
             .cy = double(cy),
             .rx = double(rx),
             .ry = double(ry),
             .startDeg = double(startDeg),
             .endDeg = end};
  s.visible = {{double(startDeg), end}};
  s.box = {double(cx - rx), double(cy - ry), double(cx + rx), double(cy + ry)};
  shapes_.push_back(std::move(s));
}

void DxfSink::fillSlice(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int cx, int cy, int rx,
                        int ry, int startDeg, int endDeg) {
  // Only a fill in the background erases; a fill in the drawing colour
  // (a bath sink's taps) is not kept.
  if (fill.style != gfx::kEmptyFill && fill.colour != 0) return;
  Eraser e;
  e.kind = Eraser::kSlice;
  e.cx = cx, e.cy = cy, e.rx = std::max(rx, 0), e.ry = std::max(ry, 0), e.startDeg = startDeg;
  double end = endDeg;
  if (end < startDeg) end += 360;
  e.spanDeg = std::min(end - startDeg, 360.0);
  e.figure = figure_;
  // The box of the slice, not of the whole ellipse: its centre, the ends of
  // its arc and where the arc turns (a door's quarter is a quarter of it).
  double left = 0, right = 0, top = 0, bottom = 0;
  const auto take = [&](double deg) {
    const double x = (e.rx + 0.5) * std::cos(deg * kDegree), y = -(e.ry + 0.5) * std::sin(deg * kDegree);
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
    bottom = std::max(bottom, y);
  };
  take(e.startDeg), take(e.startDeg + e.spanDeg);
  for (double turn = std::ceil(e.startDeg / 90) * 90; turn < e.startDeg + e.spanDeg; turn += 90) take(turn);
  e.box = {cx + left - 1, cy + top - 1, cx + right + 1, cy + bottom + 1};
  erase(clip, e);
}

void DxfSink::fillRect(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int x1, int y1, int x2,
                       int y2) {
  // Rectangles in a colour are the pixels of pixel-glyph text, which is
  // kept as text.
  if (fill.style != gfx::kEmptyFill && fill.colour != 0) return;
  Eraser e;
  e.kind = Eraser::kRect;
  e.x1 = std::min(x1, x2) - 0.5, e.y1 = std::min(y1, y2) - 0.5;
  e.x2 = std::max(x1, x2) + 0.5, e.y2 = std::max(y1, y2) + 0.5;
  e.figure = figure_;
  e.box = {e.x1, e.y1, e.x2, e.y2};
  erase(clip, e);
}

// A text's strokes and pixels are left for the text itself, told after them.
void DxfSink::textStroke(const gfx::VectorClip&, int, std::span<const gfx::VectorPoint>) {}

void DxfSink::text(const gfx::VectorClip&, const gfx::VectorText& t) {
  if (t.colour == 0 || t.chars.empty()) return;
  Label l;
  l.text = {std::string(t.chars),         layer_, t.x, t.y, t.horiz, t.vert, t.vertical,
            static_cast<int>(t.height_px)};
  // The box's corners, middles and centre, from its justification point.
  const double w = t.length_px, h = t.height_px;
  const double left = t.horiz == gfx::kCentreText ? -w / 2 : t.horiz == gfx::kRightText ? -w : 0;
  const double top = t.vert == gfx::kVCentreText ? -h / 2 : t.vert == gfx::kBottomText ? -h : 0;
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j) {
      const double along = left + w * i / 2, down = top + h * j / 2;
      l.uncovered.push_back(t.vertical ? std::pair{t.x + down, t.y - along}
                                       : std::pair{t.x + along, t.y + down});
    }
  labels_.push_back(std::move(l));
}

void DxfSink::erase(const gfx::VectorClip& clip, Eraser& e) {
  if (cuts_ == Cuts::kInClip) {
    e.box = {std::max(e.box.x1, clip.x1 - 0.5), std::max(e.box.y1, clip.y1 - 0.5),
             std::min(e.box.x2, clip.x2 + 0.5), std::min(e.box.y2, clip.y2 + 0.5)};
    if (e.box.x1 > e.box.x2 || e.box.y1 > e.box.y2) return;
  }
  if (e.kind != Eraser::kBand)
    for (Label& l : labels_)
      std::erase_if(l.uncovered, [&](const std::pair<double, double>& p) {
        return e.box.holds(p.first, p.second) && e.inside(p.first, p.second);
      });

  for (Shape& s : shapes_) {
    const double reach = s.piece.thick ? 1.5 : 0.5;
    if (!e.box.meets({s.box.x1 - reach, s.box.y1 - reach, s.box.x2 + reach, s.box.y2 + reach})) continue;
    std::vector<std::pair<double, double>> kept;
    bool cut = false;
    for (const auto& [from, to] : s.visible) {
      double start = from;  // of the visible stretch being built
      // Only where the shape meets the erase's box can it be cut, and a
      // band's only where it lies within the band's width across.
      Stretches reached = s.within(e.box, from, to);
      if (e.kind == Eraser::kBand && !reached.empty())
        reached = overlap(reached, s.across(e.x1, e.y1, e.x2, e.y2, e.half + 1e-6, from, to));
      for (const std::pair<double, double>& stretch : reached) {
        const double lo = stretch.first, hi = stretch.second;  // lambdas cannot take bindings in C++20
        if (e.kind == Eraser::kRect) {                         // the box is the rectangle: all of it is cut
          if (lo > start) kept.emplace_back(start, lo);
          start = std::max(start, hi);
          cut = true;
          continue;
        }
        const int n = std::clamp(static_cast<int>(s.length(lo, hi) * kSamplesPerPixel) + 2, 2, kMaxSamples);
        auto param = [&](int i) { return lo + (hi - lo) * i / n; };
        auto in = [&](double p) {
          double x, y;
          s.at(p, x, y);
          return e.inside(x, y);
        };
        // The edge of a run between an outside and an inside parameter.
        auto edge = [&](double out, double inside) {
          for (int k = 0; k < 40; ++k) {
            const double mid = (out + inside) / 2;
            (in(mid) ? inside : out) = mid;
          }
          return inside;
        };
        int i = 0;
        while (i <= n) {
          if (!in(param(i))) {
            ++i;
            continue;
          }
          int j = i;
          while (j + 1 <= n && in(param(j + 1))) ++j;
          const double a = i == 0 ? lo : edge(param(i - 1), param(i));
          const double b = j == n ? hi : edge(param(j + 1), param(j));
          bool cuts = true;
          if (e.kind == Eraser::kBand) {
            double dx, dy;
            s.direction((a + b) / 2, dx, dy);
            const double ex = e.x2 - e.x1, ey = e.y2 - e.y1;
            const double sine =
                std::abs(dx * ey - dy * ex) / (std::hypot(dx, dy) * std::hypot(ex, ey) + 1e-12);
            cuts = sine < kAlongSine;
          }
          if (cuts) {
            if (a > start) kept.emplace_back(start, a);
            start = b;
            cut = true;
          }
          i = j + 1;
        }
      }
      if (to > start) kept.emplace_back(start, to);
    }
    if (!cut) continue;
    std::erase_if(
        kept, [&](const std::pair<double, double>& k) { return s.length(k.first, k.second) < kShortest_px; });
    s.visible = std::move(kept);
    if (s.piece.figure >= 0 && s.piece.figure != e.figure) figures_[s.piece.figure].cut = true;
  }
}

std::vector<DxfPiece> DxfSink::pieces() const {
  std::vector<DxfPiece> out;
  for (const Shape& s : shapes_)
    for (const auto& [from, to] : s.visible) {
      DxfPiece p = s.piece;
      if (p.curve) {
        p.startDeg = from, p.endDeg = to;
      } else {
        s.at(from, p.x1, p.y1);
        s.at(to, p.x2, p.y2);
      }
      out.push_back(p);
    }
  return out;
}

std::vector<DxfText> DxfSink::texts() const {
  std::vector<DxfText> out;
  for (const Label& l : labels_)
    if (!l.uncovered.empty()) out.push_back(l.text);
  return out;
}

}  // namespace kavo::exporting
