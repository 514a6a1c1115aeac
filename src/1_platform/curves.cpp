// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Circles, arcs, ellipses and the filled curved shapes.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "1_platform/graphics.h"
#include "1_platform/pixel_writer.h"

namespace kavo::gfx {

namespace {

using detail::PixelWriter;

constexpr double kPi = 3.14159265358979323846;

// The largest radius drawn: a larger one is drawn at this size. A quadrant's
// points are gathered in memory, 8 bytes each, and no page comes near it.
constexpr int kMaxRadius = 1 << 22;

// Midpoint ellipse: the first quadrant from (0, ry) to (rx, 0), each point once,
// y measured upwards. The decision values grow with the fourth power of the
// radii: 64 bits hold them up to radii of 2^14, beyond that 128 bits do.
template <class Wide, class Emit>
void quadrantIn(int rx, int ry, Emit&& emit) {
  if (rx == 0 || ry == 0) {  // a degenerate ellipse is a straight segment
    if (rx == 0)
      for (int y = ry; y >= 0; --y) emit(0, y);
    else
      for (int x = 0; x <= rx; ++x) emit(x, 0);
    return;
  }
  const Wide a2 = Wide{rx} * rx, b2 = Wide{ry} * ry;
  Wide x = 0, y = ry;
  // Decision values times four, so everything stays integral.
  Wide d = 4 * b2 - 4 * a2 * ry + a2;
  while (b2 * x < a2 * y) {
    emit(static_cast<int>(x), static_cast<int>(y));
    ++x;
    if (d < 0) {
      d += 4 * (2 * b2 * x + b2);
    } else {
      --y;
      d += 4 * (2 * b2 * x - 2 * a2 * y + b2);
    }
  }
  d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  Wide lastX = x;  // of the last point, which lies on the row y = 0
  while (y >= 0) {
    emit(static_cast<int>(x), static_cast<int>(y));
    lastX = x;
    --y;
    if (d > 0) {
      d += 4 * (a2 - 2 * a2 * y);
    } else {
      ++x;
      d += 4 * (2 * b2 * x - 2 * a2 * y + a2);
    }
  }
  // A very flat ellipse reaches its last row before its slope turns steep:
  // the rest of that row, out to the end of the long axis.
  for (int rest = static_cast<int>(lastX) + 1; rest <= rx; ++rest) emit(rest, 0);
}

template <class Emit>
void quadrant(int rx, int ry, Emit&& emit) {
  constexpr int kNarrowLimit = 1 << 14;
  if (rx <= kNarrowLimit && ry <= kNarrowLimit)
    quadrantIn<int64_t>(rx, ry, emit);
  else
    quadrantIn<__int128>(rx, ry, emit);
}

// The part of an outline an arc keeps, decided without trigonometry per
// point: a point's parametric angle is compared with the start and end angles
// by the sign of its cross product with their directions, which says the
// order of two angles within one quadrant. Quadrant q spans 90q to 90q + 90
// degrees, both ends included; points are given as (dx * ry, dyUp * rx).
class ArcRange {
 public:
  enum Verdict { kOut, kIn, kTest };

  ArcRange(int startDeg, int endDeg) {
    full_ = endDeg - startDeg >= 360;
    const int start = ((startDeg % 360) + 360) % 360;
    int end = ((endDeg % 360) + 360) % 360;
    if (!full_ && end == 0 && endDeg > startDeg) end = 360;
    wrap_ = start > end;  // an end below the start wraps past 360
    for (int q = 0; q < 4; ++q) {
      const int lo = 90 * q, hi = lo + 90;
      from_[q] = full_ || start <= lo ? Side{kIn} : start > hi ? Side{kOut} : Side::towards(start);
      to_[q] = full_ || end >= hi ? Side{kIn} : end < lo ? Side{kOut} : Side::towards(end);
      const Verdict a = from_[q].verdict, b = to_[q].verdict;
      if (wrap_)
        verdict_[q] = a == kIn || b == kIn ? kIn : a == kOut && b == kOut ? kOut : kTest;
      else
        verdict_[q] = a == kOut || b == kOut ? kOut : a == kIn && b == kIn ? kIn : kTest;
    }
  }

  bool full() const { return full_; }
  Verdict verdict(int q) const { return verdict_[q]; }
  // The angle of (px, py) is at least the start angle / at most the end angle.
  bool afterStart(int q, double px, double py) const { return from_[q].holds(px, py, 1); }
  bool beforeEnd(int q, double px, double py) const { return to_[q].holds(px, py, -1); }
  bool keeps(bool afterStart, bool beforeEnd) const {
    return wrap_ ? afterStart || beforeEnd : afterStart && beforeEnd;
  }
  bool contains(int q, double px, double py) const {
    return keeps(afterStart(q, px, py), beforeEnd(q, px, py));
  }
  // Where the start or end direction crosses the row at height py, as px,
  // when it is tested in quadrant q and not parallel to the row; else 0.
  double startCrossing(int q, double py) const { return from_[q].crossing(py); }
  double endCrossing(int q, double py) const { return to_[q].crossing(py); }

 private:
  struct Side {
    Verdict verdict;
    double dx = 0, dy = 0;  // the boundary's direction, when tested

    // Exact on the axes and diagonals, where points can lie on the boundary;
    // elsewhere no point can, as the tangent of the angle is irrational.
    static Side towards(int deg) {
      static const int kOctant[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
      if (deg % 45 == 0) return {kTest, double(kOctant[deg / 45 % 8][0]), double(kOctant[deg / 45 % 8][1])};
      return {kTest, std::cos(deg * kPi / 180.0), std::sin(deg * kPi / 180.0)};
    }
    double crossing(double py) const { return verdict == kTest && dy != 0 ? dx * py / dy : 0; }
    // `sign` 1: the point lies at or counter-clockwise of the boundary; -1: at or clockwise.
    bool holds(double px, double py, int sign) const {
      if (verdict != kTest) return verdict == kIn;
      return sign * (dx * py - dy * px) >= 0;
    }
  };

  bool full_, wrap_;
  Side from_[4], to_[4];
  Verdict verdict_[4];
};

// The first m in [lo, hi] where a predicate monotone in m differs from its
// value at lo, or hi + 1 where it never does. By bisection, or stepping from
// guess() when it has a good one (it returns -1 when not).
template <class Pred, class Guess>
int changeOf(int lo, int hi, Pred&& pred, Guess&& guess) {
  const bool first = pred(lo);
  if (pred(hi) == first) return hi + 1;
  const int m0 = guess();
  if (m0 < 0) {
    while (hi - lo > 1) {
      const int mid = lo + (hi - lo) / 2;
      (pred(mid) == first ? lo : hi) = mid;
    }
    return hi;
  }
  int m = std::clamp(m0, lo + 1, hi);  // the change lies in (lo, hi]
  while (pred(m - 1) != first) --m;
  while (pred(m) == first) ++m;
  return m;
}

// Calls keep(m1, m2) for the stretches of [lo, hi] whose points the arc
// keeps in quadrant q where its bounds are tested, given the point at m as
// (px, py). Along a stretch where the angle changes monotonically, each of
// the two bounds holds on one side of a single change.
template <class Point, class Keep, class Guess>
void testedStretches(const ArcRange& range, int q, int lo, int hi, Point&& point, Keep&& keep,
                     Guess&& guess) {
  auto after = [&](int m) {
    const auto [px, py] = point(m);
    return range.afterStart(q, px, py);
  };
  auto before = [&](int m) {
    const auto [px, py] = point(m);
    return range.beforeEnd(q, px, py);
  };
  int cuts[4] = {lo, changeOf(lo, hi, after, [&] { return guess(true); }),
                 changeOf(lo, hi, before, [&] { return guess(false); }), hi + 1};
  if (cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
  for (int i = 0; i < 3; ++i)
    if (cuts[i] < cuts[i + 1] && range.keeps(after(cuts[i]), before(cuts[i]))) keep(cuts[i], cuts[i + 1] - 1);
}

// The same for any quadrant: most are wholly kept or wholly left out.
template <class Point, class Keep, class Guess>
void keptStretches(const ArcRange& range, int q, int lo, int hi, Point&& point, Keep&& keep, Guess&& guess) {
  switch (range.verdict(q)) {
    case ArcRange::kOut: return;
    case ArcRange::kIn: return keep(lo, hi);
    case ArcRange::kTest: return testedStretches(range, q, lo, hi, point, keep, guess);
  }
}

// Where an outline's points go: device memory, the write mode, and the stamp
// when the shape may reach a pixel twice in exclusive-or mode.
struct Target {
  uint8_t* pixels;
  size_t stride;
  uint8_t colour;
  uint32_t* stamp;
  uint32_t mark;
};

// Plots points from..to of the first quadrant, mirrored by (mx, my) about
// the centre; the caller has clipped them.
template <bool Xor, bool Dotted>
// The centre is an index into the pixels, not a pointer: it may lie far off
// the surface while the clipped points lie on it.
void plotStretch(const Target& t, const std::pair<int, int>* points, int from, int to, ptrdiff_t centre,
                 ptrdiff_t mx, ptrdiff_t rowStep) {
  const detail::Ink<Xor> ink{t.colour};
  uint32_t* stamp = t.stamp;
  const uint32_t mark = t.mark;
  for (int n = from; n <= to; ++n) {
    if (Dotted && !detail::patternOn(kDottedLine, static_cast<unsigned>(n))) continue;
    const ptrdiff_t i = centre + points[n].second * rowStep + points[n].first * mx;
    if (stamp) {
      uint32_t& s = stamp[i];
      if (s == mark) continue;
      s = mark;
    }
    ink(t.pixels[i]);
  }
}

// One outline: the four mirrored quadrants, each pixel once. The quadrant's
// points are gathered first. Along them both coordinates change
// monotonically in each mirrored quadrant, so the part inside the clip is
// one stretch, found by bisection like the arc's.
template <bool Xor>
void outline(const ArcRange& range, bool dotted, int cx, int cy, int rx, int ry, const detail::ClipRect& clip,
             const Target& target) {
  if (rx < 0 || ry < 0) return;
  std::vector<std::pair<int, int>> points;
  points.reserve(static_cast<size_t>(rx) + ry + 1);
  quadrant(rx, ry, [&](int x, int y) { points.emplace_back(x, y); });
  const int last = static_cast<int>(points.size()) - 1;
  const double sx = std::max(ry, 1), sy = std::max(rx, 1);
  static constexpr int kSignX[4] = {1, -1, -1, 1}, kSignY[4] = {1, 1, -1, -1};
  // The first point where a predicate that turns true along them holds, and
  // the last where one that turns false does.
  auto bisect = [] { return -1; };
  auto firstTrue = [&](auto&& pred) { return pred(0) ? 0 : changeOf(0, last, pred, bisect); };
  auto lastTrue = [&](auto&& pred) { return pred(0) ? changeOf(0, last, pred, bisect) - 1 : -1; };
  int onYAxis = 0, onXAxis = 0;  // points with x = 0 lead, points with y = 0 trail
  while (onYAxis <= last && points[onYAxis].first == 0) ++onYAxis;
  while (onXAxis <= last && points[last - onXAxis].second == 0) ++onXAxis;
  for (int q = 0; q < 4; ++q) {
    const int mx = kSignX[q], my = kSignY[q];
    auto ax = [&](int n) { return cx + mx * points[n].first; };
    auto ay = [&](int n) { return cy - my * points[n].second; };
    // Points on an axis are plotted once, in quadrant 0 or 3: the mirrored
    // quadrants leave out the leading points with x = 0 or the trailing ones with y = 0.
    const int lo = std::max({mx > 0 ? 0 : onYAxis,
                             firstTrue([&](int n) { return mx > 0 ? ax(n) >= clip.x1 : ax(n) <= clip.x2; }),
                             firstTrue([&](int n) { return my > 0 ? ay(n) >= clip.y1 : ay(n) <= clip.y2; })});
    const int hi = std::min({my > 0 ? last : last - onXAxis,
                             lastTrue([&](int n) { return mx > 0 ? ax(n) <= clip.x2 : ax(n) >= clip.x1; }),
                             lastTrue([&](int n) { return my > 0 ? ay(n) <= clip.y2 : ay(n) >= clip.y1; })});
    if (lo > hi) continue;
    auto point = [&](int n) {
      const auto [x, y] = points[n];
      // A degenerate outline's centre has angle 0, as on the positive x axis.
      return std::pair<double, double>(x == 0 && y == 0 ? 1 : mx * x * sx, my * y * sy);
    };
    const ptrdiff_t centre = static_cast<ptrdiff_t>(cy) * static_cast<ptrdiff_t>(target.stride) + cx;
    const ptrdiff_t rowStep = -my * static_cast<ptrdiff_t>(target.stride);
    auto keep = [&](int from, int to) {
      auto plot = dotted ? plotStretch<Xor, true> : plotStretch<Xor, false>;
      plot(target, points.data(), from, to, centre, mx, rowStep);
    };
    keptStretches(range, q, lo, hi, point, keep, [](bool) { return -1; });  // bisect
  }
}

// A whole outline inside the clip, written straight to memory: the common
// case, kept lean (two row pointers per point, little else in registers).
template <bool Xor, bool Dotted, bool Stamped>
void wholeOutline(const Target& t, int cx, int cy, int rx, int ry) {
  if (rx < 0 || ry < 0) return;
  const ptrdiff_t stride = static_cast<ptrdiff_t>(t.stride);
  uint8_t* centre = t.pixels + cy * stride + cx;
  const detail::Ink<Xor> ink{t.colour};
  uint32_t* stamp = t.stamp;
  const uint32_t mark = t.mark;
  auto put = [&](uint8_t& p) {
    if constexpr (Stamped) {
      uint32_t& s = stamp[&p - t.pixels];
      if (s == mark) return;
      s = mark;
    }
    ink(p);
  };
  unsigned n = 0;
  quadrant(rx, ry, [&](int x, int y) {
    const bool on = !Dotted || detail::patternOn(kDottedLine, n);
    ++n;
    if (!on) return;
    uint8_t* up = centre - y * stride;
    uint8_t* down = centre + y * stride;
    put(up[x]);
    if (x != 0) put(up[-x]);
    if (y != 0) {
      put(down[x]);
      if (x != 0) put(down[-x]);
    }
  });
}

// Whether an outline of radii (rx, ry) about (cx, cy), `reach` pixels thick
// either way, can touch the clip: not when its box misses the clip, nor when
// the clip lies wholly inside the innermost ellipse, as a huge shape's outline
// around the page does. Every pixel of an outline lies within a pixel of its
// true ellipse across and along, so the clip is widened by one pixel each
// way and its corners are tested against the true innermost ellipse.
bool mayTouch(const detail::ClipRect& c, int64_t cx, int64_t cy, int64_t rx, int64_t ry, int reach) {
  const int64_t ox = rx + reach + 1, oy = ry + reach + 1;
  if (cx + ox < c.x1 || cx - ox > c.x2 || cy + oy < c.y1 || cy - oy > c.y2) return false;
  const double ix = static_cast<double>(rx - reach), iy = static_cast<double>(ry - reach);
  if (ix <= 0 || iy <= 0) return true;
  auto inside = [&](int64_t x, int64_t y) {
    const double u = (x - cx) / ix, v = (y - cy) / iy;
    return u * u + v * v < 1;
  };
  const int64_t x1 = c.x1 - 1, y1 = c.y1 - 1, x2 = c.x2 + 1, y2 = c.y2 + 1;
  return !(inside(x1, y1) && inside(x2, y1) && inside(x1, y2) && inside(x2, y2));
}

// Thick outlines are concentric and can share pixels: in exclusive-or mode
// the stamp lets each change once. Whole outlines inside the clip take the
// lean loop; the others are clipped and cut to the arc per mirrored quadrant.
void drawCurve(Graphics& g, int x, int y, int startDeg, int endDeg, int rx, int ry, int writeMode) {
  rx = std::min(rx, kMaxRadius), ry = std::min(ry, kMaxRadius);
  const int reach = g.line.thickness == kThickWidth ? 1 : 0;
  PixelWriter w(g, g.colour, writeMode, reach != 0);
  if (VectorSink* v = g.device->vectors)
    v->arc(detail::vectorClip(g), detail::vectorPen(g), x + w.originX(), y + w.originY(), rx, ry, startDeg,
           endDeg);
  const ArcRange range(startDeg, endDeg);
  const bool dotted = g.line.style == kDottedLine;
  const int cx = x + w.originX(), cy = y + w.originY();
  const detail::ClipRect& c = w.clip();
  const bool inside =
      c.contains(cx - rx - reach, cy - ry - reach) && c.contains(cx + rx + reach, cy + ry + reach);
  const Target target{w.pixels(), static_cast<size_t>(w.stride()), w.colour(), w.stamp(), w.stampMark()};
  if (inside && range.full()) {
    // Only exclusive-or needs the stamp, only thick outlines can overlap.
    auto whole = !w.exclusiveOr()
                     ? (dotted ? wholeOutline<false, true, false> : wholeOutline<false, false, false>)
                 : reach == 0 ? (dotted ? wholeOutline<true, true, false> : wholeOutline<true, false, false>)
                              : (dotted ? wholeOutline<true, true, true> : wholeOutline<true, false, true>);
    for (int k = -reach; k <= reach; ++k) whole(target, cx, cy, rx + k, ry + k);
    return;
  }
  if (!inside && !mayTouch(c, cx, cy, rx, ry, reach)) return;
  for (int k = -reach; k <= reach; ++k) {
    if (w.exclusiveOr())
      outline<true>(range, dotted, cx, cy, rx + k, ry + k, c, target);
    else
      outline<false>(range, dotted, cx, cy, rx + k, ry + k, c, target);
  }
}

// For each row of an ellipse, the widest x of the outline on it.
std::vector<int> rowExtents(int rx, int ry) {
  std::vector<int> extent(static_cast<size_t>(ry) + 1, -1);
  quadrant(rx, ry, [&](int x, int y) { extent[y] = std::max(extent[y], x); });
  return extent;
}

// Fills the inside of an ellipse in the fill style, row by row:
// spans(dyUp, e, fill) calls fill(dx1, dx2) for the parts of the row from
// -e to e it keeps.
template <class Spans>
void fillInside(Graphics& g, int x, int y, int rx, int ry, Spans&& spans) {
  if (rx < 0 || ry < 0) return;
  rx = std::min(rx, kMaxRadius), ry = std::min(ry, kMaxRadius);
  PixelWriter w(g, 0, kCopyPut, false);
  const detail::ClipRect& c = w.clip();
  const int cx = x + w.originX(), cy = y + w.originY();
  const std::vector<int> extent = rowExtents(rx, ry);
  Surface& d = *g.device;
  for (int dy = std::max(-ry, c.y1 - cy); dy <= std::min(ry, c.y2 - cy); ++dy) {
    const int ay = cy + dy;
    spans(-dy, extent[std::abs(dy)], [&](int dx1, int dx2) {
      const int ax1 = std::max(cx + dx1, c.x1), ax2 = std::min(cx + dx2, c.x2);
      if (ax1 <= ax2) detail::fillSpan(d, ay, ax1, ax2, g.fill.style, g.fill.colour);
    });
  }
}

// The filled shapes tell a vector sink of their inside here and of their
// outline in drawCurve.
void fillSliceVectors(Graphics& g, int x, int y, int startDeg, int endDeg, int xRadius, int yRadius) {
  VectorSink* v = g.device->vectors;
  if (!v || xRadius < 0 || yRadius < 0) return;
  v->fillSlice(detail::vectorClip(g), {g.fill.style, g.fill.colour & 15}, x + g.viewport.x1,
               y + g.viewport.y1, xRadius, yRadius, startDeg, endDeg);
}

}  // namespace

void circle(Graphics& g, int x, int y, int radius) {
  drawCurve(g, x, y, 0, 360, radius, radius, g.writeMode);
}

void arc(Graphics& g, int x, int y, int startDeg, int endDeg, int radius) {
  drawCurve(g, x, y, startDeg, endDeg, radius, radius, g.writeMode);
}

void ellipse(Graphics& g, int x, int y, int startDeg, int endDeg, int xRadius, int yRadius) {
  drawCurve(g, x, y, startDeg, endDeg, xRadius, yRadius, g.writeMode);
}

void arcPoint(int x, int y, int deg, int xRadius, int yRadius, int& px, int& py) {
  const double t = deg * kPi / 180.0;
  px = x + static_cast<int>(std::lround(xRadius * std::cos(t)));
  py = y - static_cast<int>(std::lround(yRadius * std::sin(t)));
}

void fillEllipse(Graphics& g, int x, int y, int xRadius, int yRadius) {
  fillInside(g, x, y, xRadius, yRadius, [](int, int e, auto&& fill) { fill(-e, e); });
  fillSliceVectors(g, x, y, 0, 360, xRadius, yRadius);
  drawCurve(g, x, y, 0, 360, xRadius, yRadius, kCopyPut);
}

// On each row the parametric angle changes monotonically along either side
// of the centre, so the slice keeps at most two spans of each side; their
// ends lie where the bounds' directions cross the row, settled with the
// arc's own test.
void pieSlice(Graphics& g, int x, int y, int startDeg, int endDeg, int xRadius, int yRadius) {
  const ArcRange range(startDeg, endDeg);
  const double sx = std::max(yRadius, 1), sy = std::max(xRadius, 1);
  fillInside(g, x, y, xRadius, yRadius, [&](int dyUp, int e, auto&& fill) {
    if (range.full()) return fill(-e, e);
    // The side of quadrant q from m0 to e pixels out from the centre column.
    auto side = [&](int q, int sign, int m0) {
      if (m0 > e) return;
      const double py = dyUp * sy;
      auto point = [&](int m) { return std::pair<double, double>(sign * m * sx, py); };
      auto keep = [&](int m1, int m2) { sign > 0 ? fill(m1, m2) : fill(-m2, -m1); };
      // A bound crosses the row about where its direction does.
      auto guess = [&](bool start) {
        const double px = start ? range.startCrossing(q, py) : range.endCrossing(q, py);
        return static_cast<int>(std::clamp(sign * px / sx, 0.0, e + 1.0));
      };
      keptStretches(range, q, m0, e, point, keep, guess);
    };
    // The centre column goes with the right side: at 90 or 270 degrees, or
    // the centre itself, which lies on both bounds and so in every slice.
    side(dyUp >= 0 ? 0 : 3, 1, 0);
    side(dyUp >= 0 ? 1 : 2, -1, 1);
  });
  fillSliceVectors(g, x, y, startDeg, endDeg, xRadius, yRadius);
  drawCurve(g, x, y, startDeg, endDeg, xRadius, yRadius, kCopyPut);
  if (range.full()) return;
  const int saved = g.writeMode;
  g.writeMode = kCopyPut;
  int px, py;
  arcPoint(x, y, startDeg, xRadius, yRadius, px, py);
  line(g, x, y, px, py);
  arcPoint(x, y, endDeg, xRadius, yRadius, px, py);
  line(g, x, y, px, py);
  g.writeMode = saved;
}

}  // namespace kavo::gfx
