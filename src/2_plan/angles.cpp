// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/angles.h"

#include <cmath>

namespace kavo::plan {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951;

}  // namespace

// The arc tangent is taken of the smaller over the larger component, so the
// quotient never grows large.
double arcTan2(double y, double x) {
  if (y == 0) return x >= 0 ? 0 : kPi;
  if (x == 0) return y > 0 ? kPi / 2 : -kPi / 2;
  if (std::fabs(x) > std::fabs(y)) {
    const double a = std::atan(y / x);
    if (x > 0) return a;
    return y > 0 ? a + kPi : a - kPi;
  }
  const double a = kPi / 2 - std::atan(x / y);
  return y < 0 ? a - kPi : a;
}

double degreesOf(double radians) {
  const double d = radians * kDegreesPerRadian;
  return d < 0 ? d + 360 : d;
}

}  // namespace kavo::plan
