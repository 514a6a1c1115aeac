/*
 * Reads and writes an element's length-prefixed text field and parses it as a number. The length
 * byte is clamped to kTextCapacity, so a damaged length never reads past the field.
 */
#include "plan/element.h"

#include <algorithm>
#include <cstdlib>

namespace kavo::plan {

std::string textOf(const PlanElement& e) {
  return std::string(e.text, std::min<size_t>(e.textLength, kTextCapacity));
}

void setText(PlanElement& e, std::string_view text) {
  const size_t n = std::min<size_t>(text.size(), kTextCapacity);
  // Longer text is cut to kTextCapacity; the field's bytes after n keep what they held.
  std::copy_n(text.data(), n, e.text);
  e.textLength = static_cast<uint8_t>(n);
}

int textAsInt(const PlanElement& e) {
  const std::string s = textOf(e);
  // strtol stops at the first non-digit, so "12ft" gives 12 and text with no leading number gives
  // 0.
  return static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
}

double textAsReal(const PlanElement& e) {
  const std::string s = textOf(e);
  return std::strtod(s.c_str(), nullptr);
}

}  // namespace kavo::plan
