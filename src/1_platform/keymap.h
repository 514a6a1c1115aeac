// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The translation from a key press to the DOS byte codes the program reads:
// a character, or 0 followed by the PC scan code.
//
// Keys are named by their USB HID usage id, which is also SDL's scancode
// numbering, so the SDL backend passes its scancodes straight through while
// this file and its tests stay free of SDL.
//
// What a person types into a name or a text is the character printed on the
// key in their own layout (the text the desktop reports, in code page 437).
// The keypad, arrows, function keys, Enter, Esc, Tab and Backspace stay where
// they are on every keyboard. Alt and Ctrl with a letter follow the letter
// printed on the key, or the key's place when the layout prints no Latin
// letters (Cyrillic, Greek).
#pragma once

#include <cstdint>
#include <string>

namespace kavo::keymap {

// clang-format off
enum PhysKey : int {
  kA = 4, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k1 = 30, k2, k3, k4, k5, k6, k7, k8, k9, k0,
  kEnter = 40, kEscape, kBackspace, kTab, kSpace,
  kMinus = 45, kEquals, kLeftBracket, kRightBracket, kBackslash, kNonUsHash,
  kSemicolon = 51, kApostrophe, kGrave, kComma, kPeriod, kSlash, kCapsLock,
  kF1 = 58, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kInsert = 73, kHome, kPageUp, kDelete, kEnd, kPageDown, kRight, kLeft, kDown, kUp,
  kKpDivide = 84, kKpMultiply, kKpMinus, kKpPlus, kKpEnter,
  kKp1 = 89, kKp2, kKp3, kKp4, kKp5, kKp6, kKp7, kKp8, kKp9, kKp0, kKpPeriod,
  kNonUsBackslash = 100,
};
// clang-format on

// Alt is the left Alt key only: AltGr (right Alt, which some desktops
// report together with a left Ctrl) is neither Alt nor Ctrl, so it can never
// turn a character into a command.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool capsLock = false;
  bool operator==(const Modifiers&) const = default;
};

// One key press as a desktop reports it.
struct KeyPress {
  int physKey = 0;            // a PhysKey; 0 for text that came without a key (an input method)
  char32_t layoutSymbol = 0;  // what the user's layout prints on the key, unshifted; 0: nothing
  std::string text;           // UTF-8 the key typed in the user's layout; empty for none
  Modifiers mods;
};

struct DosKey {
  static constexpr int kCapacity = 4;  // an extended key, or a few characters of one text
  uint8_t bytes[kCapacity] = {};
  int count = 0;                  // 0: the press gives no code
  bool fullScreenToggle = false;  // Alt+Enter switches the window, and is no key
};

DosKey translate(const KeyPress& press);

// A press on the US layout, with its symbol and text filled in: how the
// headless backend's scripts type.
KeyPress usPress(int physKey, Modifiers mods);
inline DosKey translate(int physKey, Modifiers mods) { return translate(usPress(physKey, mods)); }

// The code page 437 byte of a character; 0 when it has none (control
// characters included, so no text can pose as a Ctrl key).
uint8_t toCp437(char32_t c);

// The modifier keys as a backend sees them held.
struct HeldKeys {
  bool leftShift = false, rightShift = false;
  bool leftCtrl = false, rightCtrl = false;
  bool leftAlt = false, rightAlt = false;  // right Alt is AltGr on many layouts
  bool levelShift = false;                 // a desktop's AltGr key reported on its own
  bool capsLock = false;
};
Modifiers modifiersOf(HeldKeys held);

}  // namespace kavo::keymap
