// A printed page kept in the current directory: its PDF and its printer
// stream under one free name, NAME.PDF and NAME.PRN, never over a file that
// is there already.
#pragma once

#include <string>

namespace kavo::print {

struct KeptPage {
  std::string pdfName, streamName;
  int number = 0;  // 0 for the plain name, else the number put in it
  int error = 0;   // errno when neither could be written
};

// The first free name of `stem` (a DOS name of up to eight characters):
// STEM, then STEM1, STEM2 and on, the stem cut so each stays eight long.
KeptPage keepPage(const std::string& stem, const std::string& pdf, const std::string& stream);

}  // namespace kavo::print
