/*
 * Turns a physical key, named by its HID usage id, and the modifiers into a DOS code: either one
 * character byte, or 0 followed by a scan code. translate checks the keypad first, then the
 * function keys, the grey navigation keys, Alt, Ctrl and finally the unmodified keys, returning at
 * the first match. This order makes Alt outrank Ctrl and Ctrl outrank Shift. modifiersOf reduces
 * the held keys to those modifiers, dropping Ctrl and Alt while AltGr is held.
 */
#include "platform/keymap.h"

namespace kavo::keymap {

namespace {

// chr yields one byte, ext yields 0 and a scan code (count 2), and none yields count 0, meaning no
// code.
DosKey chr(int c) { return {{static_cast<uint8_t>(c), 0}, 1}; }
DosKey ext(int scan) { return {{0, static_cast<uint8_t>(scan)}, 2}; }
DosKey none() { return {}; }

// PC scan codes of the letter keys A to Z (set 1, as the BIOS reports them).
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The US layout's punctuation keys: the key, its character and its shifted character.
struct Punct {
  int key;
  char plain, shifted;
};
constexpr Punct kPunct[] = {
    {kMinus, '-', '_'},           {kEquals, '=', '+'},      {kLeftBracket, '[', '{'},
    {kRightBracket, ']', '}'},    {kBackslash, '\\', '|'},  {kNonUsHash, '\\', '|'},
    {kSemicolon, ';', ':'},       {kApostrophe, '\'', '"'}, {kGrave, '`', '~'},
    {kComma, ',', '<'},           {kPeriod, '.', '>'},      {kSlash, '/', '?'},
    {kNonUsBackslash, '\\', '|'},
};
constexpr char kDigitShifted[10] = {'!', '@', '#', '$', '%', '^', '&', '*', '(', ')'};  // keys 1 to 0

// The grey navigation keys: plain scan code and the code with Ctrl.
struct Nav {
  int key;
  uint8_t plain, ctrl, alt;
};
constexpr Nav kNav[] = {
    {kHome, 71, 119, 151},   {kUp, 72, 141, 152},     {kPageUp, 73, 132, 153}, {kLeft, 75, 115, 155},
    {kRight, 77, 116, 157},  {kEnd, 79, 117, 159},    {kDown, 80, 145, 160},   {kPageDown, 81, 118, 161},
    {kInsert, 82, 146, 162}, {kDelete, 83, 147, 163},
};

// The keypad: digits and operators always arrive as characters.
DosKey keypad(int key) {
  // Kp1 to Kp9 are contiguous, but Kp0 follows Kp9, so it gets its own case.
  if (key >= kKp1 && key <= kKp9) return chr('1' + (key - kKp1));
  switch (key) {
    case kKp0: return chr('0');
    case kKpPeriod: return chr('.');
    case kKpDivide: return chr('/');
    case kKpMultiply: return chr('*');
    case kKpMinus: return chr('-');
    case kKpPlus: return chr('+');
    default: return none();
  }
}

// The keypad range is 84 to 99, excluding keypad Enter, which is handled like the main Enter key.
bool isKeypad(int key) { return key >= kKpDivide && key <= kKpPeriod && key != kKpEnter; }

}  // namespace

DosKey translate(int key, Modifiers m) {
  if (isKeypad(key)) return keypad(key);

  // Alt is checked before Ctrl, and Ctrl before Shift. For example, Shift+F3 gives ext(84 + 2) =
  // 86.
  if (key >= kF1 && key <= kF10) {
    const int i = key - kF1;
    if (m.alt) return ext(104 + i);
    if (m.ctrl) return ext(94 + i);
    if (m.shift) return ext(84 + i);
    return ext(59 + i);
  }
  // F11 and F12 have scan codes apart from F1 to F10, in pairs from 133.
  if (key == kF11 || key == kF12) {
    const int i = key - kF11;
    if (m.alt) return ext(139 + i);
    if (m.ctrl) return ext(137 + i);
    if (m.shift) return ext(135 + i);
    return ext(133 + i);
  }
  for (const Nav& n : kNav)
    if (n.key == key) return ext(m.alt ? n.alt : m.ctrl ? n.ctrl : n.plain);

  const bool letter = key >= kA && key <= kZ;
  const bool digit = key >= k1 && key <= k0;
  if (m.alt) {
    // Alt with a letter yields the letter key's scan code. For example, Alt+A gives 0 followed by
    // 30.
    if (letter) return ext(kLetterScan[key - kA]);
    if (digit) return ext(120 + (key - k1));  // Alt+1 .. Alt+0: 120 .. 129
    if (key == kMinus) return ext(130);
    if (key == kEquals) return ext(131);
    if (key == kBackspace) return ext(14);
    if (key == kEnter || key == kKpEnter) return ext(28);
    return none();
  }
  if (m.ctrl) {
    // Ctrl with a letter yields its control code, from 1 for A to 26 for Z. For example, Ctrl+C
    // gives 3.
    if (letter) return chr(1 + (key - kA));
    switch (key) {
      case kEnter:
      case kKpEnter: return chr(10);
      case kBackspace: return chr(127);
      case kEscape: return chr(27);
      case kLeftBracket: return chr(27);
      case kBackslash: return chr(28);
      case kRightBracket: return chr(29);
      case kMinus: return chr(31);
      case k2: return ext(3);
      case k6: return chr(30);
      case kTab: return ext(148);
      default: return none();
    }
  }
  if (letter) {
    // Shift and CapsLock cancel each other, so Shift with CapsLock on gives a lowercase letter.
    const bool upper = m.shift != m.capsLock;
    return chr((upper ? 'A' : 'a') + (key - kA));
  }
  if (digit) {
    // The digit keys run 1 to 9 and then 0, so index 9 is the 0 key. Shift+0 gives ')'.
    const int i = key - k1;  // key 0 comes last
    if (m.shift) return chr(kDigitShifted[i]);
    return chr(i == 9 ? '0' : '1' + i);
  }
  switch (key) {
    case kEnter:
    case kKpEnter: return chr(13);
    case kEscape: return chr(27);
    case kBackspace: return chr(8);
    // Shift+Tab is extended scan code 15.
    case kTab: return m.shift ? ext(15) : chr(9);
    case kSpace: return chr(' ');
    default: break;
  }
  for (const Punct& p : kPunct)
    if (p.key == key) return chr(m.shift ? p.shifted : p.plain);
  return none();
}

Modifiers modifiersOf(HeldKeys h) {
  // Windows-style desktops send AltGr as left Ctrl plus right Alt.
  const bool altGr = h.rightAlt || h.levelShift;
  Modifiers m;
  m.shift = h.leftShift || h.rightShift;
  // AltGr clears Ctrl and Alt but leaves Shift. Right Ctrl alone counts as Ctrl, while right Alt
  // never counts as Alt.
  m.ctrl = (h.leftCtrl || h.rightCtrl) && !altGr;
  m.alt = h.leftAlt && !altGr;
  m.capsLock = h.capsLock;
  return m;
}

}  // namespace kavo::keymap
