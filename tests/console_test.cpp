// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/console.h"

#include <gtest/gtest.h>

#include "1_platform/frame.h"

namespace kavo::console {
namespace {

std::string rowText(const Console& c, int row, int x1, int x2) {
  std::string s;
  for (int x = x1; x <= x2; ++x) s += static_cast<char>(cellAt(c, x, row).ch);
  return s;
}

TEST(Console, WritesWrapAndScrollInsideTheWindow) {
  Console c;
  clrScr(c);
  window(c, 11, 3, 15, 4);  // five columns, two rows
  textColour(c, 14);
  textBackground(c, 1);
  clrScr(c);
  write(c, "abcdefgh");
  EXPECT_EQ(rowText(c, 3, 11, 15), "abcde");
  EXPECT_EQ(rowText(c, 4, 11, 15), "fgh  ");
  EXPECT_EQ(whereX(c), 4);
  writeLn(c, "");
  write(c, "xy");
  EXPECT_EQ(rowText(c, 3, 11, 15), "fgh  ");  // scrolled up one row
  EXPECT_EQ(rowText(c, 4, 11, 15), "xy   ");
  EXPECT_EQ(cellAt(c, 11, 4).attr, 14 + 16 * 1);
  EXPECT_EQ(rowText(c, 2, 11, 15), "     ");  // nothing outside the window moved
  EXPECT_EQ(cellAt(c, 10, 3).attr, 7);
}

TEST(Console, ClearToEndOfLineAndGoto) {
  Console c;
  write(c, "0123456789");
  gotoXY(c, 4, 1);
  clrEol(c);
  EXPECT_EQ(rowText(c, 1, 1, 6), "012   ");
  gotoXY(c, 81, 1);  // outside the window: ignored
  EXPECT_EQ(whereX(c), 4);
}

TEST(Console, BackgroundEightOrMoreSetsTheBlinkBit) {
  Console c;
  textBackground(c, 9);
  textColour(c, 2);
  EXPECT_EQ(c.attr, 0x92);
}

TEST(Console, RendersCellsAndCursorAtFourHundredLines) {
  platform::Display d;
  d.mode = platform::DisplayMode::kText;
  textBackground(d.console, 1);
  textColour(d.console, 15);
  clrScr(d.console);
  write(d.console, "\xDB");  // a full block at (1, 1)
  const platform::Frame f = platform::compose(d);
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 400);
  EXPECT_EQ(f.pixels[3 * 640 + 3], 15);  // inside the block
  EXPECT_EQ(f.pixels[3 * 640 + 12], 1);  // the next cell's background
  // The cursor (scan lines 6 and 7 of 8) sits under the second cell.
  EXPECT_EQ(f.pixels[13 * 640 + 12], 15);
  setCursorShape(d.console, 32, 0);
  EXPECT_EQ(platform::compose(d).pixels[13 * 640 + 12], 1);
}

}  // namespace
}  // namespace kavo::console

namespace kavo::platform {
namespace {

// The window presents only when this key changes.
TEST(DisplayVersion, ChangesWithTheFrameOnly) {
  Display d;
  d.mode = DisplayMode::kGraphics;
  gfx::Graphics g;
  gfx::attach(g, d.screen);
  const uint64_t start = displayVersion(d);
  gfx::getPixel(g, 5, 5);
  gfx::textWidth(g, "abc");
  EXPECT_EQ(displayVersion(d), start);
  gfx::line(g, 0, 0, 10, 10);
  const uint64_t drawn = displayVersion(d);
  EXPECT_NE(drawn, start);
  gfx::setBkColour(g, 3);
  EXPECT_NE(displayVersion(d), drawn);
  const uint64_t graphics = displayVersion(d);
  d.mode = DisplayMode::kText;
  EXPECT_NE(displayVersion(d), graphics);
  const uint64_t text = displayVersion(d);
  gfx::line(g, 0, 0, 10, 10);  // drawing on the hidden graphics screen
  EXPECT_EQ(displayVersion(d), text);
  console::write(d.console, "x");
  EXPECT_NE(displayVersion(d), text);
}

}  // namespace
}  // namespace kavo::platform
