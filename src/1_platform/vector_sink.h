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
//
// Texts arrive twice: as the strokes or pixels that draw them, and as the
// characters they say, so that a page can be searched.
#pragma once

#include <span>
#include <string_view>

#include "1_platform/graphics.h"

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

// Device pixels x1 to x2 of row y.
struct VectorRun {
  int y, x1, x2;
};

// A string of text where the page shows it, in pixel edges: (x, y) is the
// top-left corner of pixel (x, y). The text's box runs `length_px` along the
// text from `baseline`, the start of its baseline, and `height_px` across it
// to the capitals' top; descenders hang below. Vertical text reads upwards,
// its capitals' top to the left of its baseline.
struct VectorText {
  std::string_view chars;  // code page 437, as drawn
  int colour;
  VectorPoint baseline;
  double length_px, height_px;
  bool vertical;
  // Where the program put it: the pixel it is justified at and how
  // (HorizJust, VertJust), for a page that keeps texts as texts.
  int x, y;
  int horiz, vert;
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
  // The pixels of one string drawn from pixel glyphs or the bitmap font, as
  // runs sorted by row and then by x, no two of a row touching. A sink that
  // does not override it hears them as rectangles, a run each.
  virtual void textPixels(const VectorClip& clip, int colour, std::span<const VectorRun> runs) {
    for (const VectorRun& r : runs) fillRect(clip, {kSolidFill, colour}, r.x1, r.y, r.x2, r.y);
  }
  // What a string drawn just before says, and where: told once a string,
  // after its strokes or pixels. A sink that keeps no text ignores it.
  virtual void text(const VectorClip& /*clip*/, const VectorText& /*text*/) {}
};

}  // namespace kavo::gfx
