// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/console.h"

#include <algorithm>

namespace kavo::console {

namespace {

// Window bounds are inclusive 1-based screen coordinates, so a window from column 1 to 80 is 80
// wide.
int winWidth(const Console& c) { return c.winX2 - c.winX1 + 1; }
int winHeight(const Console& c) { return c.winY2 - c.winY1 + 1; }

// Moves each window row up one, blanks the bottom row in the current attribute, and leaves cells
// outside the window alone.
void scrollUp(Console& c) {
  for (int row = c.winY1; row < c.winY2; ++row)
    for (int col = c.winX1; col <= c.winX2; ++col) cellAt(c, col, row) = cellAt(c, col, row + 1);
  for (int col = c.winX1; col <= c.winX2; ++col) cellAt(c, col, c.winY2) = {' ', c.attr};
}

void newLine(Console& c) {
  c.curX = 1;
  // Past the bottom row the window scrolls and the cursor stays on the last row.
  if (++c.curY > winHeight(c)) {
    scrollUp(c);
    c.curY = winHeight(c);
  }
}

}  // namespace

// Columns and rows are 1-based screen coordinates, stored row by row; callers must pass positions
// on the screen.
Cell& cellAt(Console& c, int column, int row) { return c.cells[(row - 1) * kColumns + (column - 1)]; }
const Cell& cellAt(const Console& c, int column, int row) {
  return c.cells[(row - 1) * kColumns + (column - 1)];
}

void touch(Console& c) { ++c.version; }

void window(Console& c, int x1, int y1, int x2, int y2) {
  // A window that leaves the screen or is inverted is ignored; a valid one homes the cursor to its
  // top-left corner.
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  c.winX1 = x1, c.winY1 = y1, c.winX2 = x2, c.winY2 = y2;
  c.curX = c.curY = 1;
  ++c.version;
}

void clrScr(Console& c) {
  for (int row = c.winY1; row <= c.winY2; ++row)
    for (int col = c.winX1; col <= c.winX2; ++col) cellAt(c, col, row) = {' ', c.attr};
  c.curX = c.curY = 1;
  ++c.version;
}

void clrEol(Console& c) {
  // Blanks from the cursor to the window's right edge on the cursor's row.
  for (int col = c.winX1 + c.curX - 1; col <= c.winX2; ++col)
    cellAt(c, col, c.winY1 + c.curY - 1) = {' ', c.attr};
  ++c.version;
}

void gotoXY(Console& c, int x, int y) {
  // Coordinates are relative to the window; positions outside it are ignored.
  if (x < 1 || y < 1 || x > winWidth(c) || y > winHeight(c)) return;
  c.curX = x, c.curY = y;
  ++c.version;
}

int whereX(const Console& c) { return c.curX; }
int whereY(const Console& c) { return c.curY; }

// The low four bits hold the text colour, the high four the background; neither call bumps the
// version.
void textColour(Console& c, int colour) { c.attr = static_cast<uint8_t>((c.attr & 0xF0) | (colour & 0x0F)); }
void textBackground(Console& c, int colour) {
  c.attr = static_cast<uint8_t>((c.attr & 0x0F) | ((colour & 0x0F) << 4));
}

void setCursorShape(Console& c, int start, int end) {
  c.cursorStart = start, c.cursorEnd = end;
  ++c.version;
}

// Bit 0x20 of the start line hides the cursor, as does a start line below the end line.
bool cursorVisible(const Console& c) { return (c.cursorStart & 0x20) == 0 && c.cursorStart <= c.cursorEnd; }

void write(Console& c, std::string_view text) {
  for (unsigned char ch : text) {
    switch (ch) {
      case '\r': c.curX = 1; break;
      case '\n':
        newLine(c);
        c.curX = 1;
        break;
      case 7: break;  // the bell is not shown
      // Backspace only moves left, stopping at column 1, and erases nothing.
      case 8: c.curX = std::max(1, c.curX - 1); break;
      default:
        cellAt(c, c.winX1 + c.curX - 1, c.winY1 + c.curY - 1) = {ch, c.attr};
        // Writing into the last column moves to the next line at once, scrolling if needed.
        if (++c.curX > winWidth(c)) newLine(c);
    }
  }
  ++c.version;
}

void writeLn(Console& c, std::string_view text) {
  write(c, text);
  write(c, "\r\n");
}

}  // namespace kavo::console
