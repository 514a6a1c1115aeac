// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/walls.h"

#include <cstdlib>

#include "2_plan/renderer.h"
#include "2_plan/units.h"

namespace kavo::plan {

namespace {

// One segment from (a, b) to (c, d) in drawing-area pixels, s apart. The
// second face lies o pixels across the segment's dominant axis: below a
// segment going right, left of one going down, and so on.
struct Wall {
  const Units& units;
  int a, b, c, d, s;
  bool horizontal;
  bool rightOrUp;  // travel towards +x, or towards -y
  int o;

  Wall(const Canvas& canvas, const PlanElement& e)
      : units(canvas.units), a(e.x1), b(e.y1), c(e.x2), d(e.y2), s(textAsInt(e)) {
    horizontal = std::abs(b - d) < std::abs(a - c);
    rightOrUp = horizontal ? a <= c : !(b < d);
    o = rightOrUp ? s : -s;
  }

  // a + k x s (or b + k x s) on the device, then `inset` device pixels on:
  // the joints are inset after the page transform.
  int x(int k, int inset = 0) const { return px(a + k * s) + inset; }
  int y(int k, int inset = 0) const { return py(b + k * s) + inset; }
  int px(int v) const { return toPageX(units, v); }
  int py(int v) const { return toPageY(units, v); }

  // Face 2 runs beside face 1, moved by o across the dominant axis.
  int face2X(int v) const { return horizontal ? px(v) : px(v + o); }
  int face2Y(int v) const { return horizontal ? py(v + o) : py(v); }
};

// Both faces and the end cap.
void drawBody(gfx::Graphics& g, const Wall& w) {
  gfx::line(g, w.px(w.a), w.py(w.b), w.px(w.c), w.py(w.d));
  gfx::line(g, w.face2X(w.a), w.face2Y(w.b), w.face2X(w.c), w.face2Y(w.d));
  gfx::line(g, w.px(w.c), w.py(w.d), w.face2X(w.c), w.face2Y(w.d));
}

// Runs `erase(g)` in colour 0 with a solid 3-pixel line, then puts the line
// settings back and the drawing colour again.
template <class Erase>
void erasing(const Canvas& canvas, const Ink& ink, Erase&& erase) {
  gfx::Graphics& g = canvas.g;
  const gfx::LineSettings saved = g.line;
  applyLineType(g, 1);
  g.colour = 0;
  erase(g);
  g.line = saved;
  g.colour = ink.drawingColour(canvas.look);
}

void leaveCursorAtEnd(const Canvas& canvas, const PlanElement& e) {
  if (canvas.cursor) *canvas.cursor = {e.x2, e.y2};
}

}  // namespace

void drawWallStart(const Canvas& canvas, const PlanElement& e, const Ink&) {
  const Wall w(canvas, e);
  gfx::Graphics& g = canvas.g;
  drawBody(g, w);
  gfx::line(g, w.px(w.a), w.py(w.b), w.face2X(w.a), w.face2Y(w.b));
}

void drawWallOpen(const Canvas& canvas, const PlanElement& e, const Ink&) {
  drawBody(canvas.g, Wall(canvas, e));
  leaveCursorAtEnd(canvas, e);
}

// The previous segment's end cap lies across the joint between the faces.
void drawWallStraight(const Canvas& canvas, const PlanElement& e, const Ink& ink) {
  const Wall w(canvas, e);
  drawBody(canvas.g, w);
  erasing(canvas, ink, [&](gfx::Graphics& g) {
    if (w.horizontal && w.rightOrUp)  // right
      gfx::line(g, w.x(0), w.y(0, 1), w.x(0), w.y(1, -1));
    else if (w.horizontal)  // left
      gfx::line(g, w.x(0), w.y(0, -1), w.x(0), w.y(-1, 1));
    else if (w.rightOrUp)  // up
      gfx::line(g, w.x(0, 1), w.y(0), w.x(1, -1), w.y(0));
    else  // down
      gfx::line(g, w.x(0, -1), w.y(0), w.x(-1, 1), w.y(0));
  });
  leaveCursorAtEnd(canvas, e);
}

// The corner at the start point (a, b); the digits name the previous and the
// new direction (8 up, 2 down, 6 right, 4 left).
void drawWallCorner(const Canvas& canvas, const PlanElement& e, const Ink& ink) {
  const Wall w(canvas, e);
  gfx::Graphics& g = canvas.g;
  drawBody(g, w);
  erasing(canvas, ink, [&](gfx::Graphics& g) {
    switch (e.kind) {
      case 246:  // 8 then 6, inner
        gfx::line(g, w.x(1), w.y(0, 1), w.x(1), w.y(1, -1));
        gfx::line(g, w.x(0, 1), w.y(1), w.x(1, -1), w.y(1));
        break;
      case 247: gfx::line(g, w.x(0, 1), w.y(0), w.x(1, -1), w.y(0)); break;   // 8 then 4, outer
      case 248: gfx::line(g, w.x(0, -1), w.y(0), w.x(-1, 1), w.y(0)); break;  // 2 then 6, outer
      case 249:                                                               // 2 then 4, inner
        gfx::line(g, w.x(0, -1), w.y(-1), w.x(-1, 1), w.y(-1));
        gfx::line(g, w.x(-1), w.y(0, -1), w.x(-1), w.y(-1, 1));
        break;
      case 250: gfx::line(g, w.x(0), w.y(0, 1), w.x(0), w.y(1, -1)); break;  // 6 then 8, outer
      case 251:                                                              // 6 then 2, inner
        gfx::line(g, w.x(-1), w.y(0, 1), w.x(-1), w.y(1, -1));
        gfx::line(g, w.x(0, -1), w.y(1), w.x(-1, 1), w.y(1));
        break;
      case 252: gfx::line(g, w.x(0), w.y(0, -1), w.x(0), w.y(-1, 1)); break;  // 4 then 2, outer
      case 253:                                                               // 4 then 8, inner
        gfx::line(g, w.x(0, 1), w.y(-1), w.x(1, -1), w.y(-1));
        gfx::line(g, w.x(1), w.y(0, -1), w.x(1), w.y(-1, 1));
        break;
      default: break;
    }
  });
  // An outer corner extends both outer faces to meet in the corner square.
  switch (e.kind) {
    case 247:
      gfx::line(g, w.x(1), w.y(0), w.x(1), w.y(-1));
      gfx::line(g, w.x(0), w.y(-1), w.x(1), w.y(-1));
      break;
    case 248:
      gfx::line(g, w.x(-1), w.y(0), w.x(-1), w.y(1));
      gfx::line(g, w.x(-1), w.y(1), w.x(0), w.y(1));
      break;
    case 250:
      gfx::line(g, w.x(1), w.y(0), w.x(1), w.y(1));
      gfx::line(g, w.x(1), w.y(1), w.x(0), w.y(1));
      break;
    case 252:
      gfx::line(g, w.x(-1), w.y(0), w.x(-1), w.y(-1));
      gfx::line(g, w.x(-1), w.y(-1), w.x(0), w.y(-1));
      break;
    default: break;  // inner corners draw nothing more
  }
  leaveCursorAtEnd(canvas, e);
}

}  // namespace kavo::plan
