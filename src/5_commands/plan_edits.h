// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The changes the alter-plan functions make to the element table, apart
// from the keys and the screen: mirroring and moving the whole plan, moving,
// copying and deleting a group, picking, moving and resizing one element.
//
// Every result stays a 16-bit coordinate whatever a damaged record holds:
// sums are worked out wide and held to the 16-bit range, and a resize that
// would leave the drawing area has no effect.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "2_plan/element.h"
#include "2_plan/store.h"
#include "3_screen/context.h"

namespace kavo::alter {

// Ovals, figures, arcs and double-walled ovals are placed by (X1, Y1) alone:
// their X2, Y2 are radii or angles, or unused. Every other kind has two
// points of the drawing area.
bool isOnePointKind(uint8_t kind);
bool isWallKind(uint8_t kind);

// The mirror lines: x = 319.5 and y = 234.5, the middle of the drawing area.
constexpr int kMirrorX = 639, kMirrorY = 469;
// How far an element may be moved or resized: the edges the cursor and the
// boxes stop at.
constexpr int kRightEdge = 639, kBottomEdge = 472;

// Whether two wall segments follow each other somewhere in plan order: then
// mirroring breaks their joints.
bool hasWallSystems(const plan::PlanState& plan);
// Mirrors every element about the vertical (horizontal) middle line,
// turning figures, arcs, doors and wall corners with it. With
// `wallCornerSwap` off every wall segment becomes a first segment with its
// ends exchanged.
void reverseHorizontally(plan::PlanState& plan, bool wallCornerSwap);
void reverseVertically(plan::PlanState& plan, bool wallCornerSwap);

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};
// The area the plan covers, round shapes, figures, walls, dimension texts
// and texts taken in; (640, 472, 0, 0) for an empty plan.
Box planExtent(const plan::PlanState& plan);
// Whether `box` moved by (dx, dy) stays within the edges, 0 to kRightEdge
// and 0 to kBottomEdge: a typed move takes a box the whole way or not at all.
bool staysInside(const Box& box, int dx, int dy);

// Moves an element by (dx, dy): both points, or the anchor of a one-point kind.
void shiftElement(plan::PlanElement& e, int dx, int dy);
void shiftPlan(plan::PlanState& plan, int dx, int dy);

// The slots whose elements lie in `area` (bounds included): a text by its
// left end, a one-point kind by its anchor, any other by both points.
std::vector<int> elementsInside(const plan::PlanState& plan, const Box& area);
void moveGroup(plan::PlanState& plan, std::span<const int> slots, int dx, int dy);
// Appends a moved copy of each listed element, in list order. Returns false,
// changing nothing, when the plan has no room for all of them.
bool copyGroup(plan::PlanState& plan, std::span<const int> slots, int dx, int dy);
// `slots` in increasing order.
void deleteGroup(plan::PlanState& plan, std::span<const int> slots);

bool pointInBox(int px, int py, int x1, int y1, int x2, int y2);
bool nearPoint(int p, int q, int d);
// Whether (px, py) is exactly a point of the segment as it is computed, not
// just close to it; a segment shorter than one pixel has none.
bool pointOnSegment(int x1, int y1, int x2, int y2, int px, int py);
// Whether the cursor picks `e`: exactly on a line, on a rectangle's
// outline, inside a text's box (measured in the element text style, which
// it sets), within 20 pixels of a round shape's, figure's or door's anchor,
// inside the box of any other kind's two points.
bool hits(Context& ctx, const plan::PlanElement& e, Point cursor);

// Drags the element being edited from `from` to `to`, each direction only
// as far as keeps it inside the drawing area; `reference` moves with it.
void dragElement(plan::PlanElement& e, plan::PlanElement& reference, Point from, Point to);
// The element `reference` resized by `factor`: radii, the arc's radius or a
// figure's size multiplied, any two-point kind scaled about its middle.
// Returns `current` unchanged when the result would leave the drawing area
// (or, for a size or radius, grow beyond what a plan holds).
plan::PlanElement resized(const plan::PlanElement& current, const plan::PlanElement& reference,
                          double factor);

// The view-and-purge categories: 0 to 8 the kinds of those numbers, 9
// figures, 10 double rectangles, 11 double ovals, 12 walls, 13 arcs, 14
// doors, 15 anything else.
int elementCategory(uint8_t kind);
std::string_view categoryName(int category);

}  // namespace kavo::alter
