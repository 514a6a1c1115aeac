// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/units.h"

#include <cmath>

#include "1_platform/graphics.h"
#include "2_plan/text_fit.h"

namespace kavo::plan {

namespace {

int scaled(int v, double factor) {
  // For example, 3 × 1.5 gives 5 and -3 × 1.5 gives -5.
  return static_cast<int>(std::lround(v * factor));  // halves away from zero
}

}  // namespace

void clearDrawingArea(gfx::Graphics& g) {
  // The viewport is set first, so only the drawing area is cleared and the status bar below it
  // stays.
  gfx::setViewport(g, kDrawingArea);
  gfx::clearViewport(g);
}

long lengthPerPixel(const Units& u, bool metric) {
  constexpr long kMmPerPixel = 25;  // at scale 1
  // At scale 4, a pixel is 100 mm in Metric and 4 inches in USA.
  return metric ? kMmPerPixel * u.scaleFactor : long{u.scaleFactor};
}

int toPageX(const Units& u, int x) { return u.printMode ? scaled(x, u.printScaleX) : x; }
int toPageY(const Units& u, int y) { return u.printMode ? scaled(y, u.printScaleY) : y; }

void setPrintTextSize(const Units& u, gfx::Graphics& g) {
  // For example, a PrintScaleY of 3 gives 2.4, which is capped at 2.0.
  double f = u.printScaleY * kPrintTextFactor;
  if (f > 2.0) f = 2.0;
  // Both sizes are measured in the current font before fitting; the width uses PrintScaleX without
  // a cap.
  const int h = static_cast<int>(std::lround(gfx::textHeight(g, "M") * f));
  const int w = static_cast<int>(std::lround(gfx::textWidth(g, "M") * u.printScaleX));
  fitFontToBox(g, h, w, "M");
}

}  // namespace kavo::plan
