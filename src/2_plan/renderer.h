// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one drawing path: any element, drawn with an ink, on the screen or a
// printer page. Replays, undo, and later highlights and previews all draw
// through draw().
#pragma once

#include <functional>

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"
#include "2_plan/store.h"

namespace kavo::plan {

// Line types: 0 thin solid, 1 thick solid, 2 dotted; other values set nothing.
void applyLineType(gfx::Graphics& g, int type);

// The text style elements are drawn with: Small, horizontal, size 4,
// justified left and on the vertical centre.
void setElementTextStyle(gfx::Graphics& g);

// Draws `e` by its kind's row in the kind table.
void draw(const Canvas& canvas, const PlanElement& e, const Ink& ink);
// The element in `slot` on the screen, at the plan's own scale, unless its
// kind is kept for old plans only. A Style above 2 is drawn thin solid and
// written back as 0.
void drawElement(const Canvas& canvas, PlanState& plan, int slot, const Ink& ink = Ink::screen());
// Draws every element in order; callers clear the drawing area first.
// Leaves the current line type in force.
void redrawPlan(const Canvas& canvas, PlanState& plan);
// Every element on the current device through the page transform; the
// print job has set PrintMode. Records are not rewritten. An export at the
// screen's own scale draws with the screen's ink, so texts and dimensions
// take their screen form.
// `before`, when given, hears of each element just before it is drawn (an
// export files the element's shapes under its kind).
void printReplay(const Canvas& canvas, PlanState& plan, const Ink& ink = Ink::paper(),
                 const std::function<void(const PlanElement&)>& before = {});

}  // namespace kavo::plan
