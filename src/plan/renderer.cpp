#include "plan/renderer.h"

#include <algorithm>

#include "plan/compound.h"
#include "screen/status_bar.h"

namespace kavo::plan {

namespace {

// One element on the screen or, with `paper`, on the printer page. On the
// screen the page transform is the identity, so both share the coordinates.
void render(Context& ctx, const PlanElement& e, bool paper) {
  gfx::Graphics& g = ctx.g();
  const Units& u = ctx.units;
  auto colour = [&] { g.colour = ctx.config.drawFore; };
  auto style = [&](int type) {
    if (paper)
      applyLineType(g, type);
    else
      showLineType(ctx, type);
  };
  const int n = textAsInt(e);
  switch (e.kind) {
    case kind::kLine:
      colour();
      style(e.style);
      gfx::line(g, toPageX(u, e.x1), toPageY(u, e.y1), toPageX(u, e.x2), toPageY(u, e.y2));
      break;
    case kind::kEraseLine:
      g.colour = 0;
      style(e.style);
      gfx::line(g, toPageX(u, e.x1), toPageY(u, e.y1), toPageX(u, e.x2), toPageY(u, e.y2));
      colour();
      break;
    case kind::kText:  // in whatever colour is current
      if (paper) {
        setElementTextStyle(g);
        setPrintTextSize(u, g);
      }
      gfx::outTextXY(g, toPageX(u, e.x1), toPageY(u, e.y1), textOf(e));
      break;
    case kind::kRectangle:
      colour();
      style(e.style);
      gfx::rectangle(g, toPageX(u, e.x1), toPageY(u, e.y1), toPageX(u, e.x2), toPageY(u, e.y2));
      break;
    case kind::kOval:
      colour();
      style(e.style);
      gfx::ellipse(g, toPageX(u, e.x1), toPageY(u, e.y1), 0, 360, toPageX(u, e.x2), toPageY(u, e.y2));
      break;
    case kind::kClearedArea: {
      const gfx::ViewPort saved = g.viewport;
      const int16_t ax = toPageX(u, e.x1), ay = toPageY(u, e.y1), bx = toPageX(u, e.x2),
                    by = toPageY(u, e.y2);
      gfx::setViewport(g, {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), true});
      gfx::clearViewport(g);
      gfx::setViewport(g, saved);
      break;
    }
    case kind::kDimension:  // thin solid on the screen, its own style on paper
      colour();
      style(paper ? e.style : 0);
      drawCompound(ctx, e);
      break;
    case kind::kArc:
      colour();
      style(e.style);
      gfx::arc(g, toPageX(u, e.x1), toPageY(u, e.y1), e.x2, e.y2, toPageX(u, static_cast<int16_t>(n)));
      break;
    case kind::kDoor:
      colour();
      style(e.style);
      drawCompound(ctx, e);
      if (paper) applyLineType(g, ctx.draw.lineType);
      break;
    default:
      if (isFigure(e.kind)) {
        style(0);
        drawCompound(ctx, e);
        if (paper) applyLineType(g, e.style);
      } else if (isCompound(e.kind)) {  // framing, walls, double shapes
        colour();
        style(e.style);
        drawCompound(ctx, e);
      }
      break;  // any other kind draws nothing
  }
}

template <class Draw>
void replay(Context& ctx, Draw&& draw) {
  const Point cursor = ctx.draw.cursorPos;  // primitives may move it
  PlanState& plan = ctx.plan;
  int i = 1;
  while (i <= kLastSlot && plan.allocated[i] && plan.slot(i).kind != kind::kEndMarker) {
    draw(i);
    ++i;
    plan.nextSlot = std::min(i, kMaxNextSlot);
  }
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

void showLineType(Context& ctx, int type) {
  applyLineType(ctx.g(), type);
  if (type >= 0 && type <= 2) screen::drawLineTypeSample(ctx, type);
}

void drawElement(Context& ctx, int slot) {
  setElementTextStyle(ctx.g());
  ctx.units.scaleFactor = headerScaleFactor(ctx.plan);
  PlanElement& e = ctx.plan.slot(slot);
  if (e.style > 2) e.style = 0;
  render(ctx, e, false);
}

void redrawPlan(Context& ctx) {
  replay(ctx, [&](int i) { drawElement(ctx, i); });
  showLineType(ctx, ctx.draw.lineType);
}

void printReplay(Context& ctx) {
  ctx.units.scaleFactor = headerScaleFactor(ctx.plan);
  replay(ctx, [&](int i) {
    PlanElement e = ctx.plan.slot(i);  // the record keeps its style as stored
    render(ctx, e, true);
  });
}

}  // namespace kavo::plan
