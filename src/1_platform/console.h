// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 80 x 25 text console: cells of a code page 437 character and an
// attribute (foreground + 16 x background), an active window, a cursor.
// Coordinates are 1-based (column, row); cursor positions are relative to
// the active window, cell access is absolute.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kavo::console {

constexpr int kColumns = 80;
constexpr int kRows = 25;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

struct Console {
  std::array<Cell, kColumns * kRows> cells{};
  int winX1 = 1, winY1 = 1, winX2 = kColumns, winY2 = kRows;
  int curX = 1, curY = 1;
  uint8_t attr = 7;
  int cursorStart = 6, cursorEnd = 7;  // scan lines of an 8-line cell; start 32 hides it
  uint64_t version = 0;                // bumped by every change
};

Cell& cellAt(Console& c, int column, int row);
const Cell& cellAt(const Console& c, int column, int row);
void touch(Console& c);  // after changing cells directly

void window(Console& c, int x1, int y1, int x2, int y2);  // ignored when out of range
void clrScr(Console& c);                                  // clears the window, cursor to (1, 1)
void clrEol(Console& c);
void gotoXY(Console& c, int x, int y);
int whereX(const Console& c);
int whereY(const Console& c);
void textColour(Console& c, int colour);
void textBackground(Console& c, int colour);
void setCursorShape(Console& c, int start, int end);
bool cursorVisible(const Console& c);

// Writes at the cursor in the current attribute; wraps at the window's right
// edge and scrolls the window at its bottom. CR and LF move the cursor.
void write(Console& c, std::string_view text);
void writeLn(Console& c, std::string_view text);

}  // namespace kavo::console
