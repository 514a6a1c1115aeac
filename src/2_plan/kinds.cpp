// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/kinds.h"

#include "2_plan/dimension.h"
#include "2_plan/door.h"
#include "2_plan/double_oval.h"
#include "2_plan/figures.h"
#include "2_plan/rectangles.h"
#include "2_plan/renderer.h"
#include "2_plan/walls.h"

namespace kavo::plan {

namespace {

// Every shape below passes plan coordinates through these, so one transform serves both the screen
// and a printer page.
int pageX(const Canvas& canvas, int v) { return toPageX(canvas.units, v); }
int pageY(const Canvas& canvas, int v) { return toPageY(canvas.units, v); }

// Kinds 0 and 1 share this shape; only their colour row differs, and for kind 1 that colour is the
// background.
void drawLine(const Canvas& canvas, const PlanElement& e, const Ink&) {
  gfx::line(canvas.g, pageX(canvas, e.x1), pageY(canvas, e.y1), pageX(canvas, e.x2), pageY(canvas, e.y2));
}

// The element text style is set on every call, so whatever style an earlier element left behind
// does not carry over. On a page, the print size then replaces the size that style chose.
void drawText(const Canvas& canvas, const PlanElement& e, const Ink& ink) {
  gfx::Graphics& g = canvas.g;
  setElementTextStyle(g);
  if (ink.page) setPrintTextSize(canvas.units, g);
  gfx::outTextXY(g, pageX(canvas, e.x1), pageY(canvas, e.y1), textOf(e));
}

// The two opposite corners are transformed separately, so the rectangle keeps its corners through
// the page transform.
void drawRectangle(const Canvas& canvas, const PlanElement& e, const Ink&) {
  gfx::rectangle(canvas.g, pageX(canvas, e.x1), pageY(canvas, e.y1), pageX(canvas, e.x2),
                 pageY(canvas, e.y2));
}

// Old plans only: centre (X1, Y1), radius X2.
void drawCircle(const Canvas& canvas, const PlanElement& e, const Ink&) {
  // The radius goes through the x transform, so on a page it scales with the horizontal axis only.
  gfx::circle(canvas.g, pageX(canvas, e.x1), pageY(canvas, e.y1), pageX(canvas, e.x2));
}

// Each radius is transformed along its own axis, so the oval keeps its proportions on a page whose
// axes scale differently.
void drawOval(const Canvas& canvas, const PlanElement& e, const Ink&) {
  gfx::ellipse(canvas.g, pageX(canvas, e.x1), pageY(canvas, e.y1), 0, 360, pageX(canvas, e.x2),
               pageY(canvas, e.y2));
}

// The area becomes the viewport for a moment and is cleared to the
// background; its corners are put in order first. It lies in the drawing
// area's (or the page's) coordinates and never clears beyond it, whatever a
// record holds.
void clearArea(const Canvas& canvas, const PlanElement& e, const Ink&) {
  // The corners may arrive in any order: min and max sort them.
  gfx::Graphics& g = canvas.g;
  const gfx::ViewPort saved = g.viewport;
  const int ax = pageX(canvas, e.x1), ay = pageY(canvas, e.y1), bx = pageX(canvas, e.x2),
            by = pageY(canvas, e.y2);
  // Viewport bounds are absolute, while page coordinates are relative to the current viewport,
  // hence the offset. Example: with the saved viewport at (10, 20), corners (50, 80) and (30, 10)
  // give the area (40, 30) to (60, 100).
  gfx::ViewPort area{saved.x1 + std::min(ax, bx), saved.y1 + std::min(ay, by), saved.x1 + std::max(ax, bx),
                     saved.y1 + std::max(ay, by), true};
  // The cut to the saved bounds applies only when the saved viewport clips. Without clipping, the
  // area is used as computed.
  if (saved.clip) {
    area.x1 = std::max(area.x1, saved.x1), area.y1 = std::max(area.y1, saved.y1);
    area.x2 = std::min(area.x2, saved.x2), area.y2 = std::min(area.y2, saved.y2);
  }
  // clearViewport clears the whole current viewport, so the area must be set first. The saved one
  // is restored afterwards so later elements draw in the usual frame.
  gfx::setViewport(g, area);
  gfx::clearViewport(g);
  gfx::setViewport(g, saved);
}

// Centre (X1, Y1), from angle X2 to angle Y2, the radius in the text.
void drawArc(const Canvas& canvas, const PlanElement& e, const Ink&) {
  // The angles X2 and Y2 are passed through untransformed, since they are degrees and not
  // positions. Only the centre and the radius from the text are mapped, and the radius follows the
  // x axis.
  gfx::arc(canvas.g, pageX(canvas, e.x1), pageY(canvas, e.y1), e.x2, e.y2, pageX(canvas, textAsInt(e)));
}

// One drawing shared by the inclusive range of kinds first to last; the figure and wall-corner
// ranges use this to cover many kinds with one row.
struct Row {
  int first, last;
  KindDrawing drawing;
};

// clang-format off
constexpr Row kRows[] = {
    // kinds                   shape          colour               line                 undo                 sort
    {kind::kLine, kind::kLine,                {drawLine,      Colour::kDrawing,    Line::kOwn,          TakeOff::kPaintOver, Sort::kLines}},
    {kind::kEraseLine, kind::kEraseLine,      {drawLine,      Colour::kBackground, Line::kOwn,          TakeOff::kDrawBack,  Sort::kErase}},
    {kind::kText, kind::kText,                {drawText,      Colour::kCurrent,    Line::kNone,         TakeOff::kPaintOver, Sort::kText}},
    {kind::kRectangle, kind::kRectangle,      {drawRectangle, Colour::kDrawing,    Line::kOwn,          TakeOff::kPaintOver, Sort::kAreas}},
    {kind::kCircle, kind::kCircle,            {drawCircle,    Colour::kDrawing,    Line::kOwn,          TakeOff::kPaintOver, Sort::kAreas, false}},
    {kind::kOval, kind::kOval,                {drawOval,      Colour::kDrawing,    Line::kOwn,          TakeOff::kPaintOver, Sort::kAreas}},
    {kind::kClearedArea, kind::kClearedArea,  {clearArea,     Colour::kNone,       Line::kNone,         TakeOff::kReplay,    Sort::kErase}},
    {kind::kArc, kind::kArc,                  {drawArc,       Colour::kDrawing,    Line::kOwn,          TakeOff::kPaintOver, Sort::kLines}},
    {kind::kFraming, kind::kFraming,          {drawFraming,   Colour::kDrawing,    Line::kOwn,          TakeOff::kPaintOver, Sort::kWalls}},
    {kind::kDimension, kind::kDimension,      {drawDimension, Colour::kDrawing,    Line::kThinOnScreen, TakeOff::kPaintOver, Sort::kDimensions}},
    {kind::kFirstFigure, kind::kLastFigure,   {drawFigureElement, Colour::kCurrent, Line::kThin,        TakeOff::kPaintOver, Sort::kFurniture}},
    {kind::kDoor, kind::kDoor,                {drawDoor,      Colour::kDrawing,    Line::kOwn,          TakeOff::kPaintOver, Sort::kDoors}},
    {kind::kWallStart, kind::kWallStart,      {drawWallStart, Colour::kDrawing,    Line::kOwn,          TakeOff::kReplay,    Sort::kWalls}},
    {kind::kWallOpen, kind::kWallOpen,        {drawWallOpen,  Colour::kDrawing,    Line::kOwn,          TakeOff::kReplay,    Sort::kWalls}},
    {kind::kWallStraight, kind::kWallStraight,
                                              {drawWallStraight, Colour::kDrawing, Line::kOwn,          TakeOff::kReplay,    Sort::kWalls}},
    {kind::kFirstWallCorner, kind::kLastWallCorner,
                                              {drawWallCorner, Colour::kDrawing,   Line::kOwn,          TakeOff::kReplay,    Sort::kWalls}},
    {kind::kDoubleOval, kind::kDoubleOval,    {drawDoubleOval, Colour::kDrawing,   Line::kOwn,          TakeOff::kPaintOver, Sort::kWalls}},
    {kind::kDoubleRectangle, kind::kDoubleRectangle,
                                              {drawDoubleRectangle, Colour::kDrawing, Line::kOwn,       TakeOff::kPaintOver, Sort::kWalls}},
};
// clang-format on

std::array<KindDrawing, 256> byKind() {
  // Kinds with no row, such as 10 to 49, keep the value-initialised entry. A later row would
  // override an earlier one on overlap, and none overlap here.
  std::array<KindDrawing, 256> table{};
  for (const Row& r : kRows)
    for (int k = r.first; k <= r.last; ++k) table[k] = r.drawing;
  return table;
}

// Built once, when the program's statics are initialised, and read-only afterwards.
const std::array<KindDrawing, 256> kByKind = byKind();

}  // namespace

// A uint8_t index can only be 0 to 255, so every lookup stays inside the 256-entry table.
const KindDrawing& kindDrawing(uint8_t kind) { return kByKind[kind]; }

}  // namespace kavo::plan
