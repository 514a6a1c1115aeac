// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/typed_distance.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace kavo::plan {

namespace {

constexpr double kMmPerInch = 25.4;
// Further than this many pixels is outside whatever the start: it also keeps
// the rounding below within the range of its integers.
constexpr double kFarPx = 1e6;

std::string lowerWithoutBlanks(std::string_view text) {
  std::string s;
  for (const char c : text) {
    if (c == ' ') continue;
    s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return s;
}

bool consume(std::string_view& t, std::string_view prefix) {
  if (!t.starts_with(prefix)) return false;
  t.remove_prefix(prefix.size());
  return true;
}

// A sign, if any: -1 or +1.
double sign(std::string_view& t) {
  if (consume(t, "-")) return -1.0;
  consume(t, "+");
  return 1.0;
}

// An unsigned decimal number at the start of `t`: digits with at most one
// point, and at least one digit. No exponent: "1e3" is no length.
std::optional<double> number(std::string_view& t) {
  size_t n = 0;
  bool point = false, digit = false;
  for (; n < t.size(); ++n) {
    if (t[n] >= '0' && t[n] <= '9')
      digit = true;
    else if (t[n] == '.' && !point)
      point = true;
    else
      break;
  }
  if (!digit) return std::nullopt;
  double v = 0;
  if (std::from_chars(t.data(), t.data() + n, v).ec != std::errc{}) return std::nullopt;
  t.remove_prefix(n);
  return v;
}

bool inchMark(std::string_view& t) { return consume(t, "\"") || consume(t, "''"); }

// A length without its sign, in the plan's measure.
std::optional<double> unsignedLength(std::string_view t, bool metric) {
  const auto fromInches = [&](double in) { return metric ? in * kMmPerInch : in; };
  const auto fromMm = [&](double mm) { return metric ? mm : mm / kMmPerInch; };
  const std::optional<double> v = number(t);
  if (!v) return std::nullopt;
  if (t.empty()) return metric ? fromMm(*v) : fromInches(*v);  // a bare number
  if (inchMark(t)) return t.empty() ? std::optional(fromInches(*v)) : std::nullopt;
  if (consume(t, "'")) {
    double inches = 12 * *v;
    if (!t.empty()) {
      const std::optional<double> more = number(t);
      if (!more) return std::nullopt;
      inches += *more;
      inchMark(t);
    }
    return t.empty() ? std::optional(fromInches(inches)) : std::nullopt;
  }
  if (t == "mm") return fromMm(*v);
  if (t == "cm") return fromMm(10 * *v);
  if (t == "m") return fromMm(1000 * *v);
  return std::nullopt;
}

std::optional<double> signedLength(std::string_view t, bool metric) {
  const double s = sign(t);
  const std::optional<double> v = unsignedLength(t, metric);
  return v ? std::optional(s * *v) : std::nullopt;
}

std::optional<double> angle(std::string_view t) {
  const double s = sign(t);
  const std::optional<double> v = number(t);
  if (!v || !t.empty()) return std::nullopt;
  return s * *v;
}

double normalised(double deg) {
  const double a = std::fmod(deg, 360.0);
  return a < 0 ? a + 360.0 : a;
}

}  // namespace

std::optional<double> readLength(std::string_view text, bool metric) {
  return signedLength(lowerWithoutBlanks(text), metric);
}

TypedMove resolveTypedMove(std::string_view text, const Units& u, bool metric, Point from,
                           double lastAngle_deg, const TypedMoveLimits& limits) {
  const std::string s = lowerWithoutBlanks(text);
  const std::string_view all = s;
  const size_t lt = all.find('<'), comma = all.find(',');
  TypedMove move;
  move.angle_deg = lastAngle_deg;
  double across = 0, up = 0;  // in the plan's measure
  const auto unreadable = [&] {
    move.fault = TypedMoveFault::kUnreadable;
    return move;
  };
  if (lt != all.npos && comma != all.npos) return unreadable();
  if (comma != all.npos) {
    const std::optional<double> x = signedLength(all.substr(0, comma), metric);
    const std::optional<double> y = signedLength(all.substr(comma + 1), metric);
    if (!x || !y) return unreadable();
    across = *x, up = *y;
  } else {
    const std::optional<double> length = signedLength(all.substr(0, lt), metric);
    if (!length) return unreadable();
    if (lt != all.npos) {
      const std::optional<double> a = angle(all.substr(lt + 1));
      if (!a) return unreadable();
      move.angle_deg = normalised(*a);
    }
    const double rad = move.angle_deg * std::numbers::pi / 180.0;
    across = *length * std::cos(rad), up = *length * std::sin(rad);
  }

  const double per = static_cast<double>(lengthPerPixel(u, metric));
  const double dx = across / per, dy = -up / per;  // screen y runs down
  if (std::fabs(dx) > kFarPx || std::fabs(dy) > kFarPx) {
    move.fault = TypedMoveFault::kOutside;
    return move;
  }
  // Halves away from zero, also where cos and sin miss a half by a last bit
  // (5" at 120 degrees is -2.4999999999999996 pixels across).
  const auto nearest = [](double v) { return std::lround(v + std::copysign(1e-9, v)); };
  const long rx = nearest(dx), ry = nearest(dy);
  const long x = from.x + rx, y = from.y + ry;
  if (rx == 0 && ry == 0)
    move.fault = TypedMoveFault::kTooShort;
  else if (limits.alongAxes && rx != 0 && ry != 0)
    move.fault = TypedMoveFault::kNotAlong;
  else if (x < limits.minX || y < limits.minY || x > limits.maxX || y > limits.maxY)
    move.fault = TypedMoveFault::kOutside;
  else
    move.to = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  return move;
}

}  // namespace kavo::plan
