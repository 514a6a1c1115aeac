// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/plan_edits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "2_plan/figures.h"
#include "2_plan/renderer.h"

namespace kavo::alter {

namespace {

using plan::PlanElement;
using plan::PlanState;
namespace kind = plan::kind;

// A radius or a figure size may grow this far and no further: what a plan
// file holds as a coordinate, so a saved plan loads back as it was.
constexpr double kLengthLimit = 16000;
// A figure is drawn at most 10 times its size whatever its text says; its
// text may say more, but stays a short number. A size that would be written
// as 0.0 would be drawn at 1.0: the figure would jump back to full size.
constexpr double kStoredSizeLimit = 1000, kSmallestStoredSize = 0.05;
// How near the cursor the anchor of a round shape, figure or door must be.
constexpr int kPickReach = 20;

// The elements a whole-plan change goes over: slots 1 to NextSlot - 1.
template <class Each>
void forEachElement(PlanState& plan, Each&& each) {
  const int end = std::min(plan.nextSlot, plan::kMaxNextSlot);
  for (int i = 1; i < end; ++i) each(plan.slot(i));
}

// An arc's angle brought back into 0 to 360.
int16_t normalAngle(long long a) {
  if (a < 0) a += 360 * ((-a + 359) / 360);
  if (a > 360) a -= 360 * ((a - 1) / 360);
  return static_cast<int16_t>(a);
}

// Door swing codes after a mirror, by the code before it (1 to 8).
constexpr std::array<int, 9> kDoorAcross = {0, 3, 4, 1, 2, 6, 5, 8, 7};  // horizontal reverse
constexpr std::array<int, 9> kDoorUpDown = {0, 2, 1, 4, 3, 7, 8, 5, 6};  // vertical reverse

// Wall corner kinds after a mirror: the pairs that exchange.
uint8_t mirroredCorner(uint8_t k, bool horizontal) {
  struct Pair {
    uint8_t a, b;
  };
  constexpr Pair kAcross[] = {{246, 247}, {248, 249}, {250, 253}, {251, 252}};
  constexpr Pair kUpDown[] = {{246, 248}, {247, 249}, {250, 251}, {252, 253}};
  for (const Pair& p : horizontal ? std::span<const Pair>(kAcross) : std::span<const Pair>(kUpDown)) {
    if (k == p.a) return p.b;
    if (k == p.b) return p.a;
  }
  return k;
}

// The record is packed: its fields are copied, never bound to references.
void exchangeX(PlanElement& e) {
  const int16_t x1 = e.x1;
  e.x1 = e.x2, e.x2 = x1;
}
void exchangeY(PlanElement& e) {
  const int16_t y1 = e.y1;
  e.y1 = e.y2, e.y2 = y1;
}

void mirror(PlanElement& e, bool horizontal, bool wallCornerSwap) {
  const bool twoPoints = !isOnePointKind(e.kind);
  if (horizontal) {
    e.x1 = plan::saturated16(kMirrorX - e.x1);
    if (twoPoints) e.x2 = plan::saturated16(kMirrorX - e.x2);
  } else {
    e.y1 = plan::saturated16(kMirrorY - e.y1);
    if (twoPoints) e.y2 = plan::saturated16(kMirrorY - e.y2);
  }
  if (plan::isFigureKind(e.kind)) {
    // A horizontal mirror turns variant 1 into its half turn 3; a vertical
    // one exchanges the two diagonal reflections 2 and 4.
    const int v = plan::variantOf(e.kind);
    const int a = horizontal ? 1 : 2, b = horizontal ? 3 : 4;
    if (v == a || v == b) e.kind = plan::figureKind(plan::figureOf(e.kind), v == a ? b : a);
  } else if (e.kind == kind::kArc) {
    const int base = horizontal ? 180 : 360;
    const int16_t start = normalAngle(base - static_cast<long long>(e.y2));
    const int16_t end = normalAngle(base - static_cast<long long>(e.x2));
    e.x2 = start, e.y2 = end;
  } else if (e.kind == kind::kClearedArea) {
    if (horizontal && e.x1 > e.x2) exchangeX(e);
    if (!horizontal && e.y1 > e.y2) exchangeY(e);
  } else if (e.kind == kind::kDoor) {
    const int code = plan::textAsInt(e);
    if (code >= 1 && code <= 8)
      plan::setText(e, std::to_string((horizontal ? kDoorAcross : kDoorUpDown)[code]));
  } else if (e.kind == kind::kText) {
    if (horizontal) exchangeX(e);  // the left end stays X1
  } else if (isWallKind(e.kind)) {
    if (wallCornerSwap) {
      e.kind = mirroredCorner(e.kind, horizontal);
    } else {
      exchangeX(e);
      exchangeY(e);
      e.kind = kind::kWallStart;
    }
  }
}

// Widens `b` to take in v - r and v + r.
void takeInX(Box& b, long long v, long long r = 0) {
  b.left = static_cast<int>(std::min<long long>(b.left, plan::saturated16(v - std::abs(r))));
  b.right = static_cast<int>(std::max<long long>(b.right, plan::saturated16(v + std::abs(r))));
}
void takeInY(Box& b, long long v, long long r = 0) {
  b.top = static_cast<int>(std::min<long long>(b.top, plan::saturated16(v - std::abs(r))));
  b.bottom = static_cast<int>(std::max<long long>(b.bottom, plan::saturated16(v + std::abs(r))));
}

bool insideArea(const PlanElement& e, const Box& a) {
  if (!pointInBox(e.x1, e.y1, a.left, a.top, a.right, a.bottom)) return false;
  return e.kind == kind::kText || isOnePointKind(e.kind) ||
         pointInBox(e.x2, e.y2, a.left, a.top, a.right, a.bottom);
}

// A real result that must land within [lo, hi]; NaN never does.
bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// To the nearest integer, halves away from zero. Factors are decimal
// fractions a double holds only nearly (100 x 2.01 comes out just below
// 201), so a result within a hair of a half counts as the half.
double roundNear(double v) { return std::round(v + std::copysign(1e-9, v)); }

}  // namespace

bool isOnePointKind(uint8_t k) {
  return k == kind::kOval || plan::isFigureKind(k) || k == kind::kArc || k == kind::kDoubleOval;
}

bool isWallKind(uint8_t k) { return k >= kind::kWallStart && k <= kind::kLastWallCorner; }

bool hasWallSystems(const PlanState& plan) {
  const int end = std::min(plan.nextSlot, plan::kMaxNextSlot);
  for (int i = 2; i < end; ++i)
    if (isWallKind(plan.slot(i - 1).kind) && isWallKind(plan.slot(i).kind)) return true;
  return false;
}

void reverseHorizontally(PlanState& plan, bool wallCornerSwap) {
  forEachElement(plan, [&](PlanElement& e) { mirror(e, true, wallCornerSwap); });
}

void reverseVertically(PlanState& plan, bool wallCornerSwap) {
  forEachElement(plan, [&](PlanElement& e) { mirror(e, false, wallCornerSwap); });
}

bool staysInside(const Box& box, int dx, int dy) {
  return box.left + dx >= 0 && box.top + dy >= 0 && box.right + dx <= kRightEdge &&
         box.bottom + dy <= kBottomEdge;
}

Box planExtent(const PlanState& plan) {
  Box b{640, 472, 0, 0};
  const int end = std::min(plan.nextSlot, plan::kMaxNextSlot);
  for (int i = 1; i < end && plan.slot(i).kind != kind::kEndMarker; ++i) {
    const PlanElement& e = plan.slot(i);
    const long long x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;
    if (e.kind == kind::kArc) {
      const long long r = plan::textAsInt(e);
      takeInX(b, x1, r), takeInY(b, y1, r);
    } else if (e.kind == kind::kOval || e.kind == kind::kDoubleOval) {
      takeInX(b, x1, x2), takeInY(b, y1, y2);
    } else if (isWallKind(e.kind)) {
      const long long s = plan::textAsInt(e);
      takeInX(b, x1, s), takeInX(b, x2, s), takeInY(b, y1, s), takeInY(b, y2, s);
    } else if (plan::isFigureKind(e.kind)) {
      takeInX(b, x1, 50), takeInY(b, y1, 50);
    } else if (e.kind == kind::kDimension && std::abs(x1 - x2) > std::abs(y1 - y2)) {
      takeInX(b, x1), takeInX(b, x2), takeInY(b, y1, 10);  // its text lies above or below
    } else if (e.kind == kind::kDimension) {
      takeInX(b, x1, 10), takeInY(b, y1), takeInY(b, y2);
    } else if (e.kind == kind::kText) {
      b.left = std::min<int>(b.left, e.x1);
      b.right = std::max<int>(b.right, e.x2);
      takeInY(b, y1, 10);
    } else {
      takeInX(b, x1), takeInX(b, x2), takeInY(b, y1), takeInY(b, y2);
    }
  }
  return b;
}

void shiftElement(PlanElement& e, int dx, int dy) {
  e.x1 = plan::saturated16(static_cast<long long>(e.x1) + dx);
  e.y1 = plan::saturated16(static_cast<long long>(e.y1) + dy);
  if (isOnePointKind(e.kind)) return;
  e.x2 = plan::saturated16(static_cast<long long>(e.x2) + dx);
  e.y2 = plan::saturated16(static_cast<long long>(e.y2) + dy);
}

void shiftPlan(PlanState& plan, int dx, int dy) {
  forEachElement(plan, [&](PlanElement& e) { shiftElement(e, dx, dy); });
}

std::vector<int> elementsInside(const PlanState& plan, const Box& area) {
  std::vector<int> slots;
  const int end = std::min(plan.nextSlot, plan::kMaxNextSlot);
  for (int i = 1; i < end; ++i)
    if (insideArea(plan.slot(i), area)) slots.push_back(i);
  return slots;
}

void moveGroup(PlanState& plan, std::span<const int> slots, int dx, int dy) {
  for (int i : slots)
    if (i >= 1 && i < plan.nextSlot) shiftElement(plan.slot(i), dx, dy);
}

bool copyGroup(PlanState& plan, std::span<const int> slots, int dx, int dy) {
  if (plan.nextSlot - 1 + static_cast<long>(slots.size()) > plan::kMaxElements) return false;
  const int end = plan.nextSlot;
  for (int i : slots) {
    if (i < 1 || i >= end) continue;
    PlanElement copy = plan.slot(i);
    shiftElement(copy, dx, dy);
    plan::appendElement(plan, copy);
  }
  return true;
}

void deleteGroup(PlanState& plan, std::span<const int> slots) {
  // The highest first, so that the slots still to go keep their numbers.
  for (auto i = slots.rbegin(); i != slots.rend(); ++i) plan::removeSlot(plan, *i);
}

bool pointInBox(int px, int py, int x1, int y1, int x2, int y2) {
  return std::min(x1, x2) <= px && px <= std::max(x1, x2) && std::min(y1, y2) <= py && py <= std::max(y1, y2);
}

bool nearPoint(int p, int q, int d) { return q - d <= p && p <= q + d; }

bool pointOnSegment(int x1, int y1, int x2, int y2, int px, int py) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len < 1.0) return false;
  const double t = ((px - x1) * dx / len + (py - y1) * dy / len) / len;
  if (t > 1.0 || t < 0) return false;
  return x1 + std::lround(dx * t) == px && y1 + std::lround(dy * t) == py;
}

bool hits(Context& ctx, const PlanElement& e, Point c) {
  switch (e.kind) {
    case kind::kArc:
    case kind::kOval:
    case kind::kDoubleOval:
    case kind::kDoor: return nearPoint(c.x, e.x1, kPickReach) && nearPoint(c.y, e.y1, kPickReach);
    case kind::kText: {
      gfx::Graphics& g = ctx.g();
      plan::setElementTextStyle(g);
      const int h = gfx::textHeight(g, "X");
      const int top = e.y1 - h / 2;
      return pointInBox(c.x, c.y, e.x1, top, e.x1 + gfx::textWidth(g, plan::textOf(e)), top + h + h / 8);
    }
    case kind::kRectangle:
    case kind::kDoubleRectangle:
      return pointInBox(c.x, c.y, e.x1, e.y1, e.x2, e.y1) || pointInBox(c.x, c.y, e.x2, e.y1, e.x2, e.y2) ||
             pointInBox(c.x, c.y, e.x1, e.y2, e.x2, e.y2) || pointInBox(c.x, c.y, e.x1, e.y1, e.x1, e.y2);
    case kind::kLine: return pointOnSegment(e.x1, e.y1, e.x2, e.y2, c.x, c.y);
    default:
      if (plan::isFigureKind(e.kind))
        return nearPoint(c.x, e.x1, kPickReach) && nearPoint(c.y, e.y1, kPickReach);
      return pointInBox(c.x, c.y, e.x1, e.y1, e.x2, e.y2);
  }
}

void dragElement(PlanElement& e, PlanElement& reference, Point from, Point to) {
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const bool one = isOnePointKind(e.kind);
  const int x1 = e.x1, y1 = e.y1, x2 = one ? x1 : e.x2, y2 = one ? y1 : e.y2;
  const int minX = std::min(x1, x2), maxX = std::max(x1, x2), minY = std::min(y1, y2),
            maxY = std::max(y1, y2);
  int sx = 0, sy = 0;
  if (to.x < from.x && dx < minX) sx = -dx;
  if (to.y < from.y && dy < minY) sy = -dy;
  if (to.x > from.x && maxX < kRightEdge - dx) sx = dx;
  if (to.y > from.y && maxY < kBottomEdge - dy) sy = dy;
  shiftElement(e, sx, sy);
  shiftElement(reference, sx, sy);
}

PlanElement resized(const PlanElement& current, const PlanElement& r, double f) {
  PlanElement out = current;
  if (current.kind == kind::kText) return current;
  if (current.kind == kind::kOval || current.kind == kind::kDoubleOval) {
    const double rx = roundNear(r.x2 * f), ry = roundNear(r.y2 * f);
    if (!within(rx, -kLengthLimit, kLengthLimit) || !within(ry, -kLengthLimit, kLengthLimit)) return current;
    out.x2 = static_cast<int16_t>(rx), out.y2 = static_cast<int16_t>(ry);
  } else if (current.kind == kind::kArc) {
    const double radius = roundNear(plan::textAsInt(r) * f);
    if (!within(radius, -kLengthLimit, kLengthLimit)) return current;
    plan::setText(out, std::to_string(static_cast<int>(radius)));
  } else if (plan::isFigureKind(current.kind)) {
    double s = plan::figureSizeOf(r);
    if (s < plan::kMinFigureSize) s = 1.0;
    if (s > plan::kMaxFigureSize) s = plan::kMaxFigureSize;
    if (!within(s * f, kSmallestStoredSize, kStoredSizeLimit)) return current;
    plan::setText(out, plan::figureSizeText(s * f));
  } else {
    // Both points scaled about their middle, from the reference.
    const double x1 = roundNear(((1 + f) * r.x1 + (1 - f) * r.x2) * 0.5);
    const double y1 = roundNear(((1 + f) * r.y1 + (1 - f) * r.y2) * 0.5);
    const double x2 = roundNear(((1 + f) * r.x2 + (1 - f) * r.x1) * 0.5);
    const double y2 = roundNear(((1 + f) * r.y2 + (1 - f) * r.y1) * 0.5);
    // Either point may be the left or upper one: neither may leave the area.
    if (!within(x1, 0, kRightEdge) || !within(x2, 0, kRightEdge) || !within(y1, 0, kBottomEdge) ||
        !within(y2, 0, kBottomEdge))
      return current;
    out.x1 = static_cast<int16_t>(x1), out.y1 = static_cast<int16_t>(y1);
    out.x2 = static_cast<int16_t>(x2), out.y2 = static_cast<int16_t>(y2);
  }
  return out;
}

int elementCategory(uint8_t k) {
  if (k <= kind::kDimension) return k;
  if (plan::isFigureKind(k)) return 9;
  if (k == kind::kDoubleRectangle) return 10;
  if (k == kind::kDoubleOval) return 11;
  if (isWallKind(k)) return 12;
  if (k == kind::kArc) return 13;
  if (k == kind::kDoor) return 14;
  return 15;
}

std::string_view categoryName(int category) {
  // As the status bar has always shown them, the double oval without its
  // opening bracket and the door with a blank before it.
  constexpr std::string_view kNames[] = {"[Line]",      "[Line Erase]", "[Text]",     "[Rectangle]",
                                         "[Circle]",    "[Ellipse]",    "[Deletion]", "[Framing]",
                                         "[Dimension]", "[Figure]",     "[Dbl Rect]", "Dbl Ellipse]",
                                         "[Wall]",      "[Arc]",        " [Door]",    ""};
  return category >= 0 && category <= 15 ? kNames[category] : "";
}

}  // namespace kavo::alter
