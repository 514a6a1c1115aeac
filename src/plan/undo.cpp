/*
 * Undo copies the newest element into the one-element undo buffer, takes it off the screen as its
 * kind's takeOff entry says, and ends the plan one slot earlier. Redo appends the buffered element
 * and draws it. A later undo overwrites the buffer, and redo clears undoHeld, so an element is put
 * back at most once.
 */
#include "plan/undo.h"

#include "plan/kinds.h"
#include "plan/renderer.h"

namespace kavo::plan {

namespace {

void dropLast(PlanState& plan) {
  --plan.nextSlot;
  plan.slot(plan.nextSlot).kind = kind::kEndMarker;  // the other bytes stay
}

}  // namespace

void undo(Context& ctx) {
  PlanState& plan = ctx.plan;
  // A nextSlot of 1 means the plan has no elements.
  if (plan.nextSlot <= 1) {
    platform::beep(ctx.pf);
    return;
  }
  gfx::Graphics& g = ctx.g();
  const PlanElement e = plan.slot(plan.nextSlot - 1);
  plan.undoBuffer = e;
  plan.undoHeld = true;
  switch (kindDrawing(e.kind).takeOff) {
    // Drawing it again in colour 0 paints it out.
    case TakeOff::kPaintOver: draw(ctx, e, Ink::in(0)); break;
    case TakeOff::kDrawBack: {
      PlanElement line = e;
      // A copy with kind kLine is drawn with the screen ink.
      line.kind = kind::kLine;
      draw(ctx, line, Ink::screen());
      break;
    }
    case TakeOff::kReplay:
      // The slot is dropped before the redraw so that the replay stops short of the element. The
      // branch returns early because redrawPlan restores the line type itself.
      dropLast(plan);
      clearDrawingArea(g);
      redrawPlan(ctx);
      return;
    // After the beep the element is still taken out of the table below; only the screen keeps it.
    case TakeOff::kRefuse: platform::beep(ctx.pf); break;
  }
  // Restores the user's drawing colour and line type after the take-off drawing changed them.
  g.colour = ctx.config.drawFore;
  applyLineType(g, ctx.draw.lineType);
  dropLast(plan);
}

void redo(Context& ctx) {
  PlanState& plan = ctx.plan;
  if (!plan.undoHeld || !appendElement(plan, plan.undoBuffer)) {
    platform::beep(ctx.pf);
    return;
  }
  drawElement(ctx, plan.nextSlot - 1);
  plan.undoHeld = false;
}

}  // namespace kavo::plan
