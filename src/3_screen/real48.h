// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 6-byte real of the settings file: byte 0 the exponent e (0 means the
// value 0), otherwise (-1)^s x 2^(e - 129) x (1 + m / 2^39), s being the top
// bit of byte 5 and m the other 39 bits of bytes 1 to 5, little-endian.
#pragma once

#include <array>
#include <cstdint>

namespace kavo::ui {

using Real48 = std::array<uint8_t, 6>;

double fromReal48(const Real48& r);
// The nearest 6-byte real; 0 for values too small, the largest for too large.
Real48 toReal48(double v);

}  // namespace kavo::ui
