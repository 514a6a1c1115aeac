// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/real48.h"

#include <cmath>

namespace kavo::ui {

namespace {

constexpr double kMantissaScale = 549755813888.0;  // 2^39
constexpr uint64_t kMantissaMask = (uint64_t{1} << 39) - 1;

}  // namespace

double fromReal48(const Real48& r) {
  if (r[0] == 0) return 0.0;
  uint64_t m = 0;
  for (int i = 5; i >= 1; --i) m = (m << 8) | r[i];
  const bool negative = (m >> 39) & 1;
  m &= kMantissaMask;
  const double v = std::ldexp(1.0 + static_cast<double>(m) / kMantissaScale, r[0] - 129);
  return negative ? -v : v;
}

Real48 toReal48(double v) {
  Real48 r{};
  if (v == 0.0 || !std::isfinite(v)) return r;
  const bool negative = v < 0;
  int exp2 = 0;
  const double f = std::frexp(std::fabs(v), &exp2);  // f in [0.5, 1): v = 2f x 2^(exp2 - 1)
  uint64_t m = static_cast<uint64_t>(std::llround((2 * f - 1.0) * kMantissaScale));
  int e = exp2 - 1 + 129;
  if (m > kMantissaMask) m = 0, ++e;  // rounded up to the next power of two
  if (e < 1) return r;
  if (e > 255) e = 255, m = kMantissaMask;
  r[0] = static_cast<uint8_t>(e);
  if (negative) m |= uint64_t{1} << 39;
  for (int i = 1; i <= 5; ++i, m >>= 8) r[i] = static_cast<uint8_t>(m & 0xFF);
  return r;
}

}  // namespace kavo::ui
