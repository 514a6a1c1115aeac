// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pop-up windows on the 80 x 25 text screen, kept as a stack: a window saves
// the cells it covers, with the cursor and attribute of the window under it,
// and gives them back exactly when it closes. Entry 0 is the base (the whole
// screen); at most nine windows are open at once.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "1_platform/console.h"

namespace kavo {
struct Context;
}

namespace kavo::ui {

struct TextWindow {
  std::vector<console::Cell> saved;  // the covered rectangle, row by row
  bool inUse = false;
  int cursorX = 1, cursorY = 1;  // this window's cursor when the next one opened over it
  int x1 = 1, y1 = 1, x2 = console::kColumns, y2 = console::kRows;  // frame included
  uint8_t attr = 7;  // this window's attribute when the next one opened over it
};

constexpr int kMaxWindows = 9;

struct WindowStack {
  std::array<TextWindow, kMaxWindows + 1> entries;
};

// A set of key bytes, as the prompts and menus test them.
using KeySet = std::bitset<256>;
KeySet keySet(std::initializer_list<int> keys);

void initWindowStack(Context& ctx);
// A framed window in `fg` on `bg` with the title centred in its top frame;
// its cleared interior becomes the active text window. A tenth window ends
// the program at once.
void openWindow(Context& ctx, int x1, int y1, int x2, int y2, int fg, int bg, std::string_view title);
void closeWindow(Context& ctx);  // nothing when only the base is open
void closeAllWindows(Context& ctx);
void drawDoubleFrame(console::Console& c, int x1, int y1, int x2, int y2);

// Shows `text` in a one-line window at (x, y) in the help colours and returns
// the first key, upper-cased, that is in `allowed`; other keys are ignored.
uint8_t promptKey(Context& ctx, std::string_view text, const KeySet& allowed, int x, int y);
// The shaded pattern behind the menus.
void paintBackdrop(Context& ctx);
// `s` repeated n times, at most 80 characters.
std::string repeatString(std::string_view s, int n);

}  // namespace kavo::ui
