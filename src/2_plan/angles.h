// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Angles of vectors, as the arcs and the status bar's line angle use them.
#pragma once

namespace kavo::plan {

// The angle of (x, y) in radians, -pi to pi: the axes give exactly 0, pi/2,
// pi and -pi/2, and (0, 0) gives 0.
double arcTan2(double y, double x);
// Radians to degrees in [0, 360).
double degreesOf(double radians);

}  // namespace kavo::plan
