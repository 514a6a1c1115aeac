// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A point of the drawing area, in its pixels.
#pragma once

#include <cstdint>

namespace kavo {

struct Point {
  int16_t x = 0, y = 0;
};

}  // namespace kavo
