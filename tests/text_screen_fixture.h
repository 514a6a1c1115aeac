// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text screen of a fresh program, with keys from a script, for the
// windows, prompts and menus.
#pragma once

#include <string>
#include <string_view>

#include "1_platform/backend_headless.h"
#include "3_screen/context.h"
#include "3_screen/windows.h"

namespace kavo::test {

struct TextScreen {
  explicit TextScreen(std::string_view keys = "") : backend(keys), platform(backend), ctx(platform) {
    ui::initWindowStack(ctx);
  }
  console::Console& console() { return platform.display.console; }
  // The characters of a row from column x1 to x2.
  std::string row(int y, int x1 = 1, int x2 = console::kColumns) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += static_cast<char>(console::cellAt(platform.display.console, x, y).ch);
    return s;
  }
  uint8_t attr(int x, int y) const { return console::cellAt(platform.display.console, x, y).attr; }
  int beeps() const {
    int n = 0;
    for (const platform::Tone& t : backend.tones) n += t.frequency_hz == 100 && t.length_ms == 60;
    return n;
  }

  platform::HeadlessBackend backend;
  platform::Platform platform;
  Context ctx;
};

}  // namespace kavo::test
