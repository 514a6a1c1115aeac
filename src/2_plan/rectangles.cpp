// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/rectangles.h"

#include <algorithm>

#include "2_plan/units.h"

namespace kavo::plan {

namespace {

// A rectangle given in drawing-area pixels, drawn on the device.
void pageRectangle(const Canvas& canvas, int x1, int y1, int x2, int y2) {
  const Units& u = canvas.units;
  gfx::rectangle(canvas.g, toPageX(u, x1), toPageY(u, y1), toPageX(u, x2), toPageY(u, y2));
}

// Moves the pair towards each other by s when v1 < v2, apart otherwise.
void inset(int& v1, int& v2, int s) {
  if (v1 < v2)
    v1 += s, v2 -= s;
  else
    v1 -= s, v2 += s;
}

}  // namespace

void drawDoubleRectangle(const Canvas& canvas, const PlanElement& e, const Ink&) {
  int x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;
  const int s = textAsInt(e);
  pageRectangle(canvas, x1, y1, x2, y2);
  inset(x1, x2, s);
  inset(y1, y2, s);
  pageRectangle(canvas, x1, y1, x2, y2);
}

void drawFraming(const Canvas& canvas, const PlanElement& e, const Ink&) {
  const int spacing = static_cast<uint8_t>(textAsInt(e));  // the record's number, as a byte
  const int onCentre = spacing == 16 || spacing == 24 ? spacing : 16;
  const int x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;  // copied out of the packed record
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  // A damaged plan header could give scale 0; a plan is never drawn finer than 1.
  const int scale = std::max<int>(canvas.units.scaleFactor, 1);
  const int step = onCentre / scale;
  const int stud = scale == 1 ? 2 : 1;
  const bool studsShowApart = step > stud + 1;
  pageRectangle(canvas, x1, y1, x2, y2);
  if (right - left >= bottom - top) {
    if (studsShowApart)
      for (int r = left; r < right; r += step) pageRectangle(canvas, r, top, r + stud, bottom);
    pageRectangle(canvas, right - stud, top, right, bottom);
  } else {
    if (studsShowApart)
      for (int r = top; r < bottom; r += step) pageRectangle(canvas, left, r, right, r + stud);
    pageRectangle(canvas, left, bottom - stud, right, bottom);
  }
}

}  // namespace kavo::plan
