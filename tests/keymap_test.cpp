// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/keymap.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavo::keymap {
namespace {

// One expected translation: a key code, the modifiers held with it, and the bytes the program
// should then read. The bytes are empty when the key gives nothing, and a zero byte followed by a
// scan code for function, cursor and Alt keys.
struct Case {
  const char* what;
  int key;
  Modifiers mods;
  std::vector<int> bytes;
};

// The braces fill Modifiers as Shift, Ctrl, Alt and Caps Lock, in that order, as the letter cases
// below bear out. kCapsShift is there because Shift and Caps Lock together cancel on letters.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false, false};
constexpr Modifiers kCtrl{false, true, false, false};
constexpr Modifiers kAlt{false, false, true, false};
constexpr Modifiers kShiftAlt{true, false, true, false};
constexpr Modifiers kCaps{false, false, false, true};
constexpr Modifiers kCapsShift{true, false, false, true};

// Each case goes through the two-argument translate. Ctrl on a letter gives its place in the
// alphabet (D is 4, W is 23, with or without Shift). Alt on the digit row runs from 120 for 1 to
// 129 for 0.
TEST(KeyTranslation, EveryKeyTheProgramUses) {
  const std::vector<Case> cases = {
      {"lower-case letter", kL, kNone, {'l'}},
      {"Shift letter", kL, kShift, {'L'}},
      {"Caps Lock letter", kE, kCaps, {'E'}},
      {"Caps Lock with Shift", kE, kCapsShift, {'e'}},
      {"Caps Lock leaves digits", k5, kCaps, {'5'}},
      {"digit", k7, kNone, {'7'}},
      {"Shift digit", k8, kShift, {'*'}},
      {"Shift =", kEquals, kShift, {'+'}},
      {"backslash", kBackslash, kNone, {'\\'}},
      {"slash", kSlash, kNone, {'/'}},
      {"[", kLeftBracket, kNone, {'['}},
      {"Enter", kEnter, kNone, {13}},
      {"keypad Enter", kKpEnter, kNone, {13}},
      {"Esc", kEscape, kNone, {27}},
      {"Backspace", kBackspace, kNone, {8}},
      {"Tab", kTab, kNone, {9}},
      {"Space", kSpace, kNone, {32}},
      {"Ctrl+D", kD, kCtrl, {4}},
      {"Ctrl+W", kW, kCtrl, {23}},
      {"Ctrl+Shift+W", kW, {true, true, false, false}, {23}},
      {"Ctrl+Enter", kEnter, kCtrl, {10}},
      {"Ctrl+Backspace", kBackspace, kCtrl, {127}},
      {"F1", kF1, kNone, {0, 59}},
      {"F2", kF2, kNone, {0, 60}},
      {"F5", kF5, kNone, {0, 63}},
      {"F9", kF9, kNone, {0, 67}},
      {"F10", kF10, kNone, {0, 68}},
      {"Shift+F1", kF1, kShift, {0, 84}},
      {"Ctrl+F1", kF1, kCtrl, {0, 94}},
      {"Ctrl+F6", kF6, kCtrl, {0, 99}},
      {"Ctrl+F10", kF10, kCtrl, {0, 103}},
      {"Alt+F1", kF1, kAlt, {0, 104}},
      {"Home", kHome, kNone, {0, 71}},
      {"Up", kUp, kNone, {0, 72}},
      {"PgUp", kPageUp, kNone, {0, 73}},
      {"Left", kLeft, kNone, {0, 75}},
      {"Right", kRight, kNone, {0, 77}},
      {"End", kEnd, kNone, {0, 79}},
      {"Down", kDown, kNone, {0, 80}},
      {"PgDn", kPageDown, kNone, {0, 81}},
      {"Ins", kInsert, kNone, {0, 82}},
      {"Del", kDelete, kNone, {0, 83}},
      {"Shift+Up stays Up", kUp, kShift, {0, 72}},
      {"Ctrl+Home", kHome, kCtrl, {0, 119}},
      {"Ctrl+End", kEnd, kCtrl, {0, 117}},
      {"Ctrl+Left", kLeft, kCtrl, {0, 115}},
      {"Ctrl+Right", kRight, kCtrl, {0, 116}},
      {"Ctrl+PgDn", kPageDown, kCtrl, {0, 118}},
      {"Alt+U", kU, kAlt, {0, 22}},
      {"Shift+Alt+U", kU, kShiftAlt, {0, 22}},
      {"Alt+L", kL, kAlt, {0, 38}},
      {"Alt+R", kR, kAlt, {0, 19}},
      {"Alt+C", kC, kAlt, {0, 46}},
      {"Alt+D", kD, kAlt, {0, 32}},
      {"Alt+W", kW, kAlt, {0, 17}},
      {"Alt+F", kF, kAlt, {0, 33}},
      {"Alt+S", kS, kAlt, {0, 31}},
      {"Alt+P", kP, kAlt, {0, 25}},
      {"Alt+N", kN, kAlt, {0, 49}},
      {"Alt+A", kA, kAlt, {0, 30}},
      {"Alt+X", kX, kAlt, {0, 45}},
      {"Alt+1", k1, kAlt, {0, 120}},
      {"Alt+9", k9, kAlt, {0, 128}},
      {"Alt+0", k0, kAlt, {0, 129}},
      {"keypad 6", kKp6, kNone, {'6'}},
      {"keypad 5", kKp5, kNone, {'5'}},
      {"keypad 8 with Shift", kKp8, kShift, {'8'}},
      {"keypad *", kKpMultiply, kNone, {'*'}},
      {"keypad +", kKpPlus, kNone, {'+'}},
      {"keypad -", kKpMinus, kNone, {'-'}},
      {"Caps Lock alone", kCapsLock, kNone, {}},
  };
  // Comparing a vector built from bytes and count lets an empty expectation, such as Caps Lock
  // alone, match a count of zero without reading any byte.
  for (const Case& c : cases) {
    const DosKey k = translate(c.key, c.mods);
    std::vector<int> got(k.bytes, k.bytes + k.count);
    EXPECT_EQ(got, c.bytes) << c.what;
  }
}

// Alt on every letter checks the full scan-code table, not just the letters the program binds.
TEST(KeyTranslation, EveryAltLetterHasItsScanCode) {
  // Rows of the PC keyboard: Q to P from 16, A to L from 30, Z to M from 44.
  const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  // The scan code of the first key in each row; the rest follow by position. For example, E is
  // index 2 in the top row, so Alt+E gives 16 + 2 = 18.
  const int first[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r)
    for (int i = 0; rows[r][i]; ++i) {
      // The key code is kA plus the letter's distance from 'A', so this loop needs the letter key
      // codes to be consecutive in alphabetical order.
      const DosKey k = translate(kA + (rows[r][i] - 'A'), kAlt);
      // This asserts, and so stops the case, so that bytes[1] is never read when fewer than two
      // bytes came back.
      ASSERT_EQ(k.count, 2) << rows[r][i];
      EXPECT_EQ(k.bytes[1], first[r] + i) << rows[r][i];
    }
}

}  // namespace
}  // namespace kavo::keymap

namespace kavo::keymap {
namespace {

// What the desktop reports for a key on the user's layout: the symbol printed
// on it and the text it typed. AltGr shows only in the text (no Alt or Ctrl).
TEST(KeyTranslation, LayoutsTypeWhatIsPrintedOnTheKey) {
  // symbol is what is printed on the key on the user's layout, and text is what the key typed. A
  // key of 0 with a symbol of 0 stands for text that arrived with no key, as from an input method.
  struct LayoutCase {
    const char* what;
    int key;
    char32_t symbol;
    const char* text;
    Modifiers mods;
    std::vector<int> bytes;
  };
  // Letters follow the symbol or the text, so AZERTY's key right of Tab types a. Alt and Ctrl
  // follow the printed letter, or the key's US place when the printed symbol is no Latin letter.
  // Text outside code page 437 gives nothing.
  const std::vector<LayoutCase> cases = {
      {"US: Shift+2 types @", k2, '2', "@", kShift, {'@'}},
      {"US: the keypad stays digits without NumLock's text", kKp6, 0, "", kNone, {'6'}},
      {"US: Enter whatever text comes with it", kEnter, '\r', "\r", kNone, {13}},
      {"AZERTY: the key right of Tab types a", kQ, 'a', "a", kNone, {'a'}},
      {"AZERTY: the key left of S types q", kA, 'q', "q", kNone, {'q'}},
      {"AZERTY: Shift on the digit row types digits", k1, '&', "1", kShift, {'1'}},
      {"AZERTY: the digit row alone types its signs", k1, '&', "&", kNone, {'&'}},
      {"AZERTY: e acute in code page 437", k2, U'\u00E9', "\u00E9", kNone, {130}},
      {"AZERTY: a dead key alone types nothing", kLeftBracket, U'^', "", kNone, {}},
      {"AZERTY: e after a dead circumflex", kE, 'e', "\u00EA", kNone, {136}},
      {"AZERTY: AltGr+E, the euro sign, has no code", kE, 'e', "\u20AC", kNone, {}},
      {"AZERTY: Alt on the printed A is Alt+A", kQ, 'a', "a", kAlt, {0, 30}},
      {"AZERTY: Ctrl on the printed A is Ctrl+A", kQ, 'a', "", kCtrl, {1}},
      {"AZERTY: Alt on the printed M", kSemicolon, 'm', "m", kAlt, {0, 50}},
      {"AZERTY: Alt on the comma key is nothing", kM, ',', ",", kAlt, {}},
      {"AZERTY: Alt on the digit row keeps Alt+1", k1, '&', "&", kAlt, {0, 120}},
      {"AZERTY: AltGr+0 types @, the typed move", k0, U'\u00E0', "@", kNone, {'@'}},
      {"AZERTY: the 4 key types the foot mark", k4, '\'', "'", kNone, {'\''}},
      {"AZERTY: the 3 key types the inch mark", k3, '"', "\"", kNone, {'"'}},
      {"QWERTZ: z where US has Y", kY, 'z', "z", kNone, {'z'}},
      {"QWERTZ: y where US has Z", kZ, 'y', "y", kNone, {'y'}},
      {"QWERTZ: Alt follows the printed Z", kY, 'z', "z", kAlt, {0, 44}},
      {"QWERTZ: Ctrl follows the printed Y", kZ, 'y', "", kCtrl, {25}},
      {"QWERTZ: AltGr+Q types @", kQ, 'q', "@", kNone, {'@'}},
      {"QWERTZ: sharp s", kMinus, U'\u00DF', "\u00DF", kNone, {225}},
      {"QWERTZ: capital O umlaut", kSemicolon, U'\u00F6', "\u00D6", kShift, {153}},
      {"QWERTZ: Alt on o umlaut is nothing", kSemicolon, U'\u00F6', "\u00F6", kAlt, {}},
      {"Cyrillic: a letter has no code", kF, U'\u0430', "\u0430", kNone, {}},
      {"Cyrillic: Alt falls back to the key's place", kF, U'\u0430', "\u0430", kAlt, {0, 33}},
      {"Cyrillic: Ctrl likewise", kC, U'\u0441', "", kCtrl, {3}},
      {"an input method's text without a key", 0, 0, "\u00E9", kNone, {130}},
      {"two characters of one text", 0, 0, "ab", kNone, {'a', 'b'}},
      {"control characters in text are no keys", 0, 0, "\t\x7F", kNone, {}},
  };
  for (const LayoutCase& c : cases) {
    // This is the KeyPress overload, which weighs the layout's symbol and text, not only the key
    // code as the tests above do.
    const DosKey k = translate(KeyPress{c.key, c.symbol, c.text, c.mods});
    EXPECT_EQ(std::vector<int>(k.bytes, k.bytes + k.count), c.bytes) << c.what;
    // None of these layout cases may switch the screen. Only Alt with either Enter key does, as
    // the next test shows.
    EXPECT_FALSE(k.fullScreenToggle) << c.what;
  }
}

TEST(KeyTranslation, AltEnterSwitchesFullScreenAndIsNoKey) {
  // Both Enter keys behave alike: with Alt they toggle full screen and give no bytes, and without
  // Alt they never toggle.
  for (int key : {kEnter, kKpEnter}) {
    const DosKey withAlt = translate(key, kAlt);
    EXPECT_TRUE(withAlt.fullScreenToggle);
    EXPECT_EQ(withAlt.count, 0);
    EXPECT_FALSE(translate(key, kNone).fullScreenToggle);
  }
}

TEST(KeyTranslation, AltGrIsNeitherAltNorCtrl) {
  // AltGr reported as left Ctrl plus right Alt, or as a level shift, must yield neither Alt nor
  // Ctrl. Otherwise the characters it types would turn into Alt or Ctrl commands.
  HeldKeys altGrAsCtrlAlt;  // how Windows-style desktops report AltGr
  altGrAsCtrlAlt.leftCtrl = altGrAsCtrlAlt.rightAlt = true;
  HeldKeys levelShift;
  levelShift.levelShift = true;
  for (HeldKeys h : {altGrAsCtrlAlt, levelShift}) {
    const Modifiers m = modifiersOf(h);
    EXPECT_FALSE(m.alt);
    EXPECT_FALSE(m.ctrl);
    // With neither Alt nor Ctrl set, U translates as the single byte 'u' rather than Alt+U's 0,
    // 22.
    const DosKey k = translate(kU, m);
    ASSERT_EQ(k.count, 1);
    EXPECT_EQ(k.bytes[0], 'u');
  }
  // Each key held alone still counts: left Alt as Alt and right Ctrl as Ctrl.
  HeldKeys leftAlt;
  leftAlt.leftAlt = true;
  EXPECT_TRUE(modifiersOf(leftAlt).alt);
  HeldKeys rightCtrl;
  rightCtrl.rightCtrl = true;
  EXPECT_TRUE(modifiersOf(rightCtrl).ctrl);
}

}  // namespace
}  // namespace kavo::keymap
