#include "plan/undo.h"

#include "plan/compound.h"
#include "plan/renderer.h"
#include "screen/status_bar.h"

namespace kavo::plan {

namespace {

// The element's shape with the colour and line style already set.
void drawShape(Context& ctx, const PlanElement& e) {
  gfx::Graphics& g = ctx.g();
  switch (e.kind) {
    case kind::kLine:
    case kind::kEraseLine: gfx::line(g, e.x1, e.y1, e.x2, e.y2); break;
    case kind::kRectangle: gfx::rectangle(g, e.x1, e.y1, e.x2, e.y2); break;
    case kind::kCircle: gfx::circle(g, e.x1, e.y1, e.x2); break;
    case kind::kOval: gfx::ellipse(g, e.x1, e.y1, 0, 360, e.x2, e.y2); break;
    case kind::kArc: gfx::arc(g, e.x1, e.y1, e.x2, e.y2, textAsInt(e)); break;
    default: drawCompound(ctx, e); break;
  }
}

// Draws the element over in colour 0 with its own line style. It also wipes
// what it shared with other elements, until the next replay.
void paintOver(Context& ctx, const PlanElement& e) {
  showLineType(ctx, e.style);
  ctx.g().colour = 0;
  drawShape(ctx, e);
  ctx.g().colour = ctx.config.drawFore;
  showLineType(ctx, ctx.draw.lineType);
}

void dropLast(PlanState& plan) {
  --plan.nextSlot;
  plan.slot(plan.nextSlot).kind = kind::kEndMarker;  // the other bytes stay
}

}  // namespace

void undo(Context& ctx) {
  PlanState& plan = ctx.plan;
  if (plan.nextSlot <= 1) {
    platform::beep(ctx.pf);
    return;
  }
  gfx::Graphics& g = ctx.g();
  setElementTextStyle(g);

  const PlanElement e = plan.slot(plan.nextSlot - 1);
  plan.undoBuffer = e;
  plan.undoHeld = true;
  switch (e.kind) {
    case kind::kLine:
    case kind::kRectangle:
    case kind::kCircle:
    case kind::kOval:
    case kind::kFraming:
    case kind::kDimension:
    case kind::kArc:
    case kind::kDoor: paintOver(ctx, e); break;
    case kind::kDoubleOval:
    case kind::kDoubleRectangle:
      g.colour = 0;
      showLineType(ctx, e.style);
      drawCompound(ctx, e);
      g.colour = ctx.config.drawFore;
      break;
    case kind::kEraseLine:  // the erased line comes back visibly
      g.colour = ctx.config.drawFore;
      showLineType(ctx, e.style);
      gfx::line(g, e.x1, e.y1, e.x2, e.y2);
      showLineType(ctx, ctx.draw.lineType);
      break;
    case kind::kText:
      g.colour = 0;
      gfx::outTextXY(g, e.x1, e.y1, textOf(e));
      g.colour = ctx.config.drawFore;
      break;
    case kind::kClearedArea:
    default:
      if (e.kind == kind::kClearedArea || isWall(e.kind)) {
        // These erase what lies under them: replay instead of painting over.
        dropLast(plan);
        screen::clearDrawingArea(ctx);
        redrawPlan(ctx);
        return;
      }
      if (isFigure(e.kind))
        paintOver(ctx, e);
      else
        platform::beep(ctx.pf);
      break;
  }
  dropLast(plan);
}

void redo(Context& ctx) {
  PlanState& plan = ctx.plan;
  if (!plan.undoHeld) {
    platform::beep(ctx.pf);
    return;
  }
  plan.slot(plan.nextSlot) = plan.undoBuffer;
  advanceNextSlot(plan);
  drawElement(ctx, plan.nextSlot - 1);
  plan.undoHeld = false;
}

}  // namespace kavo::plan
