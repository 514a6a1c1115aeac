// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "6_program/tutorial.h"

#include <array>
#include <initializer_list>

#include "2_plan/renderer.h"
#include "3_screen/keys.h"
#include "3_screen/status_bar.h"
#include "3_screen/tutorial_box.h"
#include "6_program/opening_menu.h"

namespace kavo::screen {

namespace {

using Page = std::array<std::string_view, 15>;

// The closing line shared by the middle pages; the first and last pages carry their own.
constexpr std::string_view kTurnPages = "PgUp or PgDn       HOME to Re-start       END to Quit";

// Lines 1 to 15 of each page.
const Page kPages[kTutorialPages] = {
    {"       Welcome to Kavo's Test Drive!", "", "", "",
     "The PgDN and PgUP keys move between tutorial screens.", "", "HOME re-starts from the beginning.", "",
     "END  Quits and returns to the Main Menu.", "", "", "",
     "When you are through with one section, press PgDN.", "",
     "Press PgDN for the next section.............END to Quit."},
    {"First, We'll draw a LINE.", "", "1.   Press ENTER to start the process.",
     "2.   Move the cursor by pressing a NUMBER PAD key.", "3.   Press ENTER again to draw the line.", "", "",
     "The NUMBER PAD keys can move the cursor at an adjustable.", "speed, and in eight directions.", "",
     "Try it with the separate ARROW keys.", "The separate ARROW keys move one pixel at a time.", "",
     "You can press Alt U to \"Undo\" the line.", "Press PgDn for the next section.............END to Quit."},
    {"Look at the STATUS BAR at the bottom of this screen.", "", "1. A Metric / USA MODE indicator.",
     "   This mode must be changed at the Option Menu.", "", "2. A current LINE TYPE sample.",
     "   Press SPACE BAR to see the current Line sample change.", "", "3. A Reminder that F1 = HELP.", "", "",
     "4. A SPEED indicator to show how far the cursor moves when", "   a Numberpad key is pressed.",
     "   Press + or - to adjust the CURSOR SPEED.", kTurnPages},
    {"Press ENTER to see the rest of the STATUS BAR", "", "", "",
     "1. ODOMETERS measure horizontal & vertical distance.",
     "   Move the cursor to see the ODOMETERS change.", "", "2. A LINE LENGTH indicator.",
     "   This measures the absolute length of a line.", "", "3. A LINE ANGLE indicator.",
     "   This shows the angle of a line in degrees.", "", "", kTurnPages},
    {"The DRAWING AREA is the area comprising most of the screen.", "", "", "",
     "Press F5 to turn the Full Screen Cross Hairs on & off.", "", "",
     "Press F1 to see a list of the Command Keys.", "", "", "", "", "", "", kTurnPages},
    {"Now, we will LOAD a PLAN.", "", "Once in the Load File screen,use the arrow keys to",
     "highlight the name of a plan and press Enter.", "", "", "", "",
     "Press Alt L to go to the Load File Screen.", "", "", "", "", " You may do it now.", kTurnPages},
    {"Now, we will start a NEW plan.", "", "Before starting a New PLan, you must set the", "Drawing Size.",
     "", "", "", "", "Press Alt N to set the Drawing Size.", "", "", "", "", " You may do it now.",
     kTurnPages},
    {"         Kavo's DRAWING ROUTINES", "", "Kavo has many drawing routines. They are accessed by",
     "Command Keys.   Press F1 to see a list.", "", "",
     "When you initiate a drawing routine, instructions for",
     "the routine's use are displayed on the screen.", "", "",
     "As you follow the instructions, new instructions will", "be shown.", "",
     "Alt U will Undo any mistakes, so ENJOY!", kTurnPages},
    {"   This is the end of the Kavo Tutorial.", "", "We have covered a few of Kavo's features.",
     "See your documentation for further information.", "", "", "", "", "", "", "", "", "", "",
     "PgUp            HOME to re-start         END to Quit."},
};

using KeySet = std::bitset<256>;

// Sets the bit of each listed code in a copy of base; a code outside 0 to 255 makes
// std::bitset::set throw std::out_of_range.
KeySet codes(std::initializer_list<int> list, KeySet base = {}) {
  for (int c : list) base.set(static_cast<size_t>(c));
  return base;
}

// Both ends are included; when from is greater than to, the set comes back unchanged.
KeySet withRange(KeySet s, int from, int to) {
  for (int c = from; c <= to; ++c) s.set(static_cast<size_t>(c));
  return s;
}

// The byte codes each page lets through. A code admits the character with
// that code and the extended key with that scan code alike.
KeySet pageKeys(int page) {
  // Pages 1 to 5 build on one another: page 2 is page 1 plus two codes, page 3 adds four more,
  // page 4 is page 3 without 59, and page 5 is page 3 plus three. Pages 6 to 8 start from an empty
  // set, and every other page number, 9 included, gets the default set.
  const KeySet p1 = withRange(codes({13, 22, 27, 38, 63, 64, 72, 75, 76, 77, 79, 80, 81, 108}), 49, 57);
  const KeySet p2 = codes({71, 73}, p1);
  const KeySet p3 = codes({32, 43, 45, 59}, p2);
  switch (page) {
    case 1: return p1;
    case 2: return p2;
    case 3: return p3;
    case 4: return KeySet(p3).reset(59);
    case 5: return codes({68, 115, 116}, p3);
    case 6: return codes({38, 60, 63, 64, 71, 73, 79, 81});
    case 7: return codes({30, 38, 49, 60, 63, 64, 71, 73, 79, 81});
    case 8: return codes({30, 49, 50, 59, 63, 64, 71, 73, 79, 81});
    default: return codes({30, 49, 50, 63, 64, 71, 73, 79, 81});
  }
}

// An extended key with this scan code reaches the drawing loop as a key no
// command takes, which beeps.
constexpr uint8_t kRefusedScanCode = 1;

}  // namespace

void tutorialStep(Context& ctx, bool forward) {
  if (!forward) return endTutorial(ctx);
  DrawingState& d = ctx.draw;
  d.tutorialActive = true;
  // The page number stops at 9, so PgDn on the last page shows it again; from 0, the first step
  // shows page 1.
  if (d.tutorialScreen <= kTutorialPages - 1) ++d.tutorialScreen;
  // A number that was below 0 or above 9 before the step fails this check: -1 becomes 0 and 10
  // stays 10, and both end the tutorial.
  if (d.tutorialScreen < 1 || d.tutorialScreen > kTutorialPages) return endTutorial(ctx);
  // Page 4 explains the odometers and line measures, so a half-started line is dropped and the
  // odometers are cleared before the box is drawn.
  if (d.tutorialScreen == 4) {
    d.linePending = false;
    clearOdometers(ctx);
    showModeBox(ctx);
  }
  // Page n is kPages[n - 1], shown in a box of the same position and size on every page.
  showTutorialBox(ctx, kPages[d.tutorialScreen - 1], 70, 10, 500, 180);
}

void showTutorialPageAgain(Context& ctx) {
  // Steps back one so that the increment in tutorialStep lands on the same page: 5 becomes 4 and
  // then 5 again. On page 0 it goes to -1 and then 0, which ends the tutorial.
  --ctx.draw.tutorialScreen;
  tutorialStep(ctx, true);
}

// Clears planModified so the plan drawn in the tutorial is not left marked modified, turns the
// cross hairs on, and returns to the opening menu in text mode.
void endTutorial(Context& ctx) {
  DrawingState& d = ctx.draw;
  d.tutorialActive = false;
  d.tutorialScreen = 0;
  platform::enterText(ctx.pf);
  ctx.plan.planModified = false;
  d.linePending = false;
  d.crossHairsOn = true;
  ui::openingMenu(ctx);
}

void tutorialKeyFilter(Context& ctx) {
  // A zero byte announces an extended key, whose scan code is the next byte read; any other byte
  // is an ordinary character.
  const uint8_t c = ui::readKeyRaw(ctx);
  const KeySet allowed = pageKeys(ctx.draw.tutorialScreen);
  // An allowed key is pushed back in the same form for the drawing loop to read.
  if (c != 0 && allowed.test(c)) return platform::pushKey(ctx.pf, 0, c);
  if (c == 0) {
    const uint8_t s = ui::readKeyRaw(ctx);
    if (allowed.test(s)) return platform::pushKey(ctx.pf, s, 0);
  }
  // Every refused key, whether a character or an extended key, becomes the one extended key with
  // kRefusedScanCode. On page 4, for example, the extended key with scan code 59 is refused
  // because that page's set lacks 59.
  platform::pushKey(ctx.pf, kRefusedScanCode, 0);
}

}  // namespace kavo::screen
