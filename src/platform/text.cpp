// Text on the graphics surface: the 8 x 8 bitmap font and the stroked Small
// and Triplex fonts, horizontal or reading upwards.
//
// Text is laid out in its own frame (x along the text, y down across it) in
// a box whose height is the cell (bitmap) or the capital height (stroked, the
// baseline being the box's bottom). The justification picks the point of that
// box that lands on (x, y); vertical text is the same frame turned a quarter
// counter-clockwise, so "left" is its lower end and "top" its left side.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/fonts.h"
#include "platform/glyph_cache.h"
#include "platform/graphics.h"
#include "platform/pixel_writer.h"

namespace kavo::gfx {

namespace {

// Stroked sizes 1 to 10 relative to size 4, the fonts' own size.
constexpr double kSizeRatio[11] = {1.0,     3.0 / 5, 2.0 / 3, 3.0 / 4, 1.0, 4.0 / 3,
                                   5.0 / 3, 2.0,     5.0 / 2, 3.0,     4.0};
// Small at size 4 has 6-pixel capitals; Triplex is drawn at 1:1 (21 pixels).
constexpr double kSmallBase = 6.0 / 21.0;
constexpr int kCapHeightUnits = fonts::kStrokeBaseline - fonts::kStrokeCapTop;  // 21

const fonts::StrokeFont* strokeFont(int font) {
  if (font == kTriplexFont) return &fonts::kTriplexFont;
  if (font == kSmallFont) return &fonts::kSmallFont;
  return nullptr;
}

int bitmapScale(const TextSettings& t) { return t.size >= 1 && t.size <= 10 ? t.size : 1; }

void strokeScale(const TextSettings& t, double& sx, double& sy) {
  const double base = t.font == kSmallFont ? kSmallBase : 1.0;
  if (t.size >= 1 && t.size <= 10) {
    sx = sy = base * kSizeRatio[t.size];
  } else {
    sx = base * t.multX / (t.divX ? t.divX : 1);
    sy = base * t.multY / (t.divY ? t.divY : 1);
  }
}

const fonts::StrokeGlyph* glyphOf(const fonts::StrokeFont& f, unsigned char c) {
  if (c < 32 || c - 32u >= f.glyphCount) return nullptr;
  return &f.glyphs[c - 32];
}

double strokeAdvanceUnits(const fonts::StrokeFont& f, std::string_view text) {
  double units = 0;
  for (unsigned char c : text)
    if (const fonts::StrokeGlyph* gl = glyphOf(f, c)) units += gl->right - gl->left;
  return units;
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

void drawBitmap(Graphics& g, int x, int y, std::string_view text) {
  const int n = bitmapScale(g.text);
  const Placement p = place(g, x, y, textWidth(g, text), textHeight(g, text));
  detail::PixelWriter w(g, g.colour, kCopyPut, false);
  int pen = 0;
  for (unsigned char c : text) {
    const uint8_t* rows = fonts::kFont8x8[c];
    for (int r = 0; r < 8; ++r) {
      const uint8_t bits = rows[r];
      for (int col = 0; bits && col < 8; ++col) {
        if (!(bits & (0x80 >> col))) continue;
        for (int i = 0; i < n; ++i)
          for (int j = 0; j < n; ++j) {
            int px, py;
            p.map(pen + col * n + j, r * n + i, px, py);
            w.put(px, py);
          }
      }
    }
    pen += 8 * n;
  }
}

// Whether every stroke of the text lies inside the clip: the box widened by
// the furthest any glyph reaches beyond it (brackets reach 4 units above the
// capitals, descenders 7 below the baseline; strokes stay within the advance).
bool strokesInside(const detail::PixelWriter& w, const Placement& p, int width, double sy) {
  const int mx = 2, my = static_cast<int>(8 * sy) + 2;
  int ax, ay, bx, by;
  p.map(-mx, -my, ax, ay);
  p.map(width + mx, static_cast<int>(kCapHeightUnits * sy) + my, bx, by);
  const detail::ClipRect& c = w.clip();
  return c.contains(ax + w.originX(), ay + w.originY()) && c.contains(bx + w.originX(), by + w.originY());
}

}  // namespace

namespace {

const std::vector<std::pair<int16_t, int16_t>>& glyphPixels(Graphics& g, const fonts::StrokeFont& f,
                                                            double sx, double sy, unsigned char c) {
  detail::Scratch& scratch = g.device->scratch.get();
  if (!scratch.glyphs) scratch.glyphs = std::make_unique<detail::GlyphCache>();
  detail::GlyphCache& cache = *scratch.glyphs;
  if (cache.font != &f || cache.sx != sx || cache.sy != sy) {
    cache.font = &f, cache.sx = sx, cache.sy = sy;
    cache.pixels.assign(f.glyphCount, {});
  }
  auto& out = cache.pixels[c - 32];
  const fonts::StrokeGlyph& gl = f.glyphs[c - 32];
  if (!out.empty() || gl.count == 0) return out;
  bool penDown = false;
  int lastX = 0, lastY = 0;
  for (int i = 0; i < gl.count; ++i) {
    const fonts::StrokePoint& pt = f.points[gl.first + i];
    if (pt.x == fonts::kPenUp) {
      penDown = false;
      continue;
    }
    const int x = detail::roundHalfAway((pt.x - gl.left) * sx);
    const int y = detail::roundHalfAway((pt.y - fonts::kStrokeCapTop) * sy);
    auto add = [&out](int px, int py) {
      out.emplace_back(static_cast<int16_t>(px), static_cast<int16_t>(py));
    };
    if (penDown)
      detail::walkLine(lastX, lastY, x, y, add);
    else
      add(x, y);
    lastX = x, lastY = y, penDown = true;
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

template <bool Inside>
void drawStrokes(Graphics& g, detail::PixelWriter& w, const fonts::StrokeFont& f, const Placement& p,
                 double sx, double sy, std::string_view text) {
  double pen = 0;
  for (unsigned char c : text) {
    const fonts::StrokeGlyph* gl = glyphOf(f, c);
    if (!gl) continue;
    const int origin = detail::roundHalfAway(pen);
    for (auto [lx, ly] : glyphPixels(g, f, sx, sy, c)) {
      int px, py;
      p.map(origin + lx, ly, px, py);
      if constexpr (Inside)
        w.putInside(px, py);
      else
        w.put(px, py);
    }
    pen += (gl->right - gl->left) * sx;
  }
}

void drawStroked(Graphics& g, const fonts::StrokeFont& f, int x, int y, std::string_view text) {
  double sx, sy;
  strokeScale(g.text, sx, sy);
  const int width = textWidth(g, text);
  const Placement p = place(g, x, y, width, textHeight(g, text));
  // Strokes are thin, solid and copied, whatever the line settings say.
  detail::PixelWriter w(g, g.colour, kCopyPut, false);
  if (strokesInside(w, p, width, sy))
    drawStrokes<true>(g, w, f, p, sx, sy, text);
  else
    drawStrokes<false>(g, w, f, p, sx, sy, text);
}

}  // namespace

int textWidth(const Graphics& g, std::string_view text) {
  if (const fonts::StrokeFont* f = strokeFont(g.text.font)) {
    double sx, sy;
    strokeScale(g.text, sx, sy);
    return static_cast<int>(std::lround(strokeAdvanceUnits(*f, text) * sx));
  }
  return static_cast<int>(text.size()) * 8 * bitmapScale(g.text);
}

int textHeight(const Graphics& g, std::string_view) {
  if (strokeFont(g.text.font)) {
    double sx, sy;
    strokeScale(g.text, sx, sy);
    return static_cast<int>(std::lround(kCapHeightUnits * sy));
  }
  return 8 * bitmapScale(g.text);
}

void outTextXY(Graphics& g, int x, int y, std::string_view text) {
  if (const fonts::StrokeFont* f = strokeFont(g.text.font))
    drawStroked(g, *f, x, y, text);
  else
    drawBitmap(g, x, y, text);
}

void outText(Graphics& g, std::string_view text) {
  outTextXY(g, g.cpX, g.cpY, text);
  if (g.text.direction == kHorizDir && g.text.horiz == kLeftText) g.cpX += textWidth(g, text);
}

}  // namespace kavo::gfx
