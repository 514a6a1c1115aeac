// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/undo.h"

#include "2_plan/kinds.h"
#include "2_plan/renderer.h"

namespace kavo::plan {

namespace {

void dropLast(PlanState& plan) {
  // There is no bounds check here; undo calls this only after it has seen nextSlot above 1.
  --plan.nextSlot;
  plan.slot(plan.nextSlot).kind = kind::kEndMarker;  // the other bytes stay
}

}  // namespace

bool undo(const Canvas& canvas, PlanState& plan) {
  // A nextSlot of 1 means only the header is left, and the undo buffer is left as it was.
  if (plan.nextSlot <= 1) return false;
  gfx::Graphics& g = canvas.g;
  bool done = true;
  const PlanElement e = plan.slot(plan.nextSlot - 1);
  // The element is held before any path runs, so redo can put it back even when its kind is
  // refused.
  plan.undoBuffer = e;
  plan.undoHeld = true;
  switch (kindDrawing(e.kind).takeOff) {
    case TakeOff::kPaintOver: draw(canvas, e, Ink::in(0)); break;
    case TakeOff::kDrawBack: {
      PlanElement line = e;
      // An erase line holds the coordinates of the line it erased, so drawing it as kLine in
      // screen ink draws that line back.
      line.kind = kind::kLine;
      draw(canvas, line, Ink::screen());
      break;
    }
    case TakeOff::kReplay:
      // The element is dropped before the replay so that the replay does not draw it; redrawPlan
      // then restores the line type itself.
      dropLast(plan);
      clearDrawingArea(g);
      redrawPlan(canvas, plan);
      return true;
    case TakeOff::kRefuse: done = false; break;  // the element is still taken off
  }
  // The look's colour and line type are put back after painting in colour 0.
  g.colour = canvas.look.drawingColour;
  applyLineType(g, canvas.look.lineType);
  dropLast(plan);
  return done;
}

bool redo(const Canvas& canvas, PlanState& plan) {
  if (!plan.undoHeld || !appendElement(plan, plan.undoBuffer)) return false;
  // nextSlot - 1 is the slot just filled. Clearing undoHeld makes a second redo refuse; a failed
  // append leaves it set.
  drawElement(canvas, plan, plan.nextSlot - 1);
  plan.undoHeld = false;
  return true;
}

}  // namespace kavo::plan
