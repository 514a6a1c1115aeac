/*
 * Converts drawing coordinates to page coordinates while a plan is printed, and sizes the printed
 * text. Off the printer, toPageX and toPageY return coordinates unchanged.
 */
#include "plan/units.h"

#include <cmath>

#include "plan/text_fit.h"
#include "platform/graphics.h"

namespace kavo::plan {

namespace {

int16_t scaled(int16_t v, double factor) {
  // Example: 5 × 1.5 = 7.5 rounds to 8, and -7.5 to -8.
  return static_cast<int16_t>(std::lround(v * factor));  // halves away from zero
}

}  // namespace

void clearDrawingArea(gfx::Graphics& g) {
  gfx::setViewport(g, kDrawingArea);
  gfx::clearViewport(g);
}

int16_t toPageX(const Units& u, int16_t x) { return u.printMode ? scaled(x, u.printScaleX) : x; }
int16_t toPageY(const Units& u, int16_t y) { return u.printMode ? scaled(y, u.printScaleY) : y; }

void setPrintTextSize(const Units& u, gfx::Graphics& g) {
  // Example: a printScaleY of 3 gives 2.4, which is capped at 2.0.
  double f = u.printScaleY * kPrintTextFactor;
  if (f > 2.0) f = 2.0;
  const int h = static_cast<int>(std::lround(gfx::textHeight(g, "M") * f));
  const int w = static_cast<int>(std::lround(gfx::textWidth(g, "M") * u.printScaleX));
  // The box is the screen "M" height times f and the screen "M" width times printScaleX.
  fitFontToBox(g, h, w, "M");
}

}  // namespace kavo::plan
