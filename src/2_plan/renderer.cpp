// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/renderer.h"

#include <algorithm>

#include "2_plan/kinds.h"

namespace kavo::plan {

namespace {

// Walks the slots to the first end marker, as every replay does: NextSlot
// follows the walk and ReplayEnd is where it stopped.
template <class Draw>
void replay(const Canvas& canvas, PlanState& plan, Draw&& drawSlot) {
  // The cursor is saved before the walk and put back after it, because drawing a wall moves it; a
  // canvas without a cursor skips both steps.
  const Point cursor = canvas.cursor ? *canvas.cursor : Point{};  // walls move it
  int i = 1;
  // The walk stops at the first unallocated slot, the first end marker or slot kLastSlot,
  // whichever comes first; slot 0 is the header and is never drawn.
  while (i <= kLastSlot && plan.allocated[i] && plan.slot(i).kind != kind::kEndMarker) {
    drawSlot(i);
    ++i;
    // NextSlot follows the walk as it goes: after slots 1 to 3 are drawn, with the marker in slot
    // 4, it is 4. An empty plan leaves NextSlot as it was.
    plan.nextSlot = std::min(i, kMaxNextSlot);
  }
  if (canvas.cursor) *canvas.cursor = cursor;
  plan.replayEnd = i;
}

}  // namespace

void setElementTextStyle(gfx::Graphics& g) {
  g.text.font = gfx::kSmallFont;
  g.text.direction = gfx::kHorizDir;
  g.text.size = 4;
  g.text.horiz = gfx::kLeftText;
  g.text.vert = gfx::kVCentreText;
}

void applyLineType(gfx::Graphics& g, int type) {
  switch (type) {
    case 0: g.line = {gfx::kSolidLine, gfx::kNormalWidth}; break;
    case 1: g.line = {gfx::kSolidLine, gfx::kThickWidth}; break;
    case 2: g.line = {gfx::kDottedLine, gfx::kNormalWidth}; break;
    default: break;
  }
}

void draw(const Canvas& canvas, const PlanElement& e, const Ink& ink) {
  const KindDrawing& k = kindDrawing(e.kind);
  // A kind with no shape returns before any colour or line is set, so it leaves the graphics state
  // untouched.
  if (!k.shape) return;
  gfx::Graphics& g = canvas.g;
  // The drawing colour is worked out once, before the shape, so that a background row can put it
  // back afterwards.
  const int drawing = ink.drawingColour(canvas.look);
  switch (k.colour) {
    case Colour::kDrawing: g.colour = drawing; break;
    case Colour::kBackground: g.colour = 0; break;
    case Colour::kCurrent:
      // A kCurrent row keeps whatever colour is in force, unless the ink carries a colour of its
      // own.
      if (ink.colour) g.colour = *ink.colour;
      break;
    case Colour::kNone: break;
  }
  switch (k.line) {
    case Line::kOwn: applyLineType(g, e.style); break;
    // On a page the element's Style is used; on the screen it is drawn as type 0.
    case Line::kThinOnScreen: applyLineType(g, ink.page ? e.style : 0); break;
    case Line::kThin: applyLineType(g, 0); break;
    case Line::kNone: break;
  }
  k.shape(canvas, e, ink);
  // After painting in colour 0, the drawing colour is put back so that the next element is not
  // left drawing in the background colour.
  if (k.colour == Colour::kBackground) g.colour = drawing;
}

void drawElement(const Canvas& canvas, PlanState& plan, int slot, const Ink& ink) {
  canvas.units.scaleFactor = headerScaleFactor(plan);
  PlanElement& e = plan.slot(slot);
  // This changes the record in the table itself, not a copy, so hasUnkeptChanges will then report
  // a difference from the kept plan.
  if (e.style > 2) e.style = 0;
  if (kindDrawing(e.kind).replayed) draw(canvas, e, ink);
}

void redrawPlan(const Canvas& canvas, PlanState& plan) {
  replay(canvas, plan, [&](int i) { drawElement(canvas, plan, i); });
  // Each element leaves its own line type in force, so the look's line type is applied again once
  // the walk is done.
  applyLineType(canvas.g, canvas.look.lineType);
}

void printReplay(const Canvas& canvas, PlanState& plan, const Ink& ink,
                 const std::function<void(const PlanElement&)>& before) {
  // The scale is set once for the whole print. Elements are read through a const reference, so
  // unlike drawElement no Style is rewritten here.
  canvas.units.scaleFactor = headerScaleFactor(plan);
  replay(canvas, plan, [&](int i) {
    const PlanElement& e = plan.slot(i);
    // Rows kept only for old plans are skipped before `before` hears of them, so an export never
    // files an element that is not drawn.
    if (!kindDrawing(e.kind).replayed) return;
    if (before) before(e);
    draw(canvas, e, ink);
  });
}

}  // namespace kavo::plan
