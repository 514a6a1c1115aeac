// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pop-up windows, key prompts and the numbered menu on the text screen.
#include <gtest/gtest.h>

#include "3_screen/keys.h"
#include "3_screen/menu.h"
#include "text_screen_fixture.h"

namespace kavo {
namespace {

using test::TextScreen;

// Windows nest as a stack: a snapshot is taken before each open, the three are closed in reverse,
// and each close must bring back every cell, the cursor, the window bounds and the attribute
// exactly as that snapshot had them.
TEST(Windows, EachCloseGivesBackExactlyWhatItsOpenCovered) {
  TextScreen t;
  console::Console& c = t.console();
  // Every cell gets its own letter and attribute pattern, so a close that restored the wrong
  // region or blanked it would show up in the cell comparison.
  for (int i = 0; i < 80 * 25; ++i)
    c.cells[i] = {static_cast<uint8_t>('a' + i % 26), static_cast<uint8_t>(i % 128)};
  // A non-default attribute and cursor position make sure the restore covers them too, not just
  // the cells.
  c.attr = 0x1E;
  console::gotoXY(c, 7, 9);
  struct State {
    std::array<console::Cell, 80 * 25> cells;
    int x, y, wx1, wy1, wx2, wy2;
    uint8_t attr;
  };
  auto state = [&] { return State{c.cells, c.curX, c.curY, c.winX1, c.winY1, c.winX2, c.winY2, c.attr}; };
  auto same = [](const State& a, const State& b) {
    return a.cells == b.cells && a.x == b.x && a.y == b.y && a.wx1 == b.wx1 && a.wy1 == b.wy1 &&
           a.wx2 == b.wx2 && a.wy2 == b.wy2 && a.attr == b.attr;
  };
  std::vector<State> before;
  // The third box runs to column 80 and row 25, so saving and restoring is also tested at the
  // right and bottom screen edges.
  const int boxes[3][4] = {{2, 2, 40, 12}, {10, 5, 70, 20}, {30, 1, 80, 25}};
  for (const auto& b : boxes) {
    before.push_back(state());
    ui::openWindow(t.ctx, b[0], b[1], b[2], b[3], 14, 1, " Title ");
    // Writing after each open changes cells and the cursor inside the new window, which the
    // matching close has to undo.
    console::gotoXY(c, 3, 2);
    console::write(c, "inside");
  }
  // Closing runs from the last window to the first; before[i] was taken just before window i + 1
  // opened.
  for (int i = 2; i >= 0; --i) {
    ui::closeWindow(t.ctx);
    EXPECT_TRUE(same(state(), before[i])) << "after closing window " << i + 1;
  }
  const State none = state();
  // With no windows left open, closing all of them must change nothing.
  ui::closeAllWindows(t.ctx);
  EXPECT_TRUE(same(state(), none));
}

TEST(Windows, DoubleFrameAndCentredTitle) {
  TextScreen t;
  ui::openWindow(t.ctx, 10, 5, 21, 8, 14, 1, " Hi ");
  // The box is 12 columns wide, so the 4-character title leaves 8 frame characters, 3 before and 3
  // after it, between the two corners.
  EXPECT_EQ(t.row(5, 10, 21), "\xC9\xCD\xCD\xCD Hi \xCD\xCD\xCD\xBB");
  EXPECT_EQ(t.row(6, 10, 21), "\xBA          \xBA");
  EXPECT_EQ(t.row(8, 10, 21), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  // Foreground 14 on background 1 packs as 14 + 16 * 1 = 30.
  EXPECT_EQ(t.attr(15, 6), 14 + 16);
  // The text window is the interior inside the frame: 10 + 1 = 11 on the left and 8 - 1 = 7 at the
  // bottom.
  EXPECT_EQ(t.console().winX1, 11);
  EXPECT_EQ(t.console().winY2, 7);
}

TEST(Windows, NineOpenAndATenthEndsTheProgram) {
  TextScreen t;
  // This fills every window slot, each box offset by one cell from the last.
  for (int i = 0; i < ui::kMaxWindows; ++i) ui::openWindow(t.ctx, 1 + i, 1 + i, 40 + i, 10 + i, 7, 0, "");
  try {
    // Opening beyond kMaxWindows does not return; it ends the program with exit code 0.
    ui::openWindow(t.ctx, 1, 1, 10, 10, 7, 0, "");
    FAIL() << "a tenth window opened";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
}

TEST(PromptKey, AcceptsOnlyItsKeysUpperCasedAndSilently) {
  TextScreen t("q Enter y");
  // q and Enter are not in the set, so they are passed over without a beep; y comes back
  // upper-cased as Y.
  EXPECT_EQ(ui::promptKey(t.ctx, " Delete X ?", ui::keySet({'N', 'Y'}), 15, 19), 'Y');
  EXPECT_EQ(t.beeps(), 0);
  TextScreen del("Del");  // an extended key is tested byte by byte: Del's scan code is "S"
  EXPECT_EQ(ui::promptKey(del.ctx, "Save?", ui::keySet({'S'}), 1, 1), 'S');
}

TEST(PromptKey, ShowsItsTextInAOneLineWindowAndClosesIt) {
  TextScreen waiting("q");  // the script ends while the prompt waits
  EXPECT_THROW(ui::promptKey(waiting.ctx, " Delete X ?", ui::keySet({'N', 'Y'}), 15, 18),
               platform::ScriptEnded);
  // The prompt frame starts at row 18, so the text is on row 19. The frame and text take 1 + 11 +
  // 1 + 1 = 14 columns, which leaves the last 2 of the 16 compared cells blank.
  EXPECT_EQ(waiting.row(19, 15, 30), "\xBA Delete X ? \xBA  ");
  EXPECT_EQ(waiting.attr(16, 19), 4 + 16 * 7);  // the help colours
  TextScreen t("N");
  ui::promptKey(t.ctx, " Delete X ?", ui::keySet({'N', 'Y'}), 15, 18);
  // Once answered, the prompt's window is closed and the blank screen under it shows again.
  EXPECT_EQ(t.row(19, 15, 30), std::string(16, ' '));
}

// A question waits with the normal underline cursor, whatever shape the
// screen under it had, and puts that shape back when it is answered.
TEST(PromptKey, WaitsWithTheUnderlineCursorAndPutsTheShapeBack) {
  struct Shape {
    int start, end;
  };
  // The last shape is already the underline 6 to 7, so restoring it is checked along with two
  // different shapes.
  for (const Shape before : {Shape{0, 7}, Shape{32, 0}, Shape{6, 7}}) {
    TextScreen waiting("q");
    console::setCursorShape(waiting.console(), before.start, before.end);
    EXPECT_THROW(ui::promptKey(waiting.ctx, " Overwrite X ?  Y or N", ui::keySet({'N', 'Y'}), 15, 18),
                 platform::ScriptEnded);
    EXPECT_EQ(waiting.console().cursorStart, 6) << before.start;
    EXPECT_EQ(waiting.console().cursorEnd, 7) << before.start;
    TextScreen answered("y");
    console::setCursorShape(answered.console(), before.start, before.end);
    ui::promptKey(answered.ctx, " Overwrite X ?  Y or N", ui::keySet({'N', 'Y'}), 15, 18);
    EXPECT_EQ(answered.console().cursorStart, before.start);
    EXPECT_EQ(answered.console().cursorEnd, before.end);
  }
}

TEST(RepeatString, StopsAt80Characters) {
  // "ab" 50 times would be 100 characters, so the result is cut to 80; a negative count gives an
  // empty string.
  EXPECT_EQ(ui::repeatString("ab", 50).size(), 80u);
  EXPECT_EQ(ui::repeatString("ab", 3), "ababab");
  EXPECT_EQ(ui::repeatString("ab", -1), "");
}

const std::vector<std::string> kThree = {"One", "Two", "Three"};

TEST(NumberedMenu, ChoosesByArrowsDigitsAndEnter) {
  struct Case {
    const char* keys;
    int choice;
    int beeps;
  };
  // Up from item 1 wraps to item 3, and three Downs wrap back to item 1. The digit 5 is beyond the
  // three items and is ignored without a beep, while 2 picks at once with no Enter. The four stray
  // keys in the fifth case beep once each.
  const Case cases[] = {
      {"Enter", 1, 0},         {"Up Enter", 3, 0},       {"Down Down Down Enter", 1, 0}, {"5 2", 2, 0},
      {"- ; H P Enter", 1, 4}, {"Esc", ui::kMenuEsc, 0}, {"F1", ui::kMenuHelp, 0},
  };
  for (const Case& c : cases) {
    TextScreen t(c.keys);
    EXPECT_EQ(ui::runNumberedMenu(t.ctx, "Pick:", kThree, 15), c.choice) << c.keys;
    EXPECT_EQ(t.beeps(), c.beeps) << c.keys;
  }
}

TEST(NumberedMenu, LaysOutItsItemsAndLeavesTheScreenAsItWas) {
  TextScreen t("F1");
  const std::array<console::Cell, 80 * 25> before = t.console().cells;
  ASSERT_EQ(ui::runNumberedMenu(t.ctx, "Pick:", kThree, 15), ui::kMenuHelp);
  // The window spans rows 10 to 21, columns 12 to 70; items on interior rows 4, 6, 8.
  EXPECT_EQ(t.row(10, 12, 13), "\xC9\xCD");
  // The title row holds 57 interior cells, from column 13 to 69: 25 + 5 + 27.
  EXPECT_EQ(t.row(11, 13, 69), std::string(25, ' ') + "Pick:" + std::string(27, ' '));
  // F1 takes the highlight off before it returns, from the row's first cell.
  EXPECT_EQ(t.row(14, 13, 36), " 1:                 One ");
  EXPECT_EQ(t.attr(13, 14), 14 + 16 * 1);
  EXPECT_EQ(t.row(16, 13, 36), " 2:                 Two ");
  EXPECT_EQ(t.attr(13, 16), 14 + 16 * 1);
  EXPECT_EQ(t.row(24, 63, 75), " Esc to Quit ");
  ui::closeAllWindows(t.ctx);
  // Closing all windows must give back every cell, including the status line on row 24.
  EXPECT_EQ(t.console().cells, before);
}

TEST(NumberedMenu, ARowTheHighlightLeftIsInTheNormalColoursAcrossItsWidth) {
  struct Case {
    const char* keys;
    int lit;  // the screen row of the highlight when the keys run out, 0 for none
  };
  const Case cases[] = {{"Down", 16}, {"Down Down", 18}, {"Up", 18}, {"Down Up", 14}, {"Down F1", 0}};
  // kNormal packs as 14 + 16 = 30 and kLit as 11 + 80 = 91.
  constexpr uint8_t kNormal = 14 + 16 * 1, kLit = 11 + 16 * 5;
  for (const Case& c : cases) {
    TextScreen t(c.keys);
    if (c.lit)
      EXPECT_THROW(ui::runNumberedMenu(t.ctx, "Pick:", kThree, 15), platform::ScriptEnded) << c.keys;
    else
      EXPECT_EQ(ui::runNumberedMenu(t.ctx, "Pick:", kThree, 15), ui::kMenuHelp) << c.keys;
    // Columns 13 to 35 are 23 cells: 1 + 3 + 19.
    for (int row : {14, 16, 18})
      for (int x = 13; x <= 35; ++x)  // a space, "1: " and 19 columns
        ASSERT_EQ(t.attr(x, row), row == c.lit ? kLit : kNormal)
            << c.keys << ", row " << row << ", column " << x;
  }
}

TEST(NumberedMenu, AltXAsksToQuit) {
  TextScreen no("Alt+X N");
  EXPECT_THROW(ui::runNumberedMenu(no.ctx, "Pick:", kThree, 15), ui::BackToOpeningMenu);
  // Answering N to the quit question leaves window slot 1 free again before the throw.
  EXPECT_EQ(no.ctx.windows.entries[1].inUse, false);
  TextScreen yes("Alt+X y");
  try {
    ui::runNumberedMenu(yes.ctx, "Pick:", kThree, 15);
    FAIL() << "no exit";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
}

}  // namespace
}  // namespace kavo
