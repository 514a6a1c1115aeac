// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/menu.h"

#include <algorithm>

#include "1_platform/key_codes.h"
#include "3_screen/context.h"
#include "3_screen/exit_program.h"
#include "3_screen/keys.h"
#include "3_screen/windows.h"

namespace kavo::ui {

namespace {

// Typed "-", ";", "H" and "P" have the codes of Alt+X, F1, Up and Down; the
// menu turns them into a code nothing answers, so only the real keys act.
constexpr uint8_t kRefused = 232;

// Drives the numbered menus. runNumberedMenu opens an " Esc to Quit" box and a menu box sized by
// the item count around centreRow, then writes the title and the items on rows 4, 6, 8 and so on.
// In its loop it highlights the current row, reads a key and removes the highlight before acting.
// Enter or a digit closes both windows and returns the item number, Esc closes every window, and
// F1 returns with the windows still open. Alt+X asks whether to quit, which either ends the
// program or throws BackToOpeningMenu.
std::string rightAligned(std::string_view item, size_t width) {
  std::string s(item);
  // An item longer than the width comes back whole, not cut; "Sofa" at width 19 gets 15 leading
  // spaces.
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string itemLine(int i, std::string_view item) {
  return std::to_string(i) + ": " + rightAligned(item, 19);
}

// The foreground goes in the low four bits and the background in the high four: text 14 on 1 gives
// 14 + 16 = 30.
uint8_t attribute(int fg, int bg) { return static_cast<uint8_t>((fg & 15) + 16 * (bg & 15)); }

void quitQuestion(Context& ctx) {
  const uint8_t answer =
      promptKey(ctx, "Quit Program?  Y or N ", keySet({key::kEsc, 'N', 'X', 'Y', 'x'}), 54, 10);
  // Any answer but N ends the program, Esc included.
  if (answer != 'N') screen::exitProgram(ctx, 0);
  closeAllWindows(ctx);
  throw BackToOpeningMenu{};
}

}  // namespace

int runNumberedMenu(Context& ctx, std::string_view title, const std::vector<std::string>& items,
                    int centreRow) {
  console::Console& c = ctx.pf.display.console;
  const ui::Configuration& cfg = ctx.config;
  const int count = std::clamp(static_cast<int>(items.size()), 1, 9);
  const uint8_t normal = attribute(cfg.menuText, cfg.menuBack);
  const uint8_t highlight = attribute(cfg.menuHiText, cfg.menuHiBack);
  const uint8_t remembered = c.attr;
  title = title.substr(0, 55);

  console::setCursorShape(c, 32, 0);
  openWindow(ctx, 62, 23, 76, 25, cfg.menuText, cfg.menuBack, "");
  console::write(c, " Esc to Quit");
  console::setCursorShape(c, 32, 0);
  // Three items around row 12 give a box from row 7 to row 18.
  openWindow(ctx, 12, centreRow - count - 2, 70, centreRow + count + 3, cfg.menuText, cfg.menuBack, "");
  console::gotoXY(c, (70 - 12 - static_cast<int>(title.size())) / 2, 1);
  console::write(c, title);
  for (int i = 1; i <= count; ++i) {
    console::gotoXY(c, 2, 2 * i + 2);
    console::write(c, itemLine(i, items[i - 1].substr(0, 55)));
  }
  console::gotoXY(c, 2, 2 * count + 4);
  console::textColour(c, 0);
  console::write(
      c, std::string("     ") + char(24) + "/" + char(25) + "/Enter..... or press a Number to select.");
  c.attr = normal;

  // The highlight and its removal write the same cells, from interior
  // column 1, so a row the highlight leaves keeps nothing of its colours.
  auto drawLine = [&](int row, bool lit) {
    // Row 4 is item 1, and row 6 is item 2.
    const int i = (row - 2) / 2;
    c.attr = lit ? highlight : normal;
    console::gotoXY(c, 1, row);
    console::write(c, " " + itemLine(i, items[i - 1].substr(0, 55)));
    c.attr = normal;
  };
  auto closeMenu = [&] {
    closeWindow(ctx);
    closeWindow(ctx);
  };

  int row = 4;
  for (;;) {
    drawLine(row, true);
    uint8_t key = readKeyRaw(ctx);
    // The remapping comes before the 0 check, so a scan code read after a 0 keeps its value.
    if (key == '-' || key == ';' || key == 'H' || key == 'P') key = kRefused;
    if (key == 0) key = readKeyRaw(ctx);
    drawLine(row, false);
    if (key == key::kAltX) {
      quitQuestion(ctx);
    } else if (key == key::kEsc) {
      closeAllWindows(ctx);
      return kMenuEsc;
    } else if (key == key::kF1) {
      return kMenuHelp;
    } else if (key == key::kDown) {
      // Down from the last row, 2 x count + 2, wraps to row 4; Up from row 4 wraps to the last
      // row.
      row = row + 2 > 2 * count + 2 ? 4 : row + 2;
    } else if (key == key::kUp) {
      row = row - 2 < 4 ? 2 * count + 2 : row - 2;
    } else if (key == key::kEnter) {
      closeMenu();
      c.attr = remembered;
      return (row - 2) / 2;
    } else if (key >= '1' && key <= '9') {
      // A digit beyond the item count is ignored without a beep.
      if (key - '0' > count) continue;
      closeMenu();
      console::setCursorShape(c, 6, 7);
      return key - '0';
    } else {
      platform::beep(ctx.pf);
    }
  }
}

void helpKeyBox(Context& ctx) {
  openWindow(ctx, 5, 23, 19, 25, ctx.config.menuText, ctx.config.menuBack, "");
  console::write(ctx.pf.display.console, " F-1 = Help");
}

void showHelpWindow(Context& ctx, int x1, int y1, int x2, int y2, std::string_view title,
                    const std::vector<std::string>& lines) {
  console::Console& c = ctx.pf.display.console;
  openWindow(ctx, x1, y1, x2, y2, ctx.config.helpFore, ctx.config.helpBack, title);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) console::write(c, "\r\n");
    console::write(c, lines[i]);
  }
  waitAnyKey(ctx);
  // Closes every window, the menu's windows among them, not only this one.
  closeAllWindows(ctx);
}

}  // namespace kavo::ui
