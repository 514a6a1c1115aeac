// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A printed page kept in the current directory: its PDF and its printer
// stream under one free name, NAME.PDF and NAME.PRN, never over a file that
// is there already. Both are written whole before either gets its name, and
// the stream gets its name first: whatever ends the process, a page is kept
// whole, or as a stream without its PDF, or not at all.
#pragma once

#include <string>

#include "1_platform/safe_write.h"

namespace kavo::print {

struct KeptPage {
  std::string pdfName, streamName;
  int number = 0;  // 0 for the plain name, else the number put in it
  int error = 0;   // errno when the page was not kept; ENODATA for an empty page
};

// The first free name of `stem` (a DOS name of up to eight characters):
// STEM, then STEM1, STEM2 and on, the stem cut so each stays eight long.
KeptPage keepPage(const std::string& stem, const std::string& pdf, const std::string& stream,
                  const files::FileCalls& calls = files::systemFileCalls());

}  // namespace kavo::print
