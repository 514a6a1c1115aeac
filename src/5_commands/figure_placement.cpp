// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/figure_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "1_platform/key_codes.h"
#include "2_plan/figures.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

// The menu: 4 rows of 6 cells of 100 x 100 pixels; the figures fill the
// first 21, row by row.
constexpr int kGridLeft = 20, kGridTop = 20, kCellSize = 100, kGridColumns = 6, kGridCells = 24;
// One keypad step crosses one cell.
constexpr int16_t kMenuSpeed = 100;
constexpr Point kMenuStart{570, 345};  // inside the empty last cell
constexpr int kMenuTextY = 440;
// How near the cursor a figure's anchor must be to be picked, in each direction.
constexpr int kPickReach = 10;

enum class Mode {
  kNew,       // a figure from the menu: Enter anchors it
  kCopyMove,  // a picked figure: Ctrl+Enter copies, Shift+Enter moves
};

struct Cell {
  int left, top;
  int right() const { return left + kCellSize; }
  int bottom() const { return top + kCellSize; }
  int centreX() const { return left + kCellSize / 2; }
  int centreY() const { return top + kCellSize / 2; }
};

Cell cell(int i) {
  return {kGridLeft + kCellSize * (i % kGridColumns), kGridTop + kCellSize * (i / kGridColumns)};
}

// The cell holding (x, y), its left and top edges excluded; -1 outside the grid.
int cellAt(Point p) {
  for (int i = 0; i < kGridCells; ++i) {
    const Cell c = cell(i);
    if (c.left < p.x && p.x <= c.right() && c.top < p.y && p.y <= c.bottom()) return i;
  }
  return -1;
}

// The highlight of the cell under the cursor, in the prompt colour by
// exclusive-or: drawing it again takes it off.
void toggleHighlight(Context& ctx) {
  const int i = cellAt(ctx.draw.cursorPos);
  if (i < 0) return;
  gfx::Graphics& g = ctx.g();
  gfx::StateGuard keep(g);
  g.writeMode = gfx::kXorPut;
  g.colour = ctx.config.promptColour;
  g.line = {};
  const Cell c = cell(i);
  gfx::rectangle(g, c.left + 2, c.top + 2, c.right() - 2, c.bottom() - 2);
}

void toggleMenuCursor(Context& ctx) {
  toggleHighlight(ctx);
  screen::drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y);
}

// The grid with every figure at size 1.0 in its first orientation, at the
// scale of a plan of the default size.
void drawMenu(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  screen::showLineType(ctx, 0);
  plan::clearDrawingArea(g);
  g.text = {gfx::kSmallFont, gfx::kHorizDir, 4, gfx::kCentreText, gfx::kTopText};
  for (int i = 0; i < kGridCells; ++i) {
    const Cell c = cell(i);
    gfx::rectangle(g, c.left, c.top, c.right(), c.bottom());
  }
  gfx::outTextXY(g, 320, kMenuTextY, "Put the CURSOR on the OBJECT you want");
  gfx::outTextXY(g, 320, kMenuTextY + 2 * gfx::textHeight(g, "M"), "then press ENTER ");
  ctx.units.scaleFactor = 1;
  ctx.draw.figureVariant = 1;
  for (int i = 0; i < plan::kFigureCount; ++i) {
    const Cell c = cell(i);
    plan::drawFigure(ctx.canvas(), c.centreX(), c.centreY() + 5, i, 1, 1.0, plan::Ink::screen());
    gfx::outTextXY(g, c.centreX(), c.top + 3, plan::kFigureNames[i]);
  }
}

// The keypad digits that step the cursor (5 does not), and the code that
// centres it.
bool isStepDigit(uint8_t code) { return code >= '1' && code <= '9' && code != '5'; }
constexpr uint8_t kCentreCode = 197;

// The keypad moves one cell a step; the arrows (and H, K, M, P) move as far.
void menuKey(Context& ctx, uint8_t code) {
  if (isStepDigit(code) || code == ' ' || code == kCentreCode) return screen::moveCursorKey(ctx);
  switch (code) {
    case 'H': screen::stepUp(ctx); break;
    case 'P': screen::stepDown(ctx); break;
    case 'M': screen::stepRight(ctx); break;
    case 'K': screen::stepLeft(ctx); break;
    default: break;
  }
}

// The figure menu. Returns the chosen figure, which becomes the current one;
// Enter outside the grid keeps the current one, Enter in an empty cell shows
// the menu again. Esc cancels. The cursor, its speed, the colour and the
// scale factor are put back either way, as they were before the first
// showing: a repeat must not take the menu's own speed and scale for them.
std::optional<int> figureMenu(Context& ctx) {
  DrawingState& d = ctx.draw;
  gfx::Graphics& g = ctx.g();
  const Point cursor = d.cursorPos;
  const int16_t speed = d.cursorSpeed;
  const uint8_t scale = ctx.units.scaleFactor;
  const int colour = g.colour;
  auto putBack = [&] {
    d.cursorPos = cursor;
    g.colour = colour;
    g.writeMode = gfx::kCopyPut;
    ctx.units.scaleFactor = scale;
  };
  for (;;) {
    drawMenu(ctx);
    d.cursorSpeed = kMenuSpeed;
    d.cursorPos = kMenuStart;
    toggleMenuCursor(ctx);
    for (;;) {
      const uint8_t code = readCommandKey(ctx).code;
      toggleMenuCursor(ctx);
      if (code == key::kEsc) {
        putBack();
        d.cursorSpeed = speed;
        return std::nullopt;
      }
      if (code == key::kEnter) break;
      menuKey(ctx, code);
      toggleMenuCursor(ctx);
    }
    toggleMenuCursor(ctx);
    const int chosen = cellAt(d.cursorPos);
    if (chosen < plan::kFigureCount) break;
  }
  const int chosen = cellAt(d.cursorPos);
  if (chosen >= 0) d.figure = static_cast<uint8_t>(chosen);
  putBack();
  plan::clearDrawingArea(g);
  d.cursorSpeed = speed;
  return d.figure;
}

// The keys that move the figure while it is dragged. H, K, M, P and G, I,
// O, Q are the arrow and diagonal keys' codes, so those letters move it too.
bool isDragKey(uint8_t code) {
  constexpr std::string_view kArrowCodes = "GHIKMOPQ";
  return isStepDigit(code) || code == '*' || code == kCentreCode ||
         kArrowCodes.find(static_cast<char>(code)) != std::string_view::npos;
}

// Drags `figure` anchored at the cursor in the current orientation, drawn
// in `ink`'s drawing colour over whatever the screen shows. Returns whether
// it was anchored; `size` holds the size it was anchored at.
bool placeFigure(Context& ctx, int figure, double& size, Mode mode, const plan::Ink& ink) {
  DrawingState& d = ctx.draw;
  gfx::Graphics& g = ctx.g();
  const int16_t speed = d.cursorSpeed;
  const double startSize = size;
  screen::resetSpeed(ctx);
  const Prompt prompt{"CURSOR Keys to position.      <+> <-> to Size.", "Use TAB to ROTATE the OBJECT",
                      mode == Mode::kNew ? "Enter to Anchor......Esc to Quit."
                                         : "Ctrl Enter to COPY.....Shift Enter to MOVE"};
  showPrompt(ctx, prompt);
  g.writeMode = gfx::kCopyPut;
  auto drawIn = [&](const plan::Ink& in) {
    g.colour = in.drawingColour(ctx.canvas().look);
    plan::drawFigure(ctx.canvas(), d.cursorPos.x, d.cursorPos.y, figure, d.figureVariant, size, in);
  };
  drawIn(ink);
  for (bool anchored = false; !anchored;) {
    const uint8_t code = readCommandKey(ctx).code;
    drawIn(plan::Ink::in(0));  // wipes the figure off, and whatever it covered
    g.colour = ink.drawingColour(ctx.canvas().look);
    switch (code) {
      case key::kTab: d.figureVariant = static_cast<uint8_t>(d.figureVariant % 4 + 1); break;
      case key::kEsc:
        d.cursorSpeed = speed;
        size = startSize;
        return false;
      case '-': size = std::max(size - 0.1, plan::kMinFigureSize); break;
      case '+': size = std::min(size + 0.1, plan::kMaxFigureSize); break;
      case key::kEnter: anchored = mode == Mode::kNew || platform::shiftHeld(ctx.pf); break;
      case key::kCtrlEnter: anchored = true; break;
      default:
        if (isDragKey(code) || screen::isTypedMoveKey(ctx)) screen::moveCursorKey(ctx);
        break;
    }
    drawIn(ink);
  }
  erasePrompt(ctx, prompt);
  g.writeMode = gfx::kCopyPut;
  d.cursorSpeed = speed;  // the speed box keeps the raised speed until it is next shown
  return true;
}

// A figure element at the cursor; the size is written with one decimal.
void appendFigure(Context& ctx, int figure, int variant, double size) {
  const DrawingState& d = ctx.draw;
  plan::PlanElement e =
      plan::makeElement(plan::figureKind(figure, variant), d.cursorPos.x, d.cursorPos.y, 0, 0, d.lineType);
  plan::setText(e, plan::figureSizeText(size));
  plan::appendElement(ctx.plan, e);
  ctx.plan.planModified = true;
}

void placeNewFigure(Context& ctx) {
  if (refuseWhenFull(ctx)) return;
  gfx::Graphics& g = ctx.g();
  double size = 1.0;
  screen::clearStatusBar(ctx);
  if (const std::optional<int> figure = figureMenu(ctx)) {
    plan::clearDrawingArea(g);
    plan::redrawPlan(ctx.canvas(), ctx.plan);
    screen::showLineType(ctx, 0);
    if (placeFigure(ctx, *figure, size, Mode::kNew, plan::Ink::screen()))
      appendFigure(ctx, *figure, ctx.draw.figureVariant, size);
  }
  plan::clearDrawingArea(g);
  plan::redrawPlan(ctx.canvas(), ctx.plan);
  screen::restoreStatusBar(ctx);
}

// The first figure in plan order anchored near the cursor; 0 for none.
int figureNear(const Context& ctx) {
  const Point c = ctx.draw.cursorPos;
  for (int i = 1; i < ctx.plan.nextSlot; ++i) {
    const plan::PlanElement& e = ctx.plan.slot(i);
    if (plan::isFigureKind(e.kind) && std::abs(e.x1 - c.x) <= kPickReach &&
        std::abs(e.y1 - c.y) <= kPickReach)
      return i;
  }
  return 0;
}

// The picked figure is dragged in the prompt colour over the plan as the
// screen shows it. A move takes the picked element out and appends the
// figure anew, so the moved figure is drawn last; it needs no room, a copy
// does.
void copyOrMoveFigure(Context& ctx, int slot) {
  const plan::PlanElement picked = ctx.plan.slot(slot);
  const int figure = plan::figureOf(picked.kind);
  ctx.draw.figureVariant = static_cast<uint8_t>(plan::variantOf(picked.kind));
  ctx.draw.cursorPos = {picked.x1, picked.y1};
  double size = plan::figureSizeOf(picked);
  if (size < plan::kMinFigureSize) size = 1.0;
  if (size > plan::kMaxFigureSize) size = plan::kMaxFigureSize;
  if (placeFigure(ctx, figure, size, Mode::kCopyMove, plan::Ink::in(ctx.config.promptColour))) {
    const bool move = platform::shiftHeld(ctx.pf);
    if (move) plan::removeSlot(ctx.plan, slot);
    if (move || !refuseWhenFull(ctx)) appendFigure(ctx, figure, ctx.draw.figureVariant, size);
  }
  plan::clearDrawingArea(ctx.g());
  plan::redrawPlan(ctx.canvas(), ctx.plan);
}

void pickFigure(Context& ctx) {
  const int slot = figureNear(ctx);
  if (slot == 0) return platform::beep(ctx.pf);
  platform::chirp(ctx.pf);
  copyOrMoveFigure(ctx, slot);
}

}  // namespace

void figureKey(Context& ctx) {
  if (platform::shiftHeld(ctx.pf)) return pickFigure(ctx);
  placeNewFigure(ctx);
}

}  // namespace kavo::commands
