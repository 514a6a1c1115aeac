/*
 * Writes a page's PDF and printer stream under the first name built from the stem where neither
 * file exists, creating each only if new. A name taken in the meantime moves the search on to the
 * next number, and any other error ends it.
 */
#include "print/page_files.h"

#include <cerrno>
#include <cstdio>

#include "files/file_selection.h"
#include "files/safe_write.h"

namespace kavo::print {

namespace {

constexpr int kMostNumbers = 9999;

std::string nameWith(const std::string& stem, int n) {
  if (n == 0) return stem.substr(0, 8);
  const std::string digits = std::to_string(n);
  // The stem is cut to leave room for the digits: stem PLANROOM with n = 12 gives PLANRO12, and
  // with n = 9999 gives PLAN9999.
  return stem.substr(0, 8 - digits.size()) + digits;
}

}  // namespace

KeptPage keepPage(const std::string& stem, const std::string& pdf, const std::string& stream) {
  KeptPage kept;
  for (int n = 0; n <= kMostNumbers; ++n) {
    const std::string name = nameWith(stem, n);
    const std::string pdfName = name + ".PDF", streamName = name + ".PRN";
    if (files::fileExists(pdfName) || files::fileExists(streamName)) continue;
    int e = files::writeWhole(pdfName, pdf.data(), pdf.size(), files::Create::kNewOnly);
    if (e == EEXIST) continue;
    if (e == 0) {
      e = files::writeWhole(streamName, stream.data(), stream.size(), files::Create::kNewOnly);
      // A PDF whose stream could not follow is removed, whether the search then goes on or fails.
      if (e != 0) std::remove(pdfName.c_str());
      if (e == EEXIST) continue;
    }
    if (e != 0) {
      kept.error = e;
      return kept;
    }
    kept.pdfName = pdfName, kept.streamName = streamName, kept.number = n;
    return kept;
  }
  kept.error = EEXIST;
  return kept;
}

}  // namespace kavo::print
