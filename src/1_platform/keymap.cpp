// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/keymap.h"

#include <utility>

#include "1_platform/code_page.h"

namespace kavo::keymap {

namespace {

DosKey chr(int c) { return {{static_cast<uint8_t>(c)}, 1}; }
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

// The grey navigation keys: plain scan code and the codes with Ctrl and Alt.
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

bool isKeypad(int key) { return key >= kKpDivide && key <= kKpPeriod && key != kKpEnter; }
bool isLetterKey(int key) { return key >= kA && key <= kZ; }

DosKey functionKey(int key, Modifiers m) {
  if (key >= kF1 && key <= kF10) {
    const int i = key - kF1;
    if (m.alt) return ext(104 + i);
    if (m.ctrl) return ext(94 + i);
    if (m.shift) return ext(84 + i);
    return ext(59 + i);
  }
  const int i = key - kF11;
  if (m.alt) return ext(139 + i);
  if (m.ctrl) return ext(137 + i);
  if (m.shift) return ext(135 + i);
  return ext(133 + i);
}

// The letter (0 for A) that Alt or Ctrl with the key stands for: the one the
// layout prints on the key, or the key's own on a layout without Latin
// letters; -1 for none (a digit or punctuation key of a Latin layout).
int commandLetter(const KeyPress& k) {
  const char32_t s = k.layoutSymbol;
  if (s >= 'a' && s <= 'z') return static_cast<int>(s - 'a');
  if (s >= 'A' && s <= 'Z') return static_cast<int>(s - 'A');
  if (isLetterKey(k.physKey) && (s == 0 || s >= 0x80)) return k.physKey - kA;
  return -1;
}

DosKey withAlt(const KeyPress& k) {
  if (const int letter = commandLetter(k); letter >= 0) return ext(kLetterScan[letter]);
  const int key = k.physKey;
  if (key >= k1 && key <= k0) return ext(120 + (key - k1));  // Alt+1 .. Alt+0: 120 .. 129
  switch (key) {
    case kMinus: return ext(130);
    case kEquals: return ext(131);
    case kBackspace: return ext(14);
    default: return none();
  }
}

// Ctrl with a letter gives its control character; the other Ctrl keys stay
// where they are on the keyboard.
DosKey withCtrl(const KeyPress& k) {
  if (const int letter = commandLetter(k); letter >= 0) return chr(1 + letter);
  switch (k.physKey) {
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

// Decodes UTF-8 one code point at a time; a malformed byte gives 0xFFFD.
char32_t nextCodePoint(const std::string& s, size_t& i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(s[at]); };
  const unsigned char b = byte(i++);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (b >= 0x80 && extra == 0) return 0xFFFD;
  char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
  for (; extra > 0; --extra) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  return c;
}

DosKey typedText(const std::string& text) {
  DosKey k;
  for (size_t i = 0; i < text.size() && k.count < DosKey::kCapacity;)
    if (const uint8_t b = toCp437(nextCodePoint(text, i))) k.bytes[k.count++] = b;
  return k;
}

}  // namespace

uint8_t toCp437(char32_t c) {
  if (c >= 32 && c < 127) return static_cast<uint8_t>(c);
  for (int b = 128; b < 256; ++b)
    if (platform::fromCp437(static_cast<uint8_t>(b)) == c) return static_cast<uint8_t>(b);
  return 0;
}

DosKey translate(const KeyPress& k) {
  const int key = k.physKey;
  const Modifiers m = k.mods;
  if (isKeypad(key)) return keypad(key);
  if ((key == kEnter || key == kKpEnter) && m.alt) {
    DosKey toggle;
    toggle.fullScreenToggle = true;
    return toggle;
  }
  if (key >= kF1 && key <= kF12) return functionKey(key, m);
  for (const Nav& n : kNav)
    if (n.key == key) return ext(m.alt ? n.alt : m.ctrl ? n.ctrl : n.plain);
  if (m.alt) return withAlt(k);
  if (m.ctrl) return withCtrl(k);
  switch (key) {
    case kEnter:
    case kKpEnter: return chr(13);
    case kEscape: return chr(27);
    case kBackspace: return chr(8);
    case kTab: return m.shift ? ext(15) : chr(9);
    default: return typedText(k.text);
  }
}

KeyPress usPress(int key, Modifiers m) {
  KeyPress k;
  k.physKey = key;
  k.mods = m;
  char plain = 0, shifted = 0;
  if (isLetterKey(key)) {
    plain = static_cast<char>('a' + (key - kA));
    shifted = static_cast<char>('A' + (key - kA));
    if (m.capsLock) std::swap(plain, shifted);
  } else if (key >= k1 && key <= k0) {
    plain = key == k0 ? '0' : static_cast<char>('1' + (key - k1));
    shifted = kDigitShifted[key - k1];
  } else if (key == kSpace) {
    plain = shifted = ' ';
  } else {
    for (const Punct& p : kPunct)
      if (p.key == key) plain = p.plain, shifted = p.shifted;
  }
  k.layoutSymbol = isLetterKey(key) ? static_cast<char32_t>('a' + (key - kA)) : static_cast<char32_t>(plain);
  if (plain && !m.ctrl && !m.alt) k.text = std::string(1, m.shift ? shifted : plain);
  return k;
}

Modifiers modifiersOf(HeldKeys h) {
  // Windows-style desktops send AltGr as left Ctrl plus right Alt.
  const bool altGr = h.rightAlt || h.levelShift;
  Modifiers m;
  m.shift = h.leftShift || h.rightShift;
  m.ctrl = (h.leftCtrl || h.rightCtrl) && !altGr;
  m.alt = h.leftAlt && !altGr;
  m.capsLock = h.capsLock;
  return m;
}

}  // namespace kavo::keymap
