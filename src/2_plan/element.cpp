// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/element.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace kavo::plan {

// Each coordinate is held to the 16-bit range instead of wrapping, so x1 = 40000 is stored as
// 32767; the text starts empty with length 0.
PlanElement makeElement(uint8_t kind, int x1, int y1, int x2, int y2, uint16_t style) {
  PlanElement e;
  e.kind = kind;
  e.x1 = saturated16(x1), e.y1 = saturated16(y1);
  e.x2 = saturated16(x2), e.y2 = saturated16(y2);
  e.style = style;
  return e;
}

std::string textOf(const PlanElement& e) {
  // A length byte above 71 is read as 71, so the string never reads past the end of the text
  // array.
  return std::string(e.text, std::min<size_t>(e.textLength, kTextCapacity));
}

void setText(PlanElement& e, std::string_view text) {
  // Characters beyond 71 are dropped; bytes after the n copied keep what they held, since
  // textLength alone marks where the text ends.
  const size_t n = std::min<size_t>(text.size(), kTextCapacity);
  std::copy_n(text.data(), n, e.text);
  e.textLength = static_cast<uint8_t>(n);
}

int textAsInt(const PlanElement& e) {
  const std::string s = textOf(e);
  // strtol gives a long, which is clamped like a coordinate: "99999" becomes 32767 and "-40000"
  // becomes -32768.
  return saturated16(std::strtol(s.c_str(), nullptr, 10));
}

int16_t saturated16(long long v) {
  return static_cast<int16_t>(
      std::clamp<long long>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace kavo::plan
