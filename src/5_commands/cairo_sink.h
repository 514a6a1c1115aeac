// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of a page drawn as cairo paths: what an exported PDF or SVG
// holds. Lines, curves and fills stay lines, curves and fills; stroked text
// keeps its strokes; text drawn from pixel glyphs becomes small squares.
#pragma once

#include "1_platform/vector_sink.h"

typedef struct _cairo cairo_t;

namespace kavo::exporting {

// Draws what it hears with `cr`, whose user space must be the page's device
// pixels. Colour 0 is the white of the paper and every other colour black,
// as the printer prints them.
class CairoSink : public gfx::VectorSink {
 public:
  CairoSink(cairo_t* cr, int pageWidth_px, int pageHeight_px);

  void line(const gfx::VectorClip& clip, const gfx::VectorPen& pen, int x1, int y1, int x2, int y2) override;
  void arc(const gfx::VectorClip& clip, const gfx::VectorPen& pen, int cx, int cy, int rx, int ry,
           int startDeg, int endDeg) override;
  void fillSlice(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int cx, int cy, int rx, int ry,
                 int startDeg, int endDeg) override;
  void fillRect(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int x1, int y1, int x2,
                int y2) override;
  void textStroke(const gfx::VectorClip& clip, int colour, std::span<const gfx::VectorPoint> points) override;

 private:
  class Scope;
  void fillPath(const gfx::VectorFill& fill);
  void setColour(int colour);

  cairo_t* cr_;
  int width_px_, height_px_;
};

}  // namespace kavo::exporting
