// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text on the graphics surface: the 8 x 8 bitmap font and the stroked Small
// and Triplex fonts, horizontal or reading upwards.
//
// Text is laid out in its own frame (x along the text, y down across it) in
// a box whose height is the cell (bitmap) or the capital height (stroked, the
// baseline being the box's bottom). The justification picks the point of that
// box that lands on (x, y); vertical text is the same frame turned a quarter
// counter-clockwise, so "left" is its lower end and "top" its left side.
//
// Small at its smallest sizes is drawn from pixel glyphs (pixel_fonts.h): the
// capitals fill the box's rows exactly and the descenders hang below it.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "1_platform/fonts.h"
#include "1_platform/glyph_cache.h"
#include "1_platform/graphics.h"
#include "1_platform/pixel_fonts.h"
#include "1_platform/pixel_outline.h"
#include "1_platform/pixel_writer.h"
#include "1_platform/vector_sink.h"

namespace kavo::gfx {

namespace {

// Stroked sizes 1 to 10 relative to size 4, the fonts' own size.
constexpr double kSizeRatio[11] = {1.0,     3.0 / 5, 2.0 / 3, 3.0 / 4, 1.0, 4.0 / 3,
                                   5.0 / 3, 2.0,     5.0 / 2, 3.0,     4.0};
// Small at size 4 has 6-pixel capitals; Triplex is drawn at 1:1 (21 pixels).
constexpr double kSmallBase = 6.0 / 21.0;
// The Hershey triplex letters are wide for their height; drawn 85 % as wide,
// the screens' Triplex lines (the help screen's columns, the prompts) fit
// the boxes laid out for them.
constexpr double kTriplexWidth = 0.85;
constexpr int kCapHeightUnits = fonts::kStrokeBaseline - fonts::kStrokeCapTop;  // 21

// How the current text settings draw: one of the three kinds.
struct Face {
  const fonts::StrokeFont* stroke = nullptr;
  const fonts::PixelFont* pixel = nullptr;  // replaces the strokes of Small when set
  double stretch = 1;                       // the pixel glyphs' width over their natural width
  double sx = 1, sy = 1;                    // stroke units to pixels
  int bitmapScale = 1;                      // the 8 x 8 font's pixels per dot
};

// Small switches to pixel glyphs at its named sizes 1 to 4, and at a user
// ratio whose capitals would be 5 or 6 pixels high, never taller than asked.
// A user ratio stretches or squeezes them across in proportion, so that a
// box fitted by scaling the ratio still holds the text.
const fonts::PixelFont* pixelFontFor(const TextSettings& t, double sy) {
  if (t.font != kSmallFont) return nullptr;
  if (t.size >= 1 && t.size <= 10) {
    if (t.size == 4) return &fonts::kPixelFont6;
    return t.size < 4 ? &fonts::kPixelFont5 : nullptr;
  }
  const double capPx = kCapHeightUnits * sy;
  if (capPx >= 6 && capPx < 7) return &fonts::kPixelFont6;
  if (capPx >= 5 && capPx < 6) return &fonts::kPixelFont5;
  return nullptr;
}

Face faceOf(const TextSettings& t) {
  Face f;
  if (t.font == kTriplexFont)
    f.stroke = &fonts::kTriplexFont;
  else if (t.font == kSmallFont)
    f.stroke = &fonts::kSmallFont;
  if (!f.stroke) {
    f.bitmapScale = t.size >= 1 && t.size <= 10 ? t.size : 1;
    return f;
  }
  const double base = t.font == kSmallFont ? kSmallBase : 1.0;
  if (t.size >= 1 && t.size <= 10) {
    f.sx = f.sy = base * kSizeRatio[t.size];
  } else {
    f.sx = base * t.multX / (t.divX ? t.divX : 1);
    f.sy = base * t.multY / (t.divY ? t.divY : 1);
  }
  if (t.font == kTriplexFont) f.sx *= kTriplexWidth;
  f.pixel = pixelFontFor(t, f.sy);
  if (f.pixel) f.stretch = f.sx / f.sy;
  return f;
}

const fonts::StrokeGlyph* glyphOf(const fonts::StrokeFont& f, unsigned char c) {
  if (c < 32 || c - 32u >= f.glyphCount) return nullptr;
  return &f.glyphs[c - 32];
}

const fonts::PixelGlyph* glyphOf(const fonts::PixelFont& f, unsigned char c) {
  if (c < 32 || c - 32u >= f.glyphs.size()) return nullptr;
  return &f.glyphs[c - 32];
}

int pixelAdvance(const fonts::PixelFont& f, std::string_view text) {
  int width = 0;
  for (unsigned char c : text)
    if (const fonts::PixelGlyph* gl = glyphOf(f, c)) width += gl->width + 1;
  return width;
}

double strokeAdvanceUnits(const fonts::StrokeFont& f, std::string_view text) {
  double units = 0;
  for (unsigned char c : text)
    if (const fonts::StrokeGlyph* gl = glyphOf(f, c)) units += gl->right - gl->left;
  return units;
}

int widthOf(const Face& f, std::string_view text) {
  if (f.pixel) return static_cast<int>(std::lround(pixelAdvance(*f.pixel, text) * f.stretch));
  if (f.stroke) return static_cast<int>(std::lround(strokeAdvanceUnits(*f.stroke, text) * f.sx));
  return static_cast<int>(text.size()) * 8 * f.bitmapScale;
}

int heightOf(const Face& f) {
  if (f.pixel) return f.pixel->capHeight;
  if (f.stroke) return static_cast<int>(std::lround(kCapHeightUnits * f.sy));
  return 8 * f.bitmapScale;
}

// How far the lowest point of any glyph lies below the capitals' top, in
// font units.
int depthUnits(const fonts::StrokeFont& f) {
  int lowest = fonts::kStrokeBaseline;
  for (size_t c = 0; c < f.glyphCount; ++c)
    for (int i = 0; i < f.glyphs[c].count; ++i) {
      const fonts::StrokePoint& pt = f.points[f.glyphs[c].first + i];
      if (pt.x != fonts::kPenUp) lowest = std::max(lowest, static_cast<int>(pt.y));
    }
  return lowest - fonts::kStrokeCapTop;
}

// The rows below the box: a stroke point lands on the row its depth rounds
// to, the box holding rows 0 to height - 1.
int descentOf(const Face& f) {
  if (f.pixel) return f.pixel->rowCount - f.pixel->capHeight;
  if (!f.stroke) return 0;
  static const int smallDepth = depthUnits(fonts::kSmallFont), triplexDepth = depthUnits(fonts::kTriplexFont);
  const int depth = f.stroke == &fonts::kSmallFont ? smallDepth : triplexDepth;
  return std::max(0, static_cast<int>(std::lround(depth * f.sy)) - heightOf(f) + 1);
}

// Where a point of the text frame, relative to the box's top-left, lands in
// the viewport: the box's top-left corner and the direction of the frame.
struct Placement {
  int x0, y0;
  bool vertical;
  void map(int lx, int ly, int& px, int& py) const {
    if (vertical)
      px = x0 + ly, py = y0 - lx;
    else
      px = x0 + lx, py = y0 + ly;
  }
};

Placement place(const Graphics& g, int x, int y, int width, int height) {
  const TextSettings& t = g.text;
  int ax = 0, ay = 0;  // the justification point inside the box
  if (t.horiz == kCentreText)
    ax = width / 2;
  else if (t.horiz == kRightText)
    ax = width;
  if (t.vert == kVCentreText)
    ay = (height - 1) / 2;
  else if (t.vert == kBottomText)
    ay = height;
  const bool vertical = t.direction == kVertDir;
  if (vertical) return {x - ay, y + ax, true};
  return {x - ax, y - ay, false};
}

// Byte k of entry `bits` is 0xFF where bit 7 - k is set: a glyph row as a
// mask over eight pixels.
constexpr std::array<uint64_t, 256> kRowMasks = [] {
  std::array<uint64_t, 256> m{};
  for (unsigned bits = 0; bits < 256; ++bits)
    for (unsigned k = 0; k < 8; ++k)
      if (bits & (0x80u >> k)) m[bits] |= uint64_t{0xFF} << (8 * k);
  return m;
}();

// Lights pixels of the text frame straight in device memory: the whole text
// lies inside the clip.
struct DirectPlot {
  uint8_t* origin;  // the frame's (0, 0)
  std::ptrdiff_t stepX, stepY;
  uint8_t colour;
  bool wholeRows;  // horizontal, with room for eight pixels right of every row start

  void operator()(int lx, int ly) const { origin[lx * stepX + ly * stepY] = colour; }
  // The pixels (lx + k, ly) for each bit 7 - k set in `bits`.
  void row(int lx, int ly, unsigned bits) const {
    if (wholeRows) {
      uint8_t* d = origin + lx + ly * stepY;
      uint64_t v;
      std::memcpy(&v, d, 8);
      const uint64_t m = kRowMasks[bits];
      v = (v & ~m) | (colour * uint64_t{0x0101010101010101} & m);
      std::memcpy(d, &v, 8);
      return;
    }
    for (; bits; bits &= bits - 1) (*this)(lx + 7 - std::countr_zero(bits), ly);
  }
  // The line's pixels as walkLine picks them.
  void line(int x1, int y1, int x2, int y2) const {
    if (stepX == 1) {
      const uint8_t c = colour;
      detail::walkLineFast(origin + x1 + y1 * stepY, stepY, x2 - x1, y2 - y1, [c](uint8_t& px) { px = c; });
    } else {
      detail::walkLine(x1, y1, x2, y2, *this);
    }
  }
};

// Lights pixels of the text frame through the clip.
struct ClippedPlot {
  const Placement& p;
  detail::PixelWriter& w;

  void operator()(int lx, int ly) const {
    int px, py;
    p.map(lx, ly, px, py);
    w.put(px, py);
  }
  void row(int lx, int ly, unsigned bits) const {
    for (; bits; bits &= bits - 1) (*this)(lx + 7 - std::countr_zero(bits), ly);
  }
  void line(int x1, int y1, int x2, int y2) const { detail::walkLine(x1, y1, x2, y2, *this); }
};

// Gathers the pixels of the text frame for a vector sink, in device
// pixels, a row's neighbours together.
struct VectorPlot {
  const Placement& p;
  std::vector<VectorRun>& runs;
  int ox, oy;  // the viewport's origin

  // Frame pixels (lx1, ly) to (lx2, ly), a run along a row.
  void run(int lx1, int lx2, int ly) const {
    int ax, ay, bx, by;
    p.map(lx1, ly, ax, ay);
    p.map(lx2, ly, bx, by);
    if (ay == by) {
      runs.push_back({ay + oy, std::min(ax, bx) + ox, std::max(ax, bx) + ox});
      return;
    }
    for (int y = std::min(ay, by); y <= std::max(ay, by); ++y) runs.push_back({y + oy, ax + ox, ax + ox});
  }
  void operator()(int lx, int ly) const { run(lx, lx, ly); }
  void row(int lx, int ly, unsigned bits) const {
    for (int k = 0; k < 8;) {
      if (!(bits & (0x80u >> k))) {
        ++k;
        continue;
      }
      int end = k;
      while (end + 1 < 8 && (bits & (0x80u >> (end + 1)))) ++end;
      run(lx + k, lx + end, ly);
      k = end + 1;
    }
  }
  void line(int x1, int y1, int x2, int y2) const { detail::walkLine(x1, y1, x2, y2, *this); }
};

// Runs `draw(plot)` with a DirectPlot when the frame's rectangle (x1, y1) -
// (x2, y2), which holds every pixel of the text, lies inside the clip, else
// with a ClippedPlot; on a surface with a vector sink, first with a
// VectorPlot when the text is drawn as pixels, to tell the sink the string's
// pixels at once (stroked text tells it its strokes instead). Text is always
// copied, whatever the write mode says.
template <bool VectorPixels = true, class Draw>
void plotText(Graphics& g, const Placement& p, int x1, int y1, int x2, int y2, Draw&& draw) {
  if (VectorSink* v = g.device->vectors; v && VectorPixels) {
    std::vector<VectorRun> runs;
    draw(VectorPlot{p, runs, g.viewport.x1, g.viewport.y1});
    mergeRuns(runs);
    if (!runs.empty()) v->textPixels(detail::vectorClip(g), g.colour & 15, runs);
  }
  detail::PixelWriter w(g, g.colour, kCopyPut, false);
  int ax, ay, bx, by;
  p.map(x1, y1, ax, ay);
  p.map(x2, y2, bx, by);
  const detail::ClipRect& c = w.clip();
  const int ox = w.originX(), oy = w.originY();
  if (!c.contains(ax + ox, ay + oy) || !c.contains(bx + ox, by + oy)) {
    draw(ClippedPlot{p, w});
    return;
  }
  const std::ptrdiff_t stride = g.device->width;
  int tx, ty;
  p.map(0, 0, tx, ty);
  DirectPlot plot{g.device->pixels.data() + (ty + oy) * stride + tx + ox, p.vertical ? -stride : 1,
                  p.vertical ? 1 : stride, static_cast<uint8_t>(g.colour & 15), false};
  plot.wholeRows =
      !p.vertical && std::endian::native == std::endian::little && bx + ox + 8 <= g.device->width;
  draw(plot);
}

void drawBitmap(Graphics& g, const Face& f, const Placement& p, int width, std::string_view text) {
  const int n = f.bitmapScale;
  plotText(g, p, 0, 0, width - 1, 8 * n - 1, [&](const auto& plot) {
    int pen = 0;
    for (unsigned char c : text) {
      const uint8_t* rows = fonts::kFont8x8[c];
      for (int r = 0; r < 8; ++r) {
        if (n == 1) {
          if (rows[r]) plot.row(pen, r, rows[r]);
          continue;
        }
        for (unsigned bits = rows[r]; bits; bits &= bits - 1) {
          const int col = 7 - std::countr_zero(bits);
          for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) plot(pen + col * n + j, r * n + i);
        }
      }
      pen += 8 * n;
    }
  });
}

// Column u of the unstretched text covers columns floor(u * stretch) up to
// floor((u + 1) * stretch) - 1, and at least the first.
void drawPixelGlyphs(Graphics& g, const Face& f, const Placement& p, int width, std::string_view text) {
  const fonts::PixelFont& font = *f.pixel;
  plotText(g, p, 0, 0, std::max(width, pixelAdvance(font, text)), font.rowCount - 1, [&](const auto& plot) {
    int pen = 0;
    for (unsigned char c : text) {
      const fonts::PixelGlyph* gl = glyphOf(font, c);
      if (!gl) continue;
      for (int r = 0; r < font.rowCount; ++r) {
        if (!gl->rows[r]) continue;
        if (f.stretch == 1) {
          plot.row(pen, r, gl->rows[r]);
          continue;
        }
        for (unsigned bits = gl->rows[r]; bits; bits &= bits - 1) {
          const int u = pen + 7 - std::countr_zero(bits);
          const int from = static_cast<int>(u * f.stretch), to = static_cast<int>((u + 1) * f.stretch);
          for (int lx = from; lx == from || lx < to; ++lx) plot(lx, r);
        }
      }
      pen += gl->width + 1;
    }
  });
}

// The set of `f` at scale (sx, sy), or the least recently used one made over
// for it.
detail::GlyphSet& glyphSet(detail::GlyphCache& cache, const fonts::StrokeFont& f, double sx, double sy) {
  const uint32_t now = ++cache.strings;
  detail::GlyphSet* oldest = &cache.sets[0];
  for (detail::GlyphSet& s : cache.sets) {
    if (s.font == &f && s.sx == sx && s.sy == sy) {
      s.lastUse = now;
      return s;
    }
    if (s.lastUse < oldest->lastUse) oldest = &s;
  }
  oldest->font = &f, oldest->sx = sx, oldest->sy = sy, oldest->lastUse = now;
  oldest->fixedX = std::llround(sx * 65536), oldest->fixedY = std::llround(sy * 65536);
  oldest->spans.assign(f.glyphCount, {});
  oldest->pixels.clear();
  return *oldest;
}

// `units` times a 16.16 scale, halves rounded away from zero. For every named
// size this equals rounding the exact product: each scale is either exact in
// 16.16 or a fraction with an odd denominator, which keeps products at least
// 1/70 away from a half, far beyond the 16.16 error.
int scaled(int units, int64_t scale) {
  const int64_t v = units * scale;
  return static_cast<int>(v >= 0 ? (v + 32768) >> 16 : -((32768 - v) >> 16));
}

// The box around glyph `c` of the set, and how many pixels its walk adds
// at most.
struct Extent {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -(1 << 20), y2 = -(1 << 20);
  size_t steps = 0;
};
Extent extentOf(const detail::GlyphSet& set, unsigned char c) {
  const fonts::StrokeGlyph& gl = set.font->glyphs[c - 32];
  Extent e;
  bool penDown = false;
  int lastX = 0, lastY = 0;
  for (int i = 0; i < gl.count; ++i) {
    const fonts::StrokePoint& pt = set.font->points[gl.first + i];
    if (pt.x == fonts::kPenUp) {
      penDown = false;
      continue;
    }
    const int x = scaled(pt.x - gl.left, set.fixedX), y = scaled(pt.y - fonts::kStrokeCapTop, set.fixedY);
    e.x1 = std::min(e.x1, x), e.x2 = std::max(e.x2, x), e.y1 = std::min(e.y1, y), e.y2 = std::max(e.y2, y);
    e.steps += penDown ? static_cast<size_t>(std::max(std::abs(x - lastX), std::abs(y - lastY))) : 1;
    lastX = x, lastY = y, penDown = true;
  }
  return e;
}

// Draws the strokes of glyph `c` of the set with `pen`, whose (x, y) lights
// a pixel and line(x1, y1, x2, y2) a line as walkLine walks it, `dx` pixels
// to the right of the glyph's own origin. Pixels where strokes meet or cross
// are lit more than once.
template <class Pen>
void walkStrokes(const detail::GlyphSet& set, unsigned char c, int dx, const Pen& pen) {
  const fonts::StrokeGlyph& gl = set.font->glyphs[c - 32];
  const fonts::StrokePoint* pt = set.font->points + gl.first;
  bool penDown = false;
  int lastX = 0, lastY = 0;
  for (int i = 0; i < gl.count; ++i, ++pt) {
    if (pt->x == fonts::kPenUp) {
      penDown = false;
      continue;
    }
    const int x = dx + scaled(pt->x - gl.left, set.fixedX),
              y = scaled(pt->y - fonts::kStrokeCapTop, set.fixedY);
    if (penDown)
      pen.line(lastX, lastY, x, y);
    else
      pen(x, y);
    lastX = x, lastY = y, penDown = true;
  }
}

// Rasterises glyph `c` of the set: its strokes walked once, each pixel kept
// once.
void buildGlyph(detail::GlyphCache& cache, detail::GlyphSet& set, unsigned char c) {
  detail::GlyphSet::Span& span = set.spans[c - 32];
  span.built = true;
  span.first = static_cast<uint32_t>(set.pixels.size());
  const Extent e = extentOf(set, c);
  if (e.x2 < e.x1) return;
  const std::ptrdiff_t boxWidth = e.x2 - e.x1 + 1;
  const size_t area = static_cast<size_t>(boxWidth) * static_cast<size_t>(e.y2 - e.y1 + 1);
  if (cache.marks.size() < area) cache.marks.resize(area, 0);
  if (++cache.markGeneration == 0) {
    std::fill(cache.marks.begin(), cache.marks.end(), 0);
    cache.markGeneration = 1;
  }
  uint32_t* const marks = cache.marks.data();
  const uint32_t mark = cache.markGeneration;
  // Room for every pixel the walk can add, so that it writes without checks.
  set.pixels.resize(span.first + std::min(e.steps, area));
  detail::GlyphPixel* out = set.pixels.data() + span.first;
  struct Collect {
    uint32_t* marks;
    uint32_t mark;
    int x1, y1;
    std::ptrdiff_t boxWidth;
    detail::GlyphPixel*& out;
    void operator()(int x, int y) const {
      uint32_t& m = marks[(y - y1) * boxWidth + (x - x1)];
      if (m == mark) return;
      m = mark;
      *out++ = detail::GlyphPixel(x, y);
    }
    void line(int xa, int ya, int xb, int yb) const { detail::walkLine(xa, ya, xb, yb, *this); }
  };
  walkStrokes(set, c, 0, Collect{marks, mark, e.x1, e.y1, boxWidth, out});
  set.pixels.resize(static_cast<size_t>(out - set.pixels.data()));
  span.count = static_cast<uint16_t>(set.pixels.size() - span.first);
}

// Tells a vector sink of each stroke of the text, at the positions the
// pixels are rounded from.
void strokeVectors(Graphics& g, const Face& f, const Placement& p, std::string_view text) {
  VectorSink& sink = *g.device->vectors;
  const VectorClip clip = detail::vectorClip(g);
  const int colour = g.colour & 15;
  const double ox = g.viewport.x1 + p.x0, oy = g.viewport.y1 + p.y0;
  std::vector<VectorPoint> stroke;
  auto flush = [&] {
    if (stroke.size() == 1) stroke.push_back(stroke.front());  // a dot
    if (!stroke.empty()) sink.textStroke(clip, colour, stroke);
    stroke.clear();
  };
  double pen = 0;
  for (unsigned char c : text) {
    const fonts::StrokeGlyph* gl = glyphOf(*f.stroke, c);
    if (!gl) continue;
    for (int i = 0; i < gl->count; ++i) {
      const fonts::StrokePoint& pt = f.stroke->points[gl->first + i];
      if (pt.x == fonts::kPenUp) {
        flush();
        continue;
      }
      const double lx = pen + (pt.x - gl->left) * f.sx, ly = (pt.y - fonts::kStrokeCapTop) * f.sy;
      stroke.push_back(p.vertical ? VectorPoint{ox + ly, oy - lx} : VectorPoint{ox + lx, oy + ly});
    }
    flush();
    pen += (gl->right - gl->left) * f.sx;
  }
}

void drawStroked(Graphics& g, const Face& f, const Placement& p, int width, std::string_view text) {
  if (g.device->vectors) strokeVectors(g, f, p, text);
  detail::Scratch& scratch = g.device->scratch.get();
  if (!scratch.glyphs) scratch.glyphs = std::make_unique<detail::GlyphCache>();
  detail::GlyphCache& cache = *scratch.glyphs;
  detail::GlyphSet& set = glyphSet(cache, *f.stroke, f.sx, f.sy);
  // Brackets reach 4 units above the capitals and descenders 7 below the
  // baseline; strokes stay within the advance, give or take rounding.
  const int mx = 2, my = static_cast<int>(8 * f.sy) + 2;
  const int bottom = static_cast<int>(kCapHeightUnits * f.sy) + my;
  plotText<false>(g, p, -mx, -my, width + mx, bottom, [&](const auto& plot) {
    double pen = 0;
    for (unsigned char c : text) {
      const fonts::StrokeGlyph* gl = glyphOf(*f.stroke, c);
      if (!gl) continue;
      const int origin = detail::roundHalfAway(pen);
      detail::GlyphSet::Span& span = set.spans[c - 32];
      if (!span.built && (span.lastString == 0 || span.lastString == cache.strings)) {
        // A glyph only this string has drawn may never be drawn again:
        // walking its strokes costs less than keeping its pixels.
        span.lastString = cache.strings;
        walkStrokes(set, c, origin, plot);
      } else {
        if (!span.built) buildGlyph(cache, set, c);
        const detail::GlyphPixel* pixels = set.pixels.data() + span.first;
        for (int k = 0; k < span.count; ++k) plot(origin + pixels[k].x, pixels[k].y);
      }
      pen += (gl->right - gl->left) * f.sx;
    }
  });
}

// Where the text's box lies on the device, for a vector sink. The box's
// frame pixel (lx, ly) covers the device's pixel edges from the corner of
// frame corner (lx, ly) to that of (lx + 1, ly + 1).
VectorText textOnPage(const Graphics& g, const Placement& p, int atX, int atY, int width, int height,
                      std::string_view text) {
  const double x = g.viewport.x1 + p.x0, y = g.viewport.y1 + p.y0;
  // Frame corner (u, v) is device corner (x + v, y + 1 - u) turned, else (x + u, y + v).
  const VectorPoint baseline = p.vertical ? VectorPoint{x + height, y + 1} : VectorPoint{x, y + height};
  return {text,
          g.colour & 15,
          baseline,
          static_cast<double>(width),
          static_cast<double>(height),
          p.vertical,
          atX + g.viewport.x1,
          atY + g.viewport.y1,
          g.text.horiz,
          g.text.vert};
}

}  // namespace

int textWidth(const Graphics& g, std::string_view text) { return widthOf(faceOf(g.text), text); }

int textHeight(const Graphics& g, std::string_view) { return heightOf(faceOf(g.text)); }

int textDescent(const Graphics& g) { return descentOf(faceOf(g.text)); }

void outTextXY(Graphics& g, int x, int y, std::string_view text) {
  const Face f = faceOf(g.text);
  const int width = widthOf(f, text), height = heightOf(f);
  const Placement p = place(g, x, y, width, height);
  if (f.pixel)
    drawPixelGlyphs(g, f, p, width, text);
  else if (f.stroke)
    drawStroked(g, f, p, width, text);
  else
    drawBitmap(g, f, p, width, text);
  if (VectorSink* v = g.device->vectors)
    v->text(detail::vectorClip(g), textOnPage(g, p, x, y, width, height, text));
}

void outText(Graphics& g, std::string_view text) {
  outTextXY(g, g.cpX, g.cpY, text);
  if (g.text.direction == kHorizDir && g.text.horiz == kLeftText) g.cpX += textWidth(g, text);
}

}  // namespace kavo::gfx
