// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a surface tells a listener about every shape drawn on it, besides
// lighting its pixels: the shape in absolute device pixels with the state
// that decides its look. An export turns these calls into a PDF or SVG page,
// so a plan's lines stay lines and its texts strokes.
//
// A point (x, y) stands for the centre of device pixel (x, y); a shape drawn
// through it covers what the pixels cover. Shapes arrive in drawing order,
// each later one over the earlier ones; colour 0 is the paper, so erasing is
// drawing in it. Flood fills are not told (they follow pixels, not shapes),
// and exclusive-or shapes arrive as if copied: neither is drawn on a page.
#pragma once

#include <span>
#include <string_view>

namespace kavo::gfx {

// Where drawing reaches: pixels x1 to x2 by y1 to y2, inclusive.
struct VectorClip {
  int x1, y1, x2, y2;
};

// How a line or an outline is drawn.
struct VectorPen {
  int colour;
  int style;      // kSolidLine or kDottedLine: two pixels on, two off along the major axis
  int thickness;  // kNormalWidth or kThickWidth: pixels across the major axis, or around a curve
};

// How an area is filled: kEmptyFill (colour 0), kSolidFill or kHatchFill.
struct VectorFill {
  int style;
  int colour;
};

struct VectorPoint {
  double x, y;
};

// A text as the program writes it, before its glyphs are drawn: what it
// says and the box it fills, so that a listener can keep it as text.
struct VectorText {
  std::string_view bytes;  // code page 437
  int x, y;                // the point it is justified at
  int horiz, vert;         // HorizJust and VertJust of graphics.h
  bool upwards;            // turned a quarter, reading upwards
  int width_px;            // its advance
  int height_px;           // the capitals' height
  int colour;
};

class VectorSink {
 public:
  virtual ~VectorSink() = default;
  // A straight line between two pixels, both included.
  virtual void line(const VectorClip& clip, const VectorPen& pen, int x1, int y1, int x2, int y2) = 0;
  // The outline of the ellipse round (cx, cy) with radii rx and ry, from
  // startDeg to endDeg: parametric angles, counter-clockwise from 3 o'clock,
  // the whole ellipse when they span 360 degrees or more, and past 360 when
  // the end lies below the start.
  virtual void arc(const VectorClip& clip, const VectorPen& pen, int cx, int cy, int rx, int ry, int startDeg,
                   int endDeg) = 0;
  // The inside of that ellipse, or of its slice between the two angles
  // (centre included), up to and with its outline's pixels.
  virtual void fillSlice(const VectorClip& clip, const VectorFill& fill, int cx, int cy, int rx, int ry,
                         int startDeg, int endDeg) = 0;
  // Whole pixels x1 to x2 by y1 to y2.
  virtual void fillRect(const VectorClip& clip, const VectorFill& fill, int x1, int y1, int x2, int y2) = 0;
  // One stroke of a stroked font: a thin solid line through the points, at
  // the positions the pixels were rounded from.
  virtual void textStroke(const VectorClip& clip, int colour, std::span<const VectorPoint> points) = 0;
  // A text about to be drawn; its strokes or pixels follow as usual. A
  // page that draws the glyphs themselves need not listen.
  virtual void textRun(const VectorClip& clip, const VectorText& text) {
    (void)clip;
    (void)text;
  }
};

}  // namespace kavo::gfx
