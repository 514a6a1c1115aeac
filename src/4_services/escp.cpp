// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ESC/P (9-pin) and ESC/P2 (24-pin) streams.
#include <algorithm>

#include "4_services/printer_streams.h"

namespace kavo::print {

namespace {

constexpr char kEsc = 27;

// Each value becomes one byte; callers split larger counts into low and high bytes first.
void put(std::string& out, std::initializer_list<int> bytes) {
  for (int b : bytes) out += static_cast<char>(b);
}

// Bit `k` (0 the top wire) of column x of the wires over `rows`.
// Returns the columns up to the last with any dot.
int wireColumns(const PageBitmap& paper, const int* rows, int wires, std::vector<uint8_t>& cols) {
  // Each column takes one byte per eight wires, with wire 0 in the high bit; 24 wires give three
  // bytes a column. Rows outside the bitmap leave their bits clear, so a band overhanging the
  // bottom prints blank there.
  const int bytesPerColumn = (wires + 7) / 8;
  cols.assign(static_cast<size_t>(paper.width) * bytesPerColumn, 0);
  int used = 0;
  for (int k = 0; k < wires; ++k) {
    if (rows[k] < 0 || rows[k] >= paper.height) continue;
    const uint8_t* src = paper.row(rows[k]);
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (k & 7));
    // Pixel x is bit 7 - x%8 of byte x/8. Zero bytes are skipped, and `used` grows to one past the
    // rightmost dot so trailing blank columns are not sent.
    for (int xb = 0; xb < paper.stride; ++xb) {
      if (!src[xb]) continue;
      for (int j = 0; j < 8; ++j)
        if ((src[xb] << j) & 0x80) {
          const int x = xb * 8 + j;
          cols[static_cast<size_t>(x) * bytesPerColumn + k / 8] |= bit;
          used = std::max(used, x + 1);
        }
    }
  }
  return used;
}

// ESC J feeds at most 255 units at a time.
void feedEscJ(std::string& out, int& pending) {
  // For example, 600 units owed becomes ESC J 255, 255 and 90, leaving 0.
  for (; pending > 0; pending -= std::min(pending, 255)) put(out, {kEsc, 'J', std::min(pending, 255)});
}

}  // namespace

std::string encodeEscP(const PageBitmap& paper) {
  std::string out;
  put(out, {kEsc, '@', kEsc, 'U', 1});
  std::vector<uint8_t> cols;
  int pending = 0;  // feed owed, in 1/216 inch
  for (int top = 0; top < paper.height; top += 16) {
    for (int pass = 0; pass < 2; ++pass) {
      int rows[8];
      // Each 16-row band prints in two 8-wire passes, with the wires two rows apart: pass 0 takes
      // top, top+2 … top+14, and pass 1 takes the rows between.
      for (int k = 0; k < 8; ++k) rows[k] = top + pass + 2 * k;
      const int n = wireColumns(paper, rows, 8, cols);
      if (n > 0) {
        feedEscJ(out, pending);
        // The column count goes as a low and a high byte. A blank pass sends nothing and only adds
        // to the feed owed.
        put(out, {kEsc, '*', 1, n & 255, n >> 8});
        out.append(reinterpret_cast<const char*>(cols.data()), static_cast<size_t>(n));
        out += '\r';
      }
      pending += pass == 0 ? 1 : 23;  // 16 rows at 1/144 inch are 24/216
    }
  }
  // A form feed ejects the page before the final reset.
  put(out, {'\f', kEsc, '@'});
  return out;
}

std::string encodeEscP2(const PageBitmap& paper) {
  std::string out;
  put(out, {kEsc, '@', kEsc, '(', 'G', 1, 0, 1, kEsc, '(', 'U', 1, 0, 20});
  int pending = 0;  // feed owed, in 1/180 inch
  for (int top = 0; top < paper.height; top += 24) {
    int bytes = 0;
    for (int y = top; y < std::min(top + 24, paper.height); ++y) {
      const uint8_t* r = paper.row(y);
      // Finds the widest row of the band in bytes, scanning each row from the right only past the
      // width found so far.
      for (int b = paper.stride; b > bytes; --b)
        if (r[b - 1]) {
          bytes = b;
          break;
        }
    }
    if (bytes > 0) {
      // Pays the owed feed in steps of at most 32767 units.
      for (; pending > 0; pending -= std::min(pending, 32767)) {
        const int n = std::min(pending, 32767);
        put(out, {kEsc, '(', 'v', 2, 0, n & 255, n >> 8});
      }
      // Capped to the bitmap width, since the last byte may be partly padding.
      const int dots = std::min(bytes * 8, paper.width);
      put(out, {kEsc, '.', 1, 20, 20, 24, dots & 255, dots >> 8});
      const std::vector<uint8_t> blank(static_cast<size_t>(bytes), 0);
      // Always 24 rows are sent, with rows past the bottom of the page sent blank, each packed to
      // the same byte width.
      for (int y = top; y < top + 24; ++y)
        packBits(y < paper.height ? paper.row(y) : blank.data(), bytes, out);
      out += '\r';
    }
    // Every band, blank or not, owes 24 units (24/180 inch) of feed before the next one that
    // prints.
    pending += 24;
  }
  put(out, {'\f', kEsc, '@'});
  return out;
}

std::string encodeProprinter(const PageBitmap& paper) {
  std::string out;
  put(out, {kEsc, '[', '\\', 4, 0, 0, 0, 0, 180});
  std::vector<uint8_t> cols;
  int pending = 0;  // feed owed, in 1/180 inch
  for (int top = 0; top < paper.height; top += 24) {
    int rows[24];
    for (int k = 0; k < 24; ++k) rows[k] = top + k;
    const int n = wireColumns(paper, rows, 24, cols);
    if (n > 0) {
      feedEscJ(out, pending);
      // The count covers the byte 11 and three bytes per 24-wire column.
      const int count = 1 + 3 * n;
      put(out, {kEsc, '[', 'g', count & 255, count >> 8, 11});
      out.append(reinterpret_cast<const char*>(cols.data()), static_cast<size_t>(3 * n));
      out += '\r';
    }
    pending += 24;
  }
  // Ends with a form feed only; unlike the ESC/P streams, no reset follows.
  out += '\f';
  return out;
}

}  // namespace kavo::print
