// The translation from a physical key press to the DOS byte codes the
// program reads: a character, or 0 followed by the PC scan code.
//
// Keys are named by their USB HID usage id, which is also SDL's scancode
// numbering, so the SDL backend passes its scancodes straight through while
// this file and its tests stay free of SDL. Characters follow the US layout
// of the physical keys, so a press gives exactly one code whatever the
// desktop's layout, and no separate text event is needed.
#pragma once

#include <cstdint>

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
};

struct DosKey {
  uint8_t bytes[2] = {0, 0};
  int count = 0;  // 0: the press gives no code
};

DosKey translate(int physKey, Modifiers mods);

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
