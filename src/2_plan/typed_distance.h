// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typed distances: the text of an @ entry read as a move of the cursor.
//
// An entry is relative to the cursor, in one of three forms:
//   12'6<90    a length and an angle (degrees counter-clockwise from the right)
//   12'6       a length alone, along the angle typed last (0 at first)
//   6',-2'6"   offsets across and up (y up is positive, as a plan is read)
// A length is feet and inches (12'6, 12'6", 12'6'', 12'), inches (18"),
// decimal feet (12.5'), millimetres (150mm), centimetres (35cm) or metres
// (3.5m) in either measure system; a bare number is inches in USA mode and
// millimetres in Metric mode. Blanks are ignored, letters may be capitals.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "2_plan/point.h"
#include "2_plan/units.h"

namespace kavo::plan {

// A length in the plan's measure: inches (USA) or millimetres (Metric).
// Nothing when the text is no length. A sign is allowed.
std::optional<double> readLength(std::string_view text, bool metric);

enum class TypedMoveFault : uint8_t {
  kNone,
  kUnreadable,  // the text is no entry
  kTooShort,    // the move rounds to no pixel at all
  kNotAlong,    // a command that moves only along the axes got a slanting move
  kOutside,     // the point lies outside the drawing area
};

struct TypedMove {
  TypedMoveFault fault = TypedMoveFault::kNone;
  Point to;                // where the cursor goes
  double angle_deg = 0.0;  // the angle typed, or the one carried on: the next length alone goes along it
};

struct TypedMoveLimits {
  int minX = 0, minY = 0, maxX = 639, maxY = 469;  // the cursor's range
  bool alongAxes = false;                          // only moves across or up and down
};

// The move `text` makes from `from`: the length becomes pixels by
// lengthPerPixel, and each coordinate of the new point is rounded to the
// nearest pixel. `lastAngle_deg` is the angle a length alone goes along.
TypedMove resolveTypedMove(std::string_view text, const Units& u, bool metric, Point from,
                           double lastAngle_deg, const TypedMoveLimits& limits);

}  // namespace kavo::plan
