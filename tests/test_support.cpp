// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include <cstdlib>
#include <sstream>

#include "1_platform/safe_write.h"

namespace kavo::test {

bool writePng(const platform::Frame& frame, const std::string& path) {
  // Empty PNG bytes count as a failure, as does any nonzero result from writeWhole.
  const std::string bytes = platform::pngBytes(frame);
  return !bytes.empty() && files::writeWhole(path, bytes.data(), bytes.size(), files::Create::kReplace) == 0;
}

std::string compareWithGolden(const platform::Frame& actual, const std::string& name) {
  const std::string golden = std::string(KAVO_GOLDEN_DIR) + "/" + name + ".png";
  const std::string written = std::string(KAVO_GOLDEN_DIR) + "/" + name + ".actual.png";
  const char* update = std::getenv("KAVO_UPDATE_GOLDEN");
  // Only the exact value "1" turns on update mode. The golden file is then overwritten and the
  // test passes without any comparison.
  if (update && std::string(update) == "1") {
    if (!writePng(actual, golden)) return "cannot write " + golden;
    return {};
  }
  platform::Frame expected;
  // With no readable golden file, the actual image is still written so it can be looked at and
  // taken on as the golden.
  if (!platform::readPng(golden, expected)) {
    writePng(actual, written);
    return "no golden image " + golden + " (actual written to " + written + ")";
  }
  std::ostringstream msg;
  if (expected.width != actual.width || expected.height != actual.height) {
    msg << "size " << actual.width << "x" << actual.height << ", golden " << expected.width << "x"
        << expected.height;
  } else {
    // Pixels are stored row by row. At width 640, index 1285 is reported as (5, 2).
    for (size_t i = 0; i < actual.pixels.size(); ++i)
      if (actual.pixels[i] != expected.pixels[i]) {
        msg << "first difference at (" << i % actual.width << ", " << i / actual.width << "): index "
            << int(actual.pixels[i]) << ", golden " << int(expected.pixels[i]);
        break;
      }
  }
  // On a match, nothing is written.
  if (msg.str().empty()) return {};
  writePng(actual, written);
  return msg.str() + " (actual written to " + written + ")";
}

}  // namespace kavo::test

#include <unistd.h>

#include "session.h"

namespace kavo::test {

int Session::count(int frequency_hz, int length_ms) const {
  int n = 0;
  for (const platform::Tone& t : backend.tones)
    n += t.frequency_hz == frequency_hz && t.length_ms == length_ms;
  return n;
}

InTempDir::InTempDir() : previous_(std::filesystem::current_path()) {
  // mkdtemp replaces the XXXXXX to make a new directory of its own. The previous directory is kept
  // so the destructor can go back to it.
  char pattern[] = "/tmp/kavo-test-XXXXXX";
  path = ::mkdtemp(pattern);
  std::filesystem::current_path(path);
}

InTempDir::~InTempDir() {
  // The directory is left before it is removed, so it is no longer the current directory when
  // remove_all deletes it and everything the test wrote.
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(path);
}

}  // namespace kavo::test
