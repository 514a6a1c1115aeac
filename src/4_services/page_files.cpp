// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/page_files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "4_services/file_selection.h"

namespace kavo::print {

namespace {

constexpr int kMostNumbers = 9999;

std::string nameWith(const std::string& stem, int n) {
  if (n == 0) return stem.substr(0, 8);
  const std::string digits = std::to_string(n);
  return stem.substr(0, 8 - digits.size()) + digits;
}

// Gives the two written files the first free pair of names; the printer
// stream is named first, so a page is never a PDF without its stream.
void nameBoth(const std::string& stem, files::PendingFile& pdf, files::PendingFile& stream,
              const files::FileCalls& calls, KeptPage& kept) {
  kept.error = EEXIST;
  for (int n = 0; n <= kMostNumbers && kept.error == EEXIST; ++n) {
    const std::string name = nameWith(stem, n);
    const std::string pdfName = name + ".PDF", streamName = name + ".PRN";
    if (files::fileExists(pdfName) || files::fileExists(streamName)) continue;  // in another case
    kept.error = files::nameFile(stream, streamName.c_str(), calls);
    if (kept.error) continue;
    kept.error = files::nameFile(pdf, pdfName.c_str(), calls);
    if (kept.error) {
      std::remove(streamName.c_str());
      stream.name[0] = '\0';
      continue;
    }
    kept.pdfName = pdfName, kept.streamName = streamName, kept.number = n;
  }
}

}  // namespace

KeptPage keepPage(const std::string& stem, const std::string& pdf, const std::string& stream,
                  const files::FileCalls& calls) {
  KeptPage kept;
  // An empty page was not made: it is no file to keep.
  if (pdf.empty() || stream.empty()) {
    kept.error = ENODATA;
    return kept;
  }
  // Both are written whole before either has a name.
  const auto pdfFile = std::make_unique<files::PendingFile>(),
             streamFile = std::make_unique<files::PendingFile>();
  kept.error = files::prepareFile("", stream.data(), stream.size(), 0666, *streamFile, calls);
  if (kept.error) return kept;
  kept.error = files::prepareFile("", pdf.data(), pdf.size(), 0666, *pdfFile, calls);
  if (kept.error) {
    files::finishFile(*streamFile, calls);
    return kept;
  }
  nameBoth(stem, *pdfFile, *streamFile, calls, kept);
  const int pdfFinished = files::finishFile(*pdfFile, calls);
  const int streamFinished = files::finishFile(*streamFile, calls);
  if (!kept.error && (pdfFinished || streamFinished)) {
    kept.error = pdfFinished ? pdfFinished : streamFinished;
    std::remove(kept.pdfName.c_str());
    std::remove(kept.streamName.c_str());
  }
  if (kept.error) kept.pdfName.clear(), kept.streamName.clear(), kept.number = 0;
  return kept;
}

}  // namespace kavo::print
