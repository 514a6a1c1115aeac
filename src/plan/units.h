// What a drawing-area pixel stands for, and the print transform.
//
// A pixel is ScaleFactor inches (USA) or 25 x ScaleFactor millimetres
// (Metric). While a plan is printed, every primitive passes its coordinates
// through ToPageX / ToPageY; on the screen they are the identity.
#pragma once

#include <cstdint>

namespace kavo::gfx {
struct Graphics;
}

namespace kavo::plan {

struct Units {
  uint8_t scaleFactor = 1;  // 1 to 29
  bool printMode = false;
  double printScaleX = 1.0;
  double printScaleY = 1.0;
};

constexpr double kPrintTextFactor = 0.8;  // printed text height relative to PrintScaleY

int16_t toPageX(const Units& u, int16_t x);
int16_t toPageY(const Units& u, int16_t y);

// Sizes the current font for printed text: "M" as tall as on the screen times
// PrintScaleY x 0.8 (at most twice), and no wider than times PrintScaleX.
void setPrintTextSize(const Units& u, gfx::Graphics& g);

}  // namespace kavo::plan
