// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/windows.h"

#include <algorithm>

#include "3_screen/context.h"
#include "3_screen/keys.h"

namespace kavo::ui {

namespace {

constexpr uint8_t kFrameTopLeft = 201, kFrameTopRight = 187, kFrameBottomLeft = 200, kFrameBottomRight = 188;
constexpr uint8_t kFrameHorizontal = 205, kFrameVertical = 186;
constexpr uint8_t kBackdrop = 176, kBackdropFoot = 247;

console::Console& consoleOf(Context& ctx) { return ctx.pf.display.console; }

// Counts the in-use entries above entry 0 until the first free one, so the result is the index of
// the top window (0 when only the base is open). The bound k < kMaxWindows keeps entries[k + 1]
// inside the array.
int topEntry(const WindowStack& s) {
  int k = 0;
  while (k < kMaxWindows && s.entries[k + 1].inUse) ++k;
  return k;
}

// Writes straight into the cell with the current attribute, without moving the cursor.
void put(console::Console& c, int x, int y, uint8_t ch) { console::cellAt(c, x, y) = {ch, c.attr}; }

}  // namespace

KeySet keySet(std::initializer_list<int> keys) {
  KeySet set;
  // Each key is cast to a byte, so values above 255 wrap into the set.
  for (int k : keys) set.set(static_cast<uint8_t>(k));
  return set;
}

void initWindowStack(Context& ctx) {
  const console::Console& c = consoleOf(ctx);
  WindowStack& s = ctx.windows;
  // Every entry starts with the console's current window and attribute; only entry 0 is marked in
  // use.
  for (TextWindow& w : s.entries) w = TextWindow{{}, false, 1, 1, c.winX1, c.winY1, c.winX2, c.winY2, c.attr};
  s.entries[0].inUse = true;
}

void openWindow(Context& ctx, int x1, int y1, int x2, int y2, int fg, int bg, std::string_view title) {
  console::Console& c = consoleOf(ctx);
  WindowStack& s = ctx.windows;
  const int below = topEntry(s);
  if (below == kMaxWindows) throw ProgramExit{0};  // no tenth window
  // Coordinates are kept on the screen, and x2, y2 are never less than x1, y1. For example, x1 =
  // 90 becomes 80, and x2 is then at least 80.
  x1 = std::clamp(x1, 1, console::kColumns), x2 = std::clamp(x2, x1, console::kColumns);
  y1 = std::clamp(y1, 1, console::kRows), y2 = std::clamp(y2, y1, console::kRows);
  TextWindow& under = s.entries[below];
  under.cursorX = console::whereX(c), under.cursorY = console::whereY(c);
  under.attr = c.attr;

  // The console window is widened to the whole screen before the covered cells are saved and the
  // frame is drawn.
  console::window(c, 1, 1, console::kColumns, console::kRows);
  TextWindow& w = s.entries[below + 1];
  w.inUse = true;
  w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
  w.saved.clear();
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) w.saved.push_back(console::cellAt(c, x, y));

  // The foreground goes in the low four bits and the background in the high four; fg 14 on bg 1
  // gives 14 + 16 = 30.
  c.attr = static_cast<uint8_t>((fg & 15) + 16 * (bg & 15));
  drawDoubleFrame(c, x1, y1, x2, y2);
  if (!title.empty()) {
    // For x1 = 10, x2 = 30 and a 5-character title, start = 10 + (20 - 5 + 1) / 2 = 18, so the
    // title fills 18 to 22 over the top frame. Characters off the screen are skipped.
    const int start = x1 + (x2 - x1 - static_cast<int>(title.size()) + 1) / 2;
    for (size_t i = 0; i < title.size(); ++i) {
      const int x = start + static_cast<int>(i);
      if (x >= 1 && x <= console::kColumns) put(c, x, y1, static_cast<uint8_t>(title[i]));
    }
  }
  // Only the interior inside the frame becomes the active window, and it is cleared.
  console::window(c, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  console::clrScr(c);
}

void closeWindow(Context& ctx) {
  console::Console& c = consoleOf(ctx);
  WindowStack& s = ctx.windows;
  const int k = topEntry(s);
  if (k == 0) return;
  TextWindow& w = s.entries[k];
  console::window(c, 1, 1, console::kColumns, console::kRows);
  size_t i = 0;
  for (int y = w.y1; y <= w.y2; ++y)
    for (int x = w.x1; x <= w.x2; ++x) console::cellAt(c, x, y) = w.saved[i++];
  w.saved.clear();
  w.inUse = false;

  const TextWindow& under = s.entries[k - 1];
  // Entry 0 has no frame, so its whole rectangle is made active again; any other window gets back
  // the interior inside its frame.
  if (k - 1 == 0)
    console::window(c, under.x1, under.y1, under.x2, under.y2);
  else
    console::window(c, under.x1 + 1, under.y1 + 1, under.x2 - 1, under.y2 - 1);
  c.attr = under.attr;
  console::gotoXY(c, under.cursorX, under.cursorY);
  console::touch(c);
}

void closeAllWindows(Context& ctx) {
  // Ten calls close every possible window; calls made once only the base is left return at once.
  for (int i = 0; i <= kMaxWindows; ++i) closeWindow(ctx);
}

void drawDoubleFrame(console::Console& c, int x1, int y1, int x2, int y2) {
  put(c, x1, y1, kFrameTopLeft);
  put(c, x2, y1, kFrameTopRight);
  put(c, x1, y2, kFrameBottomLeft);
  put(c, x2, y2, kFrameBottomRight);
  for (int x = x1 + 1; x < x2; ++x) put(c, x, y1, kFrameHorizontal), put(c, x, y2, kFrameHorizontal);
  for (int y = y1 + 1; y < y2; ++y) put(c, x1, y, kFrameVertical), put(c, x2, y, kFrameVertical);
  console::touch(c);
}

uint8_t promptKey(Context& ctx, std::string_view text, const KeySet& allowed, int x, int y) {
  console::Console& c = consoleOf(ctx);
  text = text.substr(0, 55);
  // The window is text length + 3 columns wide and 3 rows high. That leaves one interior row, with
  // one column spare after the text for the cursor.
  openWindow(ctx, x, y, x + static_cast<int>(text.size()) + 2, y + 2, ctx.config.helpFore,
             ctx.config.helpBack, "");
  console::write(c, text);
  // Every question waits with the normal underline cursor after its text,
  // whatever the screen under it showed (the file screen's block, or none
  // over a menu), and gives that screen its own cursor back.
  const int start = c.cursorStart, end = c.cursorEnd;
  // The cursor shape in use before the prompt is restored only after the window closes.
  console::setCursorShape(c, 6, 7);
  uint8_t key;
  do key = readKeyUpper(ctx);
  while (!allowed.test(key));
  closeWindow(ctx);
  console::setCursorShape(c, start, end);
  return key;
}

void paintBackdrop(Context& ctx) {
  console::Console& c = consoleOf(ctx);
  const uint8_t saved = c.attr;
  c.attr = 1 + 16 * 3;
  console::window(c, 1, 1, console::kColumns, console::kRows);
  console::clrScr(c);
  // The backdrop character fills rows 1 to 24, wrapping row by row, in attribute 1 on 3. The last
  // row holds a space, 78 foot characters in attribute 6, and is then cleared to its end.
  console::write(c, std::string(console::kColumns * (console::kRows - 1), static_cast<char>(kBackdrop)));
  c.attr = 6;
  console::gotoXY(c, 1, console::kRows);
  console::write(c, " " + std::string(78, static_cast<char>(kBackdropFoot)));
  console::clrEol(c);
  c.attr = saved;
}

std::string repeatString(std::string_view s, int n) {
  std::string out;
  // n is capped at 255, and each step keeps at most 80 characters; n of 0 or less gives an empty
  // string.
  for (int i = 0; i < std::min(n, 255); ++i) out = (out + std::string(s)).substr(0, 80);
  return out;
}

}  // namespace kavo::ui
