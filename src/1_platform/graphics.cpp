// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Device state, pixels, lines and rectangles.
#include "1_platform/graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "1_platform/glyph_cache.h"
#include "1_platform/pixel_writer.h"
#include "1_platform/scratch.h"

namespace kavo::gfx {

namespace detail {

ClipRect clipRect(const Graphics& g) {
  const Surface& d = *g.device;
  ClipRect c{0, 0, d.width - 1, d.height - 1};
  if (g.viewport.clip) {
    c.x1 = std::max(c.x1, g.viewport.x1);
    c.y1 = std::max(c.y1, g.viewport.y1);
    c.x2 = std::min(c.x2, g.viewport.x2);
    c.y2 = std::min(c.y2, g.viewport.y2);
  }
  return c;
}

VectorClip vectorClip(const Graphics& g) {
  const ClipRect c = clipRect(g);
  return {c.x1, c.y1, c.x2, c.y2};
}

VectorPen vectorPen(const Graphics& g) { return {g.colour & 15, g.line.style, g.line.thickness}; }

PixelWriter::PixelWriter(Graphics& g, int colour, int writeMode, bool onceOnly)
    : pixels_(g.device->pixels.data()),
      stride_(g.device->width),
      ox_(g.viewport.x1),
      oy_(g.viewport.y1),
      clip_(clipRect(g)),
      colour_(static_cast<uint8_t>(colour & 15)),
      xor_(writeMode == kXorPut) {
  ++g.device->version;
  if (onceOnly && xor_) stamp_ = g.device->scratch.get().freshStamp(g.device->pixels.size(), gen_);
}

Scratch::Scratch() = default;
Scratch::~Scratch() = default;

uint32_t* Scratch::freshStamp(size_t n, uint32_t& mark) {
  if (stamp.size() != n) stamp.assign(n, 0), stampGeneration = 0;
  if (++stampGeneration == 0) std::fill(stamp.begin(), stamp.end(), 0), stampGeneration = 1;
  mark = stampGeneration;
  return stamp.data();
}

// Light hatch: a grid with a line every fourth row and column.
uint8_t patternColour(int style, int colour, int x, int y) {
  switch (style) {
    case kEmptyFill: return 0;
    case kHatchFill: return (y % 4 == 0 || x % 4 == 0) ? static_cast<uint8_t>(colour & 15) : 0;
    default: return static_cast<uint8_t>(colour & 15);
  }
}

}  // namespace detail

namespace {

using detail::ClipRect;
using detail::PixelWriter;

// A line as the walk of `walkLine` visits it, in closed form: step i lies i
// pixels from the first point along the major axis and
// k(i) = ceil((i * dv - du / 2) / du) along the minor one. So the steps that
// fall inside the clip are found once per line, and the walk starts at the
// first of them with the error term it would have had there.
struct LineSteps {
  LineSteps(int x1, int y1, int x2, int y2) {
    const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    xMajor = std::abs(dx) >= std::abs(dy);
    u0 = xMajor ? x1 : y1;
    v0 = xMajor ? y1 : x1;
    const int64_t du1 = xMajor ? dx : dy, dv1 = xMajor ? dy : dx;
    su = du1 > 0 ? 1 : -1;
    sv = dv1 > 0 ? 1 : -1;
    du = std::abs(du1);
    dv = std::abs(dv1);
  }

  int64_t minorAt(int64_t i) const {
    const int64_t t = i * dv - du / 2;
    return t <= 0 ? 0 : (t + du - 1) / du;
  }

  // The steps [first, last] whose pixels, moved `shift` across the major
  // axis as a thick line's outer lines are, lie inside `c`.
  void inside(const ClipRect& c, int shift, int64_t& first, int64_t& last) const {
    const int64_t cu1 = xMajor ? c.x1 : c.y1, cu2 = xMajor ? c.x2 : c.y2;
    const int64_t cv1 = (xMajor ? c.y1 : c.x1) - shift, cv2 = (xMajor ? c.y2 : c.x2) - shift;
    first = std::max<int64_t>(0, su > 0 ? cu1 - u0 : u0 - cu2);
    last = std::min<int64_t>(du, su > 0 ? cu2 - u0 : u0 - cu1);
    // The minor axis: the range of k(i) inside, then the steps that have it.
    const int64_t k1 = sv > 0 ? cv1 - v0 : v0 - cv2, k2 = sv > 0 ? cv2 - v0 : v0 - cv1;
    if (k1 > 0) first = std::max(first, dv == 0 ? du + 1 : ((k1 - 1) * du + du / 2) / dv + 1);
    if (k2 < 0)
      last = -1;
    else if (dv > 0)
      last = std::min(last, (k2 * du + du / 2) / dv);
  }

  // Absolute pixel of step i, moved `shift` across the major axis.
  void pixel(int64_t i, int shift, int& x, int& y) const {
    const int u = static_cast<int>(u0 + su * i), v = static_cast<int>(v0 + sv * minorAt(i) + shift);
    x = xMajor ? u : v;
    y = xMajor ? v : u;
  }

  // Calls write(pixel, i) for steps first to last, straight through memory.
  template <class Write>
  void walk(uint8_t* pixels, ptrdiff_t stride, int64_t first, int64_t last, Write&& write) const {
    if (first > last) return;
    const int64_t k = minorAt(first);
    // Locals, not members: the byte writes could alias them and force reloads.
    const int64_t major = du, minor = dv;
    int64_t err = major / 2 - first * minor + k * major;
    const ptrdiff_t pu = xMajor ? su : su * stride, pv = xMajor ? sv * stride : sv;
    const int64_t u = u0 + su * first, v = v0 + sv * k;
    uint8_t* p = pixels + (xMajor ? v * stride + u : u * stride + v);
    if (minor == 0) {  // a rectangle's side: a simpler loop
      for (int64_t i = first; i <= last; ++i, p += pu) write(p, i);
      return;
    }
    for (int64_t i = first;; ++i) {
      write(p, i);
      if (i == last) break;
      if ((err -= minor) < 0) p += pv, err += major;
      p += pu;
    }
  }

  bool xMajor;
  int64_t u0, v0;  // the first point along the major and the minor axis
  int su, sv;      // the direction of each axis, +1 or -1
  int64_t du, dv;  // the lengths, dv <= du
};

// Draws the steps from..to of a line (all of them by default), clipped once.
// A thick line is three parallel lines, offset across the major axis; where
// all three are inside, one walk writes all three.
template <bool Xor, bool Dotted>
void strokeSteps(PixelWriter& w, const LineSteps& l, bool thick, int64_t from, int64_t to) {
  const detail::Ink<Xor> ink{w.colour()};
  uint8_t* pixels = w.pixels();
  const ptrdiff_t stride = w.stride(), across = l.xMajor ? stride : 1;
  auto on = [](int64_t i) { return !Dotted || detail::patternOn(kDottedLine, static_cast<unsigned>(i)); };
  auto range = [&](int shift, int64_t& first, int64_t& last) {
    l.inside(w.clip(), shift, first, last);
    first = std::max(first, from);
    last = std::min(last, to);
  };
  auto single = [&](int shift, int64_t first, int64_t last) {
    l.walk(pixels, stride, first, last, [&](uint8_t* p, int64_t i) {
      if (on(i)) ink(p[shift * across]);
    });
  };
  int64_t first, last;
  if (!Dotted && l.dv == 0 && l.xMajor) {  // a horizontal run on each row
    for (int k = thick ? -1 : 0; k <= (thick ? 1 : 0); ++k) {
      range(k, first, last);
      if (first > last) continue;
      const int64_t left = l.su > 0 ? l.u0 + first : l.u0 - last;
      ink.run(pixels + (l.v0 + k) * stride + left, static_cast<size_t>(last - first + 1));
    }
    return;
  }
  if (!thick) {
    range(0, first, last);
    single(0, first, last);
    return;
  }
  int64_t a[3], b[3];
  for (int k = 0; k < 3; ++k) range(k - 1, a[k], b[k]);
  first = std::max({a[0], a[1], a[2]});
  last = std::min({b[0], b[1], b[2]});
  l.walk(pixels, stride, first, last, [&](uint8_t* p, int64_t i) {
    if (!on(i)) return;
    ink(p[-across]);
    ink(*p);
    ink(p[across]);
  });
  // What lies outside the common stretch: near the clip's edges only.
  for (int k = 0; k < 3; ++k) {
    if (first > last) {
      single(k - 1, a[k], b[k]);
    } else {
      single(k - 1, a[k], std::min(b[k], first - 1));
      single(k - 1, std::max(a[k], last + 1), b[k]);
    }
  }
}

void strokeLine(Graphics& g, PixelWriter& w, const LineSteps& l, int64_t from = 0, int64_t to = INT64_MAX) {
  const bool thick = g.line.thickness == kThickWidth, dotted = g.line.style == kDottedLine;
  if (w.exclusiveOr())
    dotted ? strokeSteps<true, true>(w, l, thick, from, to) : strokeSteps<true, false>(w, l, thick, from, to);
  else
    dotted ? strokeSteps<false, true>(w, l, thick, from, to)
           : strokeSteps<false, false>(w, l, thick, from, to);
}

// Plots steps from..to of a line one by one through the writer, for the
// few pixels where a shape's parts meet.
void plotSteps(Graphics& g, PixelWriter& w, const LineSteps& l, int64_t from, int64_t to) {
  const bool thick = g.line.thickness == kThickWidth;
  for (int64_t i = std::max<int64_t>(from, 0); i <= std::min(to, l.du); ++i) {
    if (!detail::patternOn(g.line.style, static_cast<unsigned>(i))) continue;
    for (int k = thick ? -1 : 0; k <= (thick ? 1 : 0); ++k) {
      int x, y;
      l.pixel(i, k, x, y);
      w.put(x - w.originX(), y - w.originY());
    }
  }
}

}  // namespace

ScratchSpace::ScratchSpace() = default;
ScratchSpace::~ScratchSpace() = default;
ScratchSpace::ScratchSpace(const ScratchSpace&) {}
ScratchSpace& ScratchSpace::operator=(const ScratchSpace&) { return *this; }

detail::Scratch& ScratchSpace::get() {
  if (!scratch_) scratch_ = std::make_unique<detail::Scratch>();
  return *scratch_;
}

Surface::Surface(int width_px, int height_px)
    : width(width_px), height(height_px), pixels(static_cast<size_t>(width_px) * height_px, 0) {}

void attach(Graphics& g, Surface& device) {
  g.device = &device;
  g.viewport = {0, 0, device.width - 1, device.height - 1, true};
  g.colour = 15;
  g.line = {};
  g.writeMode = kCopyPut;
  g.fill = {};
  g.text = {};
  g.cpX = g.cpY = 0;
}

int maxX(const Graphics& g) { return g.device->width - 1; }
int maxY(const Graphics& g) { return g.device->height - 1; }

void aspectRatio(const Graphics& g, int& xAsp, int& yAsp) {
  xAsp = g.device->xAsp;
  yAsp = g.device->yAsp;
}

void setViewport(Graphics& g, const ViewPort& vp) {
  g.viewport = vp;
  g.cpX = g.cpY = 0;
}

void clearViewport(Graphics& g) {
  Surface& d = *g.device;
  ++d.version;
  const int x1 = std::max(0, g.viewport.x1), x2 = std::min(d.width - 1, g.viewport.x2);
  const int y1 = std::max(0, g.viewport.y1), y2 = std::min(d.height - 1, g.viewport.y2);
  if (x1 <= x2)
    for (int y = y1; y <= y2; ++y)
      std::fill_n(d.pixels.begin() + static_cast<ptrdiff_t>(y) * d.width + x1, x2 - x1 + 1, 0);
  if (d.vectors && x1 <= x2 && y1 <= y2)
    d.vectors->fillRect({0, 0, d.width - 1, d.height - 1}, {kEmptyFill, 0}, x1, y1, x2, y2);
  g.cpX = g.cpY = 0;
}

void setBkColour(Graphics& g, int colour) {
  g.device->bkColour = colour & 15;
  ++g.device->version;
}

int bkColour(const Graphics& g) { return g.device->bkColour; }

void putPixel(Graphics& g, int x, int y, int colour) {
  PixelWriter w(g, colour, kCopyPut, false);
  w.put(x, y);
  if (VectorSink* v = g.device->vectors) {
    const int ax = x + w.originX(), ay = y + w.originY();
    v->fillRect(detail::vectorClip(g), {kSolidFill, colour & 15}, ax, ay, ax, ay);
  }
}

int getPixel(const Graphics& g, int x, int y) {
  const Surface& d = *g.device;
  x += g.viewport.x1;
  y += g.viewport.y1;
  if (x < 0 || y < 0 || x >= d.width || y >= d.height) return 0;
  return d.at(x, y);
}

void line(Graphics& g, int x1, int y1, int x2, int y2) {
  PixelWriter w(g, g.colour, g.writeMode, false);
  const int ox = w.originX(), oy = w.originY();
  strokeLine(g, w, LineSteps(x1 + ox, y1 + oy, x2 + ox, y2 + oy));
  if (VectorSink* v = g.device->vectors)
    v->line(detail::vectorClip(g), detail::vectorPen(g), x1 + ox, y1 + oy, x2 + ox, y2 + oy);
}

void moveTo(Graphics& g, int x, int y) {
  g.cpX = x;
  g.cpY = y;
}

void lineTo(Graphics& g, int x, int y) {
  line(g, g.cpX, g.cpY, x, y);
  moveTo(g, x, y);
}

void lineRel(Graphics& g, int dx, int dy) { lineTo(g, g.cpX + dx, g.cpY + dy); }

// The four sides, each with the line pattern counted from its first corner.
// In exclusive-or mode a pixel the sides share must change once: the sides
// can meet only within half a line width of the corners, so only those few
// pixels go through the stamp, unless the rectangle is too narrow for that.
void rectangle(Graphics& g, int x1, int y1, int x2, int y2) {
  const int half = g.line.thickness == kThickWidth ? 1 : 0;
  const bool xorMode = g.writeMode == kXorPut;
  PixelWriter w(g, g.colour, g.writeMode, xorMode);
  const int ox = w.originX(), oy = w.originY();
  x1 += ox, x2 += ox, y1 += oy, y2 += oy;
  const LineSteps sides[4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
  if (VectorSink* v = g.device->vectors) {
    const VectorClip clip = detail::vectorClip(g);
    const VectorPen pen = detail::vectorPen(g);
    v->line(clip, pen, x1, y1, x2, y1);
    v->line(clip, pen, x2, y1, x2, y2);
    v->line(clip, pen, x2, y2, x1, y2);
    v->line(clip, pen, x1, y2, x1, y1);
  }
  if (!xorMode) {
    for (const LineSteps& l : sides) strokeLine(g, w, l);
    return;
  }
  const bool roomy = std::abs(int64_t{x2} - x1) > 2 * half && std::abs(int64_t{y2} - y1) > 2 * half;
  for (const LineSteps& l : sides) {
    if (!roomy) {
      plotSteps(g, w, l, 0, l.du);
      continue;
    }
    plotSteps(g, w, l, 0, half);
    strokeLine(g, w, l, half + 1, l.du - half - 1);
    plotSteps(g, w, l, l.du - half, l.du);
  }
}

}  // namespace kavo::gfx
