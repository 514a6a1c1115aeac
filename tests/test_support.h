// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests: golden-image comparison.
#pragma once

#include <string>

#include "1_platform/frame.h"

namespace kavo::test {

// Compares `actual` with tests/golden/<name>.png index by index. On a
// mismatch it writes the actual image beside the golden one as
// <name>.actual.png and returns a message naming the first differing pixel.
// With KAVO_UPDATE_GOLDEN=1 in the environment it rewrites the golden image.
std::string compareWithGolden(const platform::Frame& actual, const std::string& name);
// Writes `frame` as a PNG file; false when it cannot.
bool writePng(const platform::Frame& frame, const std::string& path);

}  // namespace kavo::test
