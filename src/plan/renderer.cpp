/*
 * Draws elements from their records, using each kind's kindDrawing entry: whether the kind is
 * replayed, which colour and line type to set, and the shape to call. redrawPlan and printReplay
 * both go through replay, which walks the slots and updates nextSlot and replayEnd. drawElement
 * reads the scale factor from the header for each element, while printReplay reads it once for the
 * whole walk.
 */
#include "plan/renderer.h"

#include <algorithm>

#include "plan/kinds.h"

namespace kavo::plan {

namespace {

// Walks the slots to the first end marker, as every replay does: NextSlot
// follows the walk and ReplayEnd is where it stopped.
template <class Draw>
void replay(Context& ctx, Draw&& drawSlot) {
  const Point cursor = ctx.draw.cursorPos;  // primitives may move it
  PlanState& plan = ctx.plan;
  int i = 1;
  // The walk stops at slot 1002 at the latest, at the first unallocated slot, or at the first end
  // marker.
  while (i <= kLastSlot && plan.allocated[i] && plan.slot(i).kind != kind::kEndMarker) {
    drawSlot(i);
    ++i;
    // Example: elements in slots 1 to 3 and the end marker in slot 4 leave i at 4, so nextSlot and
    // replayEnd are both 4. An empty plan never enters the loop, so nextSlot stays as it was.
    plan.nextSlot = std::min(i, kMaxNextSlot);
  }
  // The cursor is put back because the primitives drawn in the walk may have moved it.
  ctx.draw.cursorPos = cursor;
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

void draw(Context& ctx, const PlanElement& e, const Ink& ink) {
  const KindDrawing& k = kindDrawing(e.kind);
  if (!k.shape) return;
  gfx::Graphics& g = ctx.g();
  // The drawing colour is fetched before the switch so that a background-coloured element can
  // restore it afterwards.
  const int drawing = ink.drawingColour(ctx);
  switch (k.colour) {
    case Colour::kDrawing: g.colour = drawing; break;
    case Colour::kBackground: g.colour = 0; break;
    // kCurrent keeps whatever colour is set unless the ink names one.
    case Colour::kCurrent:
      if (ink.colour) g.colour = *ink.colour;
      break;
    case Colour::kNone: break;
  }
  switch (k.line) {
    case Line::kOwn: applyLineType(g, e.style); break;
    // On the screen (no page) the line is thin; on a printed page it uses the element's own style.
    case Line::kThinOnScreen: applyLineType(g, ink.page ? e.style : 0); break;
    case Line::kThin: applyLineType(g, 0); break;
    case Line::kNone: break;
  }
  k.shape(ctx, e, ink);
  // Restores the drawing colour so later primitives do not go on drawing in the background colour
  // 0.
  if (k.colour == Colour::kBackground) g.colour = drawing;
}

void drawElement(Context& ctx, int slot, const Ink& ink) {
  ctx.units.scaleFactor = headerScaleFactor(ctx.plan);
  PlanElement& e = ctx.plan.slot(slot);
  // A style above 2 would make applyLineType set nothing and leave the previous type in force, so
  // it is stored back as 0 in the record itself.
  if (e.style > 2) e.style = 0;
  if (kindDrawing(e.kind).replayed) draw(ctx, e, ink);
}

void redrawPlan(Context& ctx) {
  replay(ctx, [&](int i) { drawElement(ctx, i); });
  // After the replay, the user's current line type is put back.
  applyLineType(ctx.g(), ctx.draw.lineType);
}

void printReplay(Context& ctx, const Ink& ink) {
  ctx.units.scaleFactor = headerScaleFactor(ctx.plan);
  replay(ctx, [&](int i) {
    const PlanElement& e = ctx.plan.slot(i);
    if (kindDrawing(e.kind).replayed) draw(ctx, e, ink);
  });
}

}  // namespace kavo::plan
