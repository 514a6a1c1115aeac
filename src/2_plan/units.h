// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a drawing-area pixel stands for, and the print transform.
//
// A pixel is ScaleFactor inches (USA) or 25 x ScaleFactor millimetres
// (Metric). While a plan is printed, every primitive passes its coordinates
// through ToPageX / ToPageY; on the screen they are the identity.
#pragma once

#include <cstdint>

#include "1_platform/graphics.h"

namespace kavo::plan {

// The drawing area: the viewport every element is drawn in, 640 x 470
// pixels above the status bar. Element coordinates are its pixels.
constexpr gfx::ViewPort kDrawingArea{0, 0, 639, 469, true};
// Makes the drawing area the viewport and clears it.
void clearDrawingArea(gfx::Graphics& g);

struct Units {
  uint8_t scaleFactor = 1;  // 1 to 29
  bool printMode = false;
  double printScaleX = 1.0;
  double printScaleY = 1.0;
};

// What one drawing-area pixel stands for in the plan's measure: ScaleFactor
// inches (USA) or 25 x ScaleFactor millimetres (Metric). The status bar turns
// pixels into lengths by multiplying with it, and a typed distance turns a
// length into pixels by dividing by it, so both read alike.
long lengthPerPixel(const Units& u, bool metric);

constexpr double kPrintTextFactor = 0.8;  // printed text height relative to PrintScaleY

// A drawing-area coordinate on the device. Computed in int: a coordinate a
// shape derives from a record (a face a spacing away, a radius less a
// spacing) can lie outside 16 bits, and the page multiplies it further.
int toPageX(const Units& u, int x);
int toPageY(const Units& u, int y);

// Sizes the current font for printed text: "M" as tall as on the screen times
// PrintScaleY x 0.8 (at most twice), and no wider than times PrintScaleX.
void setPrintTextSize(const Units& u, gfx::Graphics& g);

}  // namespace kavo::plan
