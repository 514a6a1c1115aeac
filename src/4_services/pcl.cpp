// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PCL raster streams for the LaserJet and DeskJet drivers.
#include <string>

#include "4_services/printer_streams.h"

namespace kavo::print {

namespace {

constexpr char kEsc = 27;

// Writes Esc, the group, the value in decimal and the end letter, so ("&l", 2, 'A') gives Esc
// &l2A.
void command(std::string& out, const char* group, int value, char end) {
  out += kEsc;
  out += group;
  out += std::to_string(value);
  out += end;
}

}  // namespace

std::string encodePcl(const PageBitmap& paper, int dpi, bool packed) {
  std::string out;
  // A reset, then page setup, the resolution from dpi, the raster width in dots and the raster
  // start; with packed, the *b M command for packed rows.
  out += kEsc;
  out += 'E';
  command(out, "&l", 0, 'O');
  command(out, "&l", 2, 'A');
  command(out, "*t", dpi, 'R');
  command(out, "*p", 0, 'X');
  command(out, "*p", 0, 'Y');
  command(out, "*r", paper.width, 'S');
  command(out, "*r", 1, 'A');
  if (packed) command(out, "*b", 2, 'M');
  // Blank rows at the bottom are never sent; a blank page gives lastRow -1 and only the header and
  // ending.
  int lastRow = paper.height - 1;
  // Counts the bytes of a row up to its last inked byte; the zero bytes after it are dropped.
  auto used = [&](int y) {
    const uint8_t* r = paper.row(y);
    int n = paper.stride;
    while (n > 0 && r[n - 1] == 0) --n;
    return n;
  };
  while (lastRow >= 0 && used(lastRow) == 0) --lastRow;
  int blankRows = 0;
  std::string row;
  for (int y = 0; y <= lastRow; ++y) {
    const int n = used(y);
    // When packed, blank rows are counted and sent as one *b Y skip before the next inked row;
    // unpacked, a blank row goes out as *b0W.
    if (n == 0 && packed) {
      ++blankRows;
      continue;
    }
    if (blankRows > 0) command(out, "*b", blankRows, 'Y'), blankRows = 0;
    row.clear();
    if (packed)
      packBits(paper.row(y), n, row);
    else
      row.assign(reinterpret_cast<const char*>(paper.row(y)), static_cast<size_t>(n));
    command(out, "*b", static_cast<int>(row.size()), 'W');
    out += row;
  }
  // Ends the raster, feeds the page out and resets the printer.
  out += kEsc;
  out += "*rB";
  out += '\f';
  out += kEsc;
  out += 'E';
  return out;
}

}  // namespace kavo::print
