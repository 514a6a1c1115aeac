// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of a replayed plan kept as geometry for a DXF drawing: lines
// and curves with the pieces of them that stay visible, and texts as text.
//
// The screen erases by drawing in the background colour; a drawing for a
// CAD program has no such colour, so what is drawn in it cuts the shapes
// drawn before it instead, as far as it covers them:
// - an area cleared to the background (a cleared area, a door's swept
//   quarter, a bed post's inside) cuts away every piece inside it;
// - a line in the background colour (an erase line, the joints of walls,
//   a door's doorway) cuts away the pieces that run along it within its
//   width, and leaves the lines it merely crosses whole, where the screen
//   loses a pixel or three;
// - a text goes when all of its box lies in cleared areas, and stays whole
//   otherwise.
// A piece that nothing is left of is not written at all.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "1_platform/vector_sink.h"

namespace kavo::exporting {

// The layers of an exported drawing, one per kind of thing.
enum class DxfLayer : uint8_t { kWalls, kDoors, kDimensions, kText, kFurniture, kLines, kAreas };
constexpr std::array<std::string_view, 7> kDxfLayerNames = {"walls",     "doors", "dimensions", "text",
                                                            "furniture", "lines", "areas"};

// A visible piece of a line or of a curve, in device pixels.
struct DxfPiece {
  bool curve = false;
  DxfLayer layer = DxfLayer::kLines;
  bool thick = false, dotted = false;
  int figure = -1;                        // the figure it belongs to, or -1
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line from (x1, y1) to (x2, y2)
  // A curve: the ellipse round (cx, cy) with radii rx, ry, from the
  // parametric angle startDeg to endDeg (counter-clockwise, the whole
  // ellipse when they are 360 apart).
  double cx = 0, cy = 0, rx = 0, ry = 0, startDeg = 0, endDeg = 0;
};

struct DxfText {
  std::string bytes;  // code page 437
  DxfLayer layer = DxfLayer::kText;
  int x = 0, y = 0;  // the point it is justified at
  int horiz = 0, vert = 0;
  bool upwards = false;
  int height_px = 0;
};

// A figure drawn between beginFigure and endFigure: written as an insert
// of its block, unless a later erase cut into it.
struct DxfFigure {
  int figure = 0, variant = 0;
  double size = 1;
  int x = 0, y = 0;  // the anchor
  bool cut = false;  // an erase of something else cut it: written piece by piece
};

class DxfSink : public gfx::VectorSink {
 public:
  // Where an erase cuts: only inside the clip it is drawn with, as on the
  // screen (a plan), or wherever it reaches (a figure's block, drawn round
  // the origin).
  enum class Cuts { kInClip, kEverywhere };
  explicit DxfSink(Cuts cuts = Cuts::kInClip);
  ~DxfSink() override;
  DxfSink(const DxfSink&) = delete;
  DxfSink& operator=(const DxfSink&) = delete;

  // The layer of the shapes heard from now on.
  void setLayer(DxfLayer layer) { layer_ = layer; }
  void beginFigure(const DxfFigure& figure);
  void endFigure() { figure_ = -1; }

  void line(const gfx::VectorClip& clip, const gfx::VectorPen& pen, int x1, int y1, int x2, int y2) override;
  void arc(const gfx::VectorClip& clip, const gfx::VectorPen& pen, int cx, int cy, int rx, int ry,
           int startDeg, int endDeg) override;
  void fillSlice(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int cx, int cy, int rx, int ry,
                 int startDeg, int endDeg) override;
  void fillRect(const gfx::VectorClip& clip, const gfx::VectorFill& fill, int x1, int y1, int x2,
                int y2) override;
  void textStroke(const gfx::VectorClip& clip, int colour, std::span<const gfx::VectorPoint> points) override;
  void text(const gfx::VectorClip& clip, const gfx::VectorText& text) override;

  // What is left to write, in drawing order.
  std::vector<DxfPiece> pieces() const;
  std::vector<DxfText> texts() const;
  const std::vector<DxfFigure>& figures() const { return figures_; }

 private:
  struct Shape;
  struct Eraser;
  struct Label;
  void erase(const gfx::VectorClip& clip, Eraser& eraser);

  Cuts cuts_;
  DxfLayer layer_ = DxfLayer::kLines;
  int figure_ = -1;
  std::vector<Shape> shapes_;
  std::vector<Label> labels_;
  std::vector<DxfFigure> figures_;
};

}  // namespace kavo::exporting
