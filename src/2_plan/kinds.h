// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every element kind in one table: how the renderer draws it and how undo
// takes it off the screen. A kind not in the table draws nothing and undo
// refuses it. A new kind is a new row with its shape function.
#pragma once

#include <cstdint>

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"

namespace kavo::plan {

// The kind's own geometry, in the colour and line style the table set.
// Coordinates go through the page transform (the identity on the screen).
using DrawShape = void (*)(const Canvas& canvas, const PlanElement& e, const Ink& ink);

enum class Colour : uint8_t {
  kDrawing,     // the ink's drawing colour
  kBackground,  // colour 0, and the drawing colour again afterwards (erase lines)
  kCurrent,     // whatever colour is current, normally the drawing colour; an ink colour replaces it
  kNone,        // no colour at all (a cleared area)
};

enum class Line : uint8_t {
  kOwn,           // the element's Style
  kThinOnScreen,  // thin solid on the screen, its Style on paper
  kThin,          // always thin solid
  kNone,
};

// How undo takes the element off the screen.
enum class TakeOff : uint8_t {
  kPaintOver,  // drawn again in colour 0, which also wipes what it shared with
               // other elements until the next replay
  kDrawBack,   // an erase line: the line it erased is drawn back
  kReplay,     // its drawing erases what lies under it: the plan is replayed
  kRefuse,     // a kind undo does not know: Beep
};

// What kind of thing an element is in a drawing, beside how it looks: an
// export files each under its own name. Erasing elements are no thing of
// their own; they cut what was drawn before them.
enum class Sort : uint8_t { kNone, kLines, kAreas, kText, kWalls, kDoors, kDimensions, kFurniture, kErase };

struct KindDrawing {
  DrawShape shape = nullptr;  // null: drawn by a command not built yet, or never
  Colour colour = Colour::kNone;
  Line line = Line::kNone;
  TakeOff takeOff = TakeOff::kRefuse;
  Sort sort = Sort::kNone;
  bool replayed = true;  // false: kept for old plans, drawn only to be painted off
};

const KindDrawing& kindDrawing(uint8_t kind);

}  // namespace kavo::plan
