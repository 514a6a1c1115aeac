// Device state, pixels, lines and rectangles.
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>

#include "platform/glyph_cache.h"
#include "platform/pixel_writer.h"
#include "platform/scratch.h"

namespace kavo::gfx {

namespace detail {

// The result is in absolute device pixels: the device bounds, narrowed to the viewport when
// clipping is on. If the viewport lies off the device, the result can be empty (x1 > x2).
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

// The writer captures the buffer, stride, origin and clip when it is built, so later viewport
// changes do not affect it. A stamp buffer is requested only when both onceOnly and XOR are set.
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

// The function hands out a buffer of n counters and a new mark; an entry equal to the mark was
// touched under that mark. Raising the generation avoids clearing the buffer on every call. When
// the generation wraps to 0 the buffer is cleared and counting restarts at 1, because 0 is the
// cleared value.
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
    // The test uses the coordinates it is given; fillInside passes device coordinates. For
    // example, (4, 7) is on a grid line and (5, 7) gives 0. Any style other than empty or hatch
    // fills solid.
    case kHatchFill: return (y % 4 == 0 || x % 4 == 0) ? static_cast<uint8_t>(colour & 15) : 0;
    default: return static_cast<uint8_t>(colour & 15);
  }
}

}  // namespace detail

namespace {

using detail::PixelWriter;

// A thick line is three parallel lines, offset across the line's major axis.
void drawLine(Graphics& g, PixelWriter& w, int x1, int y1, int x2, int y2) {
  const bool thick = g.line.thickness == kThickWidth;
  const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  // The three parallel lines are offset across the major axis. For (0,0) to (10,2), which is
  // x-major, the copies sit at y offsets -1, 0 and +1.
  for (int k = thick ? -1 : 0; k <= (thick ? 1 : 0); ++k) {
    const int ox = xMajor ? 0 : k, oy = xMajor ? k : 0;
    // The pattern count restarts for each parallel line, so all three start in the same phase.
    unsigned n = 0;
    detail::walkLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, [&](int x, int y) {
      if (detail::patternOn(g.line.style, n)) w.put(x, y);
      ++n;
    });
  }
}

}  // namespace

ScratchSpace::ScratchSpace() = default;
ScratchSpace::~ScratchSpace() = default;
// Copying a ScratchSpace starts the copy empty, and assignment keeps the target's own scratch. Two
// surfaces therefore never share cache or stamp memory.
ScratchSpace::ScratchSpace(const ScratchSpace&) {}
ScratchSpace& ScratchSpace::operator=(const ScratchSpace&) { return *this; }

detail::Scratch& ScratchSpace::get() {
  // The scratch memory is created on first use.
  if (!scratch_) scratch_ = std::make_unique<detail::Scratch>();
  return *scratch_;
}

Surface::Surface(int width_px, int height_px)
    : width(width_px), height(height_px), pixels(static_cast<size_t>(width_px) * height_px, 0) {}

// Attaching resets all drawing state: the viewport covers the whole device with clipping on,
// colour is 15, copy mode is set and the current point is the origin.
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
  // The viewport is clamped to the device whatever the clip flag says. An empty range leaves the
  // loops with nothing to fill.
  const int x1 = std::max(0, g.viewport.x1), x2 = std::min(d.width - 1, g.viewport.x2);
  const int y1 = std::max(0, g.viewport.y1), y2 = std::min(d.height - 1, g.viewport.y2);
  if (x1 <= x2)
    for (int y = y1; y <= y2; ++y)
      std::fill_n(d.pixels.begin() + static_cast<ptrdiff_t>(y) * d.width + x1, x2 - x1 + 1, 0);
  g.cpX = g.cpY = 0;
}

void setBkColour(Graphics& g, int colour) {
  g.device->bkColour = colour & 15;
  ++g.device->version;
}

int bkColour(const Graphics& g) { return g.device->bkColour; }

void putPixel(Graphics& g, int x, int y, int colour) {
  // A single pixel is always copied, whatever g.writeMode says.
  PixelWriter w(g, colour, kCopyPut, false);
  w.put(x, y);
}

int getPixel(const Graphics& g, int x, int y) {
  const Surface& d = *g.device;
  x += g.viewport.x1;
  y += g.viewport.y1;
  // Coordinates are relative to the viewport but checked only against the device, so a pixel
  // outside the viewport can still be read. Off the device the result is 0.
  if (x < 0 || y < 0 || x >= d.width || y >= d.height) return 0;
  return d.at(x, y);
}

void line(Graphics& g, int x1, int y1, int x2, int y2) {
  Surface& d = *g.device;
  const detail::ClipRect c = detail::clipRect(g);
  const int ox = g.viewport.x1, oy = g.viewport.y1;
  // The common case, a thin solid line wholly inside: no per-pixel clipping.
  if (g.line.style == kSolidLine && g.line.thickness == kNormalWidth && c.contains(x1 + ox, y1 + oy) &&
      c.contains(x2 + ox, y2 + oy)) {
    ++d.version;
    uint8_t* p = d.pixels.data() + static_cast<ptrdiff_t>(y1 + oy) * d.width + (x1 + ox);
    const uint8_t colour = static_cast<uint8_t>(g.colour & 15);
    if (g.writeMode == kXorPut)
      detail::walkLineFast(p, d.width, x2 - x1, y2 - y1, [colour](uint8_t& px) { px ^= colour; });
    else
      detail::walkLineFast(p, d.width, x2 - x1, y2 - y1, [colour](uint8_t& px) { px = colour; });
    return;
  }
  PixelWriter w(g, g.colour, g.writeMode, false);
  drawLine(g, w, x1, y1, x2, y2);
}

void moveTo(Graphics& g, int x, int y) {
  g.cpX = x;
  g.cpY = y;
}

void lineTo(Graphics& g, int x, int y) {
  line(g, g.cpX, g.cpY, x, y);
  // The current point moves to the end only after the line has been drawn from the old one.
  moveTo(g, x, y);
}

void lineRel(Graphics& g, int dx, int dy) { lineTo(g, g.cpX + dx, g.cpY + dy); }

void rectangle(Graphics& g, int x1, int y1, int x2, int y2) {
  // All four sides share one onceOnly writer, which in XOR mode has a stamp buffer. Each corner is
  // drawn by two sides.
  PixelWriter w(g, g.colour, g.writeMode, true);
  drawLine(g, w, x1, y1, x2, y1);
  drawLine(g, w, x2, y1, x2, y2);
  drawLine(g, w, x2, y2, x1, y2);
  drawLine(g, w, x1, y2, x1, y1);
}

}  // namespace kavo::gfx
