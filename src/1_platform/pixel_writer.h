// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where primitives touch device memory: clipping, the write
// mode and the once-per-shape rule. Internal to the graphics surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "1_platform/graphics.h"
#include "1_platform/vector_sink.h"

namespace kavo::gfx::detail {

// The clip rectangle in absolute device pixels: the viewport when it clips,
// the whole device otherwise.
struct ClipRect {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
ClipRect clipRect(const Graphics& g);

// The clip and the pen a vector sink hears the next shape with.
VectorClip vectorClip(const Graphics& g);
VectorPen vectorPen(const Graphics& g);

class PixelWriter {
 public:
  // `onceOnly` asks for de-duplication: needed when the shape may reach a
  // pixel twice and the write mode is exclusive-or.
  PixelWriter(Graphics& g, int colour, int writeMode, bool onceOnly);

  // Viewport-relative coordinates.
  void put(int x, int y) {
    x += ox_;
    y += oy_;
    if (!clip_.contains(x, y)) return;
    const size_t i = static_cast<size_t>(y) * stride_ + x;
    if (stamp_) {
      if (stamp_[i] == gen_) return;
      stamp_[i] = gen_;
    }
    if (xor_)
      pixels_[i] ^= colour_;
    else
      pixels_[i] = colour_;
  }
  // Copy mode, and the caller knows the point lies inside the clip.
  void putInside(int x, int y) { pixels_[static_cast<size_t>(y + oy_) * stride_ + x + ox_] = colour_; }

  const ClipRect& clip() const { return clip_; }
  int originX() const { return ox_; }
  int originY() const { return oy_; }
  uint8_t* pixels() const { return pixels_; }
  int stride() const { return stride_; }
  uint8_t colour() const { return colour_; }
  bool exclusiveOr() const { return xor_; }
  // The stamp buffer and this shape's mark in it; null without de-duplication.
  uint32_t* stamp() const { return stamp_; }
  uint32_t stampMark() const { return gen_; }

 private:
  uint8_t* pixels_;
  int stride_;
  int ox_, oy_;
  ClipRect clip_;
  uint8_t colour_;
  bool xor_;
  uint32_t* stamp_ = nullptr;
  uint32_t gen_ = 0;
};

// Visits the pixels of a line once each, from the first point to the last:
// one pixel per step along the major axis.
template <class Plot>
inline void walkLine(int x1, int y1, int x2, int y2, Plot&& plot) {
  const int dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y2 - y1 : y1 - y2;
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  if (dx >= dy) {
    int err = dx / 2;
    for (int i = 0; i <= dx; ++i, x1 += sx) {
      plot(x1, y1);
      if ((err -= dy) < 0) y1 += sy, err += dx;
    }
  } else {
    int err = dy / 2;
    for (int i = 0; i <= dy; ++i, y1 += sy) {
      plot(x1, y1);
      if ((err -= dx) < 0) x1 += sx, err += dy;
    }
  }
}

// The same walk straight through device memory, for a line wholly inside the
// clip (the strokes of text).
template <class Write>
inline void walkLineFast(uint8_t* p, int stride, int dx, int dy, Write&& write) {
  const int sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? stride : -stride;
  const int ax = dx >= 0 ? dx : -dx, ay = dy >= 0 ? dy : -dy;
  if (ax >= ay) {
    int err = ax / 2;
    for (int i = 0; i <= ax; ++i, p += sx) {
      write(*p);
      if ((err -= ay) < 0) p += sy, err += ax;
    }
  } else {
    int err = ay / 2;
    for (int i = 0; i <= ay; ++i, p += sy) {
      write(*p);
      if ((err -= ax) < 0) p += sx, err += ay;
    }
  }
}

// The line pattern: solid, or dotted as two pixels on and two off. `n`
// counts the pixels along the line or curve.
inline bool patternOn(int style, unsigned n) {
  constexpr uint16_t kDotted = 0xCCCC;
  return style != kDottedLine || ((kDotted >> (15 - (n & 15))) & 1);
}

// One pixel of device memory in the current colour, copy or exclusive-or.
template <bool Xor>
struct Ink {
  uint8_t colour;
  void operator()(uint8_t& p) const {
    if constexpr (Xor)
      p ^= colour;
    else
      p = colour;
  }
  // `n` pixels in a row.
  void run(uint8_t* p, size_t n) const {
    if constexpr (Xor)
      for (size_t i = 0; i < n; ++i) p[i] ^= colour;
    else
      std::memset(p, colour, n);
  }
};

inline int roundHalfAway(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

// The colour a fill pattern gives the absolute pixel (x, y).
uint8_t patternColour(int style, int colour, int x, int y);

// Fills the absolute pixels x1 to x2 of row y in a fill pattern; the caller
// has clipped the span.
void fillSpan(Surface& d, int y, int x1, int x2, int style, int colour);

}  // namespace kavo::gfx::detail
