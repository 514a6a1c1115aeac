// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of a page drawn as cairo paths: what an exported PDF or SVG
// holds. Lines, curves and fills stay lines, curves and fills; stroked text
// keeps its strokes; text drawn from pixels becomes the outline of its
// pixels. Under each text lies what it says, invisible, so that the page can
// be searched and its texts selected.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "1_platform/vector_sink.h"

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
  void textPixels(const gfx::VectorClip& clip, int colour, std::span<const gfx::VectorRun> runs) override;
  void text(const gfx::VectorClip& clip, const gfx::VectorText& text) override;

  // The texts heard, invisible, over the page drawn with `cr`, whose user
  // space must be the page's device pixels: for a PDF, after the page.
  void showTexts(cairo_t* cr) const;
  // The same as SVG <text> elements, for an SVG surface, on which cairo would
  // write every glyph as a path: in the user units of `cr`'s target, `cr`'s
  // user space being the page's device pixels.
  std::string svgTexts(cairo_t* cr) const;

 private:
  class Scope;
  void fillPath(const gfx::VectorFill& fill);
  void setColour(int colour);

  cairo_t* cr_;
  int width_px_, height_px_;
  // A text heard: the font size and the natural length of the text in the
  // text's frame (x along it, y down across it, the baseline's start at the
  // origin), and that frame in the page's pixels.
  struct PageText {
    std::string utf8;
    gfx::VectorClip clip;
    double size = 0, length = 0;
    cairo_matrix_t frame;
  };
  double capHeight_ = 0;  // of the invisible font at size 1; 0 until measured
  std::vector<PageText> texts_;
};

}  // namespace kavo::exporting
