// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What drawing an element needs, and nothing of the program around it: the
// device's drawing state, the page transform, the settings that change how
// an element looks, and the drawing cursor.
#pragma once

#include <cstdint>

#include "1_platform/graphics.h"
#include "2_plan/point.h"
#include "2_plan/units.h"

namespace kavo::plan {

// The settings an element's look depends on.
struct Look {
  int drawingColour = 15;  // what an ink's drawing colour stands for
  uint8_t lineType = 0;    // the program's line type, put back after an element on paper
  bool dimensionsInMm = false;
  bool metric = false;  // lengths are millimetres, not inches
};

struct Canvas {
  gfx::Graphics& g;
  Units& units;  // the replays set its scale from the plan's header
  Look look;
  Point* cursor = nullptr;  // a wall leaves it at the wall's end
};

}  // namespace kavo::plan
