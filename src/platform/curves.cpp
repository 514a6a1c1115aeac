// Circles, arcs, ellipses and the filled curved shapes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics.h"
#include "platform/pixel_writer.h"

namespace kavo::gfx {

namespace {

using detail::PixelWriter;

constexpr double kPi = 3.14159265358979323846;

// Midpoint ellipse: the first quadrant from (0, ry) to (rx, 0), each point once,
// y measured upwards.
template <class Emit>
void quadrant(int rx, int ry, Emit&& emit) {
  // When one radius is zero the quadrant is a straight run along the other axis. With rx = 0 and
  // ry = 3 it emits (0,3), (0,2), (0,1), (0,0). With both radii zero it emits only (0,0).
  if (rx == 0 || ry == 0) {  // a degenerate ellipse is a straight segment
    if (rx == 0)
      for (int y = ry; y >= 0; --y) emit(0, y);
    else
      for (int x = 0; x <= rx; ++x) emit(x, 0);
    return;
  }
  // The decision terms need 64 bits: 4 * a2 * b2 is already 4 * 90000 * 90000 at radii of 300, far
  // past the int range.
  const int64_t a2 = int64_t{rx} * rx, b2 = int64_t{ry} * ry;
  int64_t x = 0, y = ry;
  // Decision values times four, so everything stays integral.
  int64_t d = 4 * b2 - 4 * a2 * ry + a2;
  // Region one covers the part where the slope is shallower than -1. Here x advances on every step
  // and y drops only when d >= 0.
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
  // Region two restarts the decision value at the midpoint (x + 1/2, y - 1), scaled by four so the
  // halves stay integral. Here y drops on every step and x advances only when d <= 0; the loop
  // ends after the y = 0 point has been emitted.
  d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    emit(static_cast<int>(x), static_cast<int>(y));
    --y;
    if (d > 0) {
      d += 4 * (a2 - 2 * a2 * y);
    } else {
      ++x;
      d += 4 * (2 * b2 * x - 2 * a2 * y + a2);
    }
  }
}

// An arc's span, reduced to [0, 360). full marks a span of 360 degrees or more, which contains
// accepts at every angle.
struct AngleRange {
  bool full;
  double start, end;  // degrees, 0 <= start, end < 360

  static AngleRange of(int startDeg, int endDeg) {
    // C++ % keeps the sign of a negative operand, so 360 is added before the second modulo. For
    // example, of(-90, 90) gives start 270 and end 90, and contains then takes its wrap-around
    // branch.
    AngleRange r{endDeg - startDeg >= 360, 0, 0};
    r.start = ((startDeg % 360) + 360) % 360;
    r.end = ((endDeg % 360) + 360) % 360;
    // of(90, 360) reduces end to 0. Setting it to 360 keeps the range on the start <= end branch,
    // so it covers 90 to 360 and not angle 0.
    if (!r.full && r.end == 0 && endDeg > startDeg) r.end = 360;
    return r;
  }
  bool contains(double deg) const {
    if (full) return true;
    if (start <= end) return deg >= start && deg <= end;
    return deg >= start || deg <= end;
  }
};

// Dividing by the radii gives the ellipse's parameter angle, not the on-screen angle. Clamping a
// radius to 1 avoids dividing by zero. Examples: (rx, 0) gives 0, and (0, ry) gives 90, which is
// straight up.
double parametricAngle(int dx, int dyUp, int rx, int ry) {
  double a =
      std::atan2(static_cast<double>(dyUp) / std::max(ry, 1), static_cast<double>(dx) / std::max(rx, 1)) *
      180.0 / kPi;
  return a < 0 ? a + 360.0 : a;
}

// One outline: the four mirrored quadrants, each pixel once.
void outline(const Graphics& g, PixelWriter& w, int cx, int cy, const AngleRange& range, int rx, int ry) {
  // Negative radii draw nothing. The thick path can pass rx - 1 = -1 when the radius is 0.
  if (rx < 0 || ry < 0) return;
  // The line-style pattern advances once per quadrant point, so all four mirror images share that
  // point's on/off state.
  unsigned n = 0;
  auto plot = [&](int dx, int dyUp) {
    if (range.full || range.contains(parametricAngle(dx, dyUp, rx, ry))) w.put(cx + dx, cy - dyUp);
  };
  quadrant(rx, ry, [&](int x, int y) {
    const bool on = detail::patternOn(g.line.style, n);
    ++n;
    if (!on) return;
    plot(x, y);
    // Points on the axes are not mirrored, so they are written once. In XOR mode a second write
    // would cancel the first.
    if (x != 0) plot(-x, y);
    if (y != 0) {
      plot(x, -y);
      if (x != 0) plot(-x, -y);
    }
  });
}

// A whole thin solid outline inside the clip, written straight to memory.
template <bool Xor>
void fastOutline(Graphics& g, int ax, int ay, int rx, int ry) {
  Surface& d = *g.device;
  // The version is bumped here because these writes bypass PixelWriter, whose constructor normally
  // does it.
  ++d.version;
  const ptrdiff_t stride = d.width;
  // The caller has checked that the whole bounding box lies inside the clip, so every up[±x] and
  // down[±x] stays within the pixel buffer.
  uint8_t* centre = d.pixels.data() + ay * stride + ax;
  const uint8_t colour = static_cast<uint8_t>(g.colour & 15);
  auto write = [colour](uint8_t& p) {
    if constexpr (Xor)
      p ^= colour;
    else
      p = colour;
  };
  quadrant(rx, ry, [&](int x, int y) {
    uint8_t* up = centre - y * stride;
    uint8_t* down = centre + y * stride;
    write(up[x]);
    if (x != 0) write(up[-x]);
    if (y != 0) {
      write(down[x]);
      if (x != 0) write(down[-x]);
    }
  });
}

void drawCurve(Graphics& g, int cx, int cy, int startDeg, int endDeg, int rx, int ry, int writeMode) {
  // The fast path is taken only for a complete, thin, solid outline with non-negative radii. Its
  // bounding-box corners are then tested against the clip in device coordinates.
  if (g.line.thickness == kNormalWidth && g.line.style == kSolidLine && endDeg - startDeg >= 360 && rx >= 0 &&
      ry >= 0) {
    const detail::ClipRect c = detail::clipRect(g);
    const int ax = cx + g.viewport.x1, ay = cy + g.viewport.y1;
    if (c.contains(ax - rx, ay - ry) && c.contains(ax + rx, ay + ry)) {
      if (writeMode == kXorPut)
        fastOutline<true>(g, ax, ay, rx, ry);
      else
        fastOutline<false>(g, ax, ay, rx, ry);
      return;
    }
  }
  const bool thick = g.line.thickness == kThickWidth;
  // A thick curve is drawn as three concentric outlines at radii r - 1, r and r + 1, all through
  // one writer. That writer is built with onceOnly, which in XOR mode gives it a stamp buffer.
  PixelWriter w(g, g.colour, writeMode, thick);
  const AngleRange range = AngleRange::of(startDeg, endDeg);
  if (thick) {
    for (int k = -1; k <= 1; ++k) outline(g, w, cx, cy, range, rx + k, ry + k);
  } else {
    outline(g, w, cx, cy, range, rx, ry);
  }
}

// The inside of an ellipse, row by row: for every row the widest x of the outline.
std::vector<int> rowExtents(int rx, int ry) {
  // The extent vector has one entry per row, 0 to ry. Region one can emit several points in the
  // same row, so max keeps the widest x.
  std::vector<int> extent(static_cast<size_t>(ry) + 1, -1);
  quadrant(rx, ry, [&](int x, int y) { extent[y] = std::max(extent[y], x); });
  return extent;
}

template <class Inside>
void fillInside(Graphics& g, int cx, int cy, int rx, int ry, Inside&& inside) {
  if (rx < 0 || ry < 0) return;
  // The writer is used only for its clip, its origin and putRaw; each pixel takes its colour from
  // the fill pattern. Constructing it also bumps the device version.
  PixelWriter w(g, 0, kCopyPut, false);
  const detail::ClipRect& c = w.clip();
  const std::vector<int> extent = rowExtents(rx, ry);
  Surface& d = *g.device;
  for (int dy = -ry; dy <= ry; ++dy) {
    // Rows are tested against the clip in device coordinates, and a row outside it is skipped as a
    // whole.
    const int ay = cy + dy + w.originY();
    if (ay < c.y1 || ay > c.y2) continue;
    const int e = extent[std::abs(dy)];
    for (int dx = -e; dx <= e; ++dx) {
      const int ax = cx + dx + w.originX();
      // The inside test takes y pointing upwards, hence -dy, which matches parametricAngle's
      // convention.
      if (ax < c.x1 || ax > c.x2 || !inside(dx, -dy)) continue;
      // The pattern is computed from device coordinates, so the hatch lines of neighbouring shapes
      // meet.
      w.putRaw(static_cast<size_t>(ay) * d.width + ax,
               detail::patternColour(g.fill.style, g.fill.colour, ax, ay));
    }
  }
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

// y is subtracted because screen y runs downwards. For example, deg = 90 with yRadius = 10 gives
// py = y - 10 and px = x.
void arcPoint(int x, int y, int deg, int xRadius, int yRadius, int& px, int& py) {
  const double t = deg * kPi / 180.0;
  px = x + static_cast<int>(std::lround(xRadius * std::cos(t)));
  py = y - static_cast<int>(std::lround(yRadius * std::sin(t)));
}

void fillEllipse(Graphics& g, int x, int y, int xRadius, int yRadius) {
  // The inside is filled first, then the outline is drawn over it in copy mode with the line
  // colour.
  fillInside(g, x, y, xRadius, yRadius, [](int, int) { return true; });
  drawCurve(g, x, y, 0, 360, xRadius, yRadius, kCopyPut);
}

void pieSlice(Graphics& g, int x, int y, int startDeg, int endDeg, int xRadius, int yRadius) {
  const AngleRange range = AngleRange::of(startDeg, endDeg);
  fillInside(g, x, y, xRadius, yRadius, [&](int dx, int dyUp) {
    // The centre is accepted explicitly because atan2(0, 0) is 0, which a slice not containing 0
    // degrees would reject.
    return (dx == 0 && dyUp == 0) || range.contains(parametricAngle(dx, dyUp, xRadius, yRadius));
  });
  drawCurve(g, x, y, startDeg, endDeg, xRadius, yRadius, kCopyPut);
  if (range.full) return;
  // line() reads g.writeMode, so copy mode is forced for the two radii and the caller's mode is
  // restored afterwards.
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
