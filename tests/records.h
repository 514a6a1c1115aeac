// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing element records byte for byte, as a plan file would hold them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "2_plan/element.h"

namespace kavo::test {

// Builds an element with makeElement and then stores the text with setText. Text defaults to empty
// and style to 0.
inline plan::PlanElement record(uint8_t kind, int x1, int y1, int x2, int y2, std::string_view text = {},
                                uint16_t style = 0) {
  plan::PlanElement e = plan::makeElement(kind, x1, y1, x2, y2, style);
  plan::setText(e, text);
  return e;
}

inline testing::AssertionResult sameRecord(const plan::PlanElement& actual,
                                           const plan::PlanElement& expected) {
  // All sizeof bytes are compared, including the text storage, so any byte that differs fails the
  // check. On failure, the kind, both corners, the text and the style of each record are printed
  // side by side.
  if (std::memcmp(&actual, &expected, sizeof actual) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "kind " << int{actual.kind} << " (" << actual.x1 << ", " << actual.y1
                                     << ")-(" << actual.x2 << ", " << actual.y2 << ") \""
                                     << plan::textOf(actual) << "\" style " << actual.style
                                     << ", expected kind " << int{expected.kind} << " (" << expected.x1
                                     << ", " << expected.y1 << ")-(" << expected.x2 << ", " << expected.y2
                                     << ") \"" << plan::textOf(expected) << "\" style " << expected.style;
}

}  // namespace kavo::test
