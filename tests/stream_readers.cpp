// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stream_readers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace kavo::test {

namespace {

// The byte that starts every printer command read below.
constexpr uint8_t kEsc = 27;

// Bytes from the front of a stream; reading past its end gives `ok` false.
struct Cursor {
  // The stream is only viewed, not owned. Once `ok` turns false nothing sets it back, so a single
  // check after a command catches any overrun within it.
  std::string_view s;
  size_t at = 0;
  bool ok = true;
  bool done() const { return at >= s.size(); }
  int byte() {
    // Past the end, this gives 0 and clears `ok`. Callers keep going with the zero and check `ok`
    // afterwards.
    if (at >= s.size()) return ok = false, 0;
    return static_cast<uint8_t>(s[at++]);
  }
  int word() {
    // Little-endian: bytes 0x40 then 0x01 give 320. The low byte is read in a statement of its own
    // because the order in which the operands of | are evaluated is unspecified.
    const int lo = byte();
    return lo | byte() << 8;
  }
  std::string_view take(size_t n) {
    // On a short stream, `at` stays where it is and the view is empty. `expect` then compares
    // unequal, because the bytes it wants are never empty.
    if (at + n > s.size()) return ok = false, std::string_view();
    std::string_view r = s.substr(at, n);
    at += n;
    return r;
  }
  bool expect(std::string_view bytes) { return take(bytes.size()) == bytes; }
};

void plot(print::PageBitmap& p, int x, int y) {
  // Dots off the paper are dropped, so a stream that draws past an edge is not counted as a
  // failure.
  if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.set(x, y);
}

std::string where(const Cursor& c, const char* what) {
  // `at` is already past the byte that was not understood, so the position given is one after it.
  return std::string(what) + " at byte " + std::to_string(c.at);
}

// PackBits, as ESC/P2 and PCL mode 2 pack a row; appends `n` bytes at most.
bool unpack(Cursor& c, size_t n, std::string& out) {
  // A count below 128 means count + 1 literal bytes follow; above 128, the next byte is repeated
  // 257 − count times (0xFE gives 3 copies); 128 adds nothing. A run that goes past `n` makes the
  // size check at the end fail.
  while (out.size() < n) {
    const int count = c.byte();
    if (!c.ok) return false;
    if (count < 128) {
      out += c.take(static_cast<size_t>(count) + 1);
    } else if (count > 128) {
      out.append(static_cast<size_t>(257 - count), static_cast<char>(c.byte()));
    }
    if (!c.ok) return false;
  }
  return out.size() == n;
}

// A whole packed row: every run up to the end of `c`.
bool unpackAll(Cursor& c, std::string& out) {
  // Runs until the cursor ends, which the caller has cut to the row's length. `ok` is looked at
  // only once, at the end.
  while (!c.done()) {
    const int count = c.byte();
    if (count < 128)
      out += c.take(static_cast<size_t>(count) + 1);
    else if (count > 128)
      out.append(static_cast<size_t>(257 - count), static_cast<char>(c.byte()));
  }
  return c.ok;
}

void rowOfBytes(print::PageBitmap& p, int y, std::string_view bytes) {
  // The most significant bit comes first: bit 7 of byte b is dot 8b, so byte 1 holding 0x80 sets
  // dot 8.
  for (size_t b = 0; b < bytes.size(); ++b)
    for (int k = 0; k < 8; ++k)
      if ((static_cast<uint8_t>(bytes[b]) << k) & 0x80) plot(p, static_cast<int>(b * 8) + k, y);
}

}  // namespace

// The head keeps its height in 1/216 inch. ESC @ is ignored, ESC U skips its argument and ESC J
// moves the head down. ESC * must be mode 1; it is followed by a word count of one-byte columns,
// each column one dot to the right of the last.
std::string readEscP(std::string_view stream, print::PageBitmap& paper) {
  Cursor c{stream};
  int y216 = 0, x = 0;  // the head: 1/216 inch down, dots across
  while (!c.done()) {
    const int b = c.byte();
    if (b == '\r') {
      x = 0;
    } else if (b == '\f') {
      break;
    } else if (b == kEsc) {
      const int cmd = c.byte();
      if (cmd == '@') {
      } else if (cmd == 'U') {
        c.byte();
      } else if (cmd == 'J') {
        y216 += c.byte();
      } else if (cmd == '*') {
        if (c.byte() != 1) return where(c, "not a 120-dpi image");
        const int n = c.word();
        for (int i = 0; i < n; ++i, ++x) {
          const int column = c.byte();
          // Wire k prints 3k/216 inch below the head; rows are 1.5/216 apart.
          for (int k = 0; k < 8; ++k)
            if ((column << k) & 0x80) plot(paper, x, static_cast<int>(std::lround((y216 + 3 * k) / 1.5)));
        }
      } else {
        return where(c, "unknown command");
      }
    } else {
      return where(c, "unexpected byte");
    }
    // Checked after every command, so a command cut off part way reports the short stream even
    // though some of its dots were already plotted.
    if (!c.ok) return "stream cut short";
  }
  return {};
}

std::string readEscP2(std::string_view stream, print::PageBitmap& paper) {
  Cursor c{stream};
  int y = 0;
  while (!c.done()) {
    const int b = c.byte();
    if (b == '\r') continue;
    if (b == '\f') break;
    if (b != kEsc) return where(c, "unexpected byte");
    const int cmd = c.byte();
    if (cmd == '@') continue;
    // ESC ( takes a letter, a little-endian length and that many argument bytes. G and U are
    // accepted, U only with its single expected byte, and v with two bytes moves down by their
    // value in rows.
    if (cmd == '(') {
      const int which = c.byte();
      const int length = c.word();
      const std::string_view args = c.take(static_cast<size_t>(length));
      if (which == 'G' || which == 'U') {
        if (which == 'U' && args != std::string_view("\x14", 1)) return where(c, "a unit other than 1/180");
      } else if (which == 'v' && length == 2) {
        y += static_cast<uint8_t>(args[0]) | static_cast<uint8_t>(args[1]) << 8;
      } else {
        return where(c, "unknown ( command");
      }
    } else if (cmd == '.') {
      if (!c.expect(std::string_view("\x01\x14\x14\x18", 4)))
        return where(c, "not packed 24-row 180-dpi raster");
      const int dots = c.word();
      // Each band is 24 packed rows of (dots + 7) / 8 bytes each: 1440 dots give 180 bytes, and 10
      // dots give 2.
      for (int r = 0; r < 24; ++r) {
        std::string row;
        if (!unpack(c, static_cast<size_t>((dots + 7) / 8), row)) return where(c, "bad packed row");
        rowOfBytes(paper, y + r, row);
      }
    } else {
      return where(c, "unknown command");
    }
    if (!c.ok) return "stream cut short";
  }
  return {};
}

std::string readProprinter(std::string_view stream, print::PageBitmap& paper) {
  Cursor c{stream};
  int y = 0, x = 0;
  while (!c.done()) {
    const int b = c.byte();
    if (b == '\r') {
      x = 0;
      continue;
    }
    if (b == '\f') break;
    if (b != kEsc) return where(c, "unexpected byte");
    const int cmd = c.byte();
    if (cmd == 'J') {
      y += c.byte();
    } else if (cmd == '[') {
      const int which = c.byte();
      if (which == '\\') {
        if (!c.expect(std::string_view("\x04\x00\x00\x00\x00\xb4", 6)))
          return where(c, "not 1/180-inch units");
      } else if (which == 'g') {
        const int count = c.word();
        if (c.byte() != 11 || (count - 1) % 3 != 0) return where(c, "not 24-wire 180-dpi graphics");
        for (int i = 0; i < (count - 1) / 3; ++i, ++x)
          for (int byte = 0; byte < 3; ++byte) {
            const int bits = c.byte();
            for (int k = 0; k < 8; ++k)
              if ((bits << k) & 0x80) plot(paper, x, y + byte * 8 + k);
          }
      } else {
        return where(c, "unknown [ command");
      }
    } else {
      return where(c, "unknown command");
    }
    if (!c.ok) return "stream cut short";
  }
  return {};
}

std::string readPcl(std::string_view stream, print::PageBitmap& paper) {
  Cursor c{stream};
  int y = 0, mode = 0;
  bool raster = false;
  while (!c.done()) {
    const int b = c.byte();
    if (b == '\f') continue;
    if (b != kEsc) return where(c, "unexpected byte");
    const int group = c.byte();
    if (group == 'E') continue;
    const int kind = c.byte();
    std::string number;
    // A command is ESC, a group, a kind, an optional signed number and a final byte; ESC * b 12 W
    // becomes "*bW" with value 12. With no digits, atoi gives 0.
    while (!c.done() && (std::isdigit(static_cast<unsigned char>(c.s[c.at])) || c.s[c.at] == '-'))
      number += c.s[c.at++];
    const int value = std::atoi(number.c_str());
    const int end = c.byte();
    const std::string cmd = {static_cast<char>(group), static_cast<char>(kind), static_cast<char>(end)};
    if (cmd == "*rA") {
      raster = true;
    } else if (cmd == "*rB") {
      raster = false;
    } else if (cmd == "*bM") {
      mode = value;
    } else if (cmd == "*bY") {
      y += value;
    } else if (cmd == "*bW") {
      // Rows are read only between *rA and *rB. Mode 0 takes the bytes as they are; any other mode
      // is unpacked as PackBits. Each row moves down one, and *bY skips rows.
      if (!raster) return where(c, "a row outside raster graphics");
      std::string row;
      if (mode == 0) {
        row = c.take(static_cast<size_t>(value));
      } else {
        Cursor packed{c.take(static_cast<size_t>(value))};
        if (!unpackAll(packed, row)) return where(c, "bad packed row");
      }
      rowOfBytes(paper, y++, row);
    } else if (cmd == "&lO" || cmd == "&lA" || cmd == "*tR" || cmd == "*pX" || cmd == "*pY" || cmd == "*rS") {
    } else {
      return where(c, "unknown command");
    }
    if (!c.ok) return "stream cut short";
  }
  return {};
}

}  // namespace kavo::test
