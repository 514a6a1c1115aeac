// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Readers for the printer streams the drivers write: each turns a stream
// back into the dots it would print, so a test can compare them with the
// page that was drawn. They know only the commands our drivers send and
// fail on anything else.
#pragma once

#include <string>
#include <string_view>

#include "4_services/page_bitmap.h"

namespace kavo::test {

// Each fills `paper` (of the paper's size in dots) and returns an empty
// string, or says what it could not read.
std::string readEscP(std::string_view stream, print::PageBitmap& paper);
std::string readEscP2(std::string_view stream, print::PageBitmap& paper);
std::string readProprinter(std::string_view stream, print::PageBitmap& paper);
std::string readPcl(std::string_view stream, print::PageBitmap& paper);

}  // namespace kavo::test
