// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/backend_headless.h"

#include <cctype>
#include <string>

namespace kavo::platform {

namespace {

using namespace keymap;

// Pairs each key name the script may use with its keymap code; parseToken compares a token against
// these names after stripping its modifier prefixes.
struct Named {
  std::string_view name;
  int key;
};
constexpr Named kNames[] = {
    {"Enter", kEnter},    {"Esc", kEscape},   {"Backspace", kBackspace},
    {"Tab", kTab},        {"Space", kSpace},  {"F1", kF1},
    {"F2", kF2},          {"F3", kF3},        {"F4", kF4},
    {"F5", kF5},          {"F6", kF6},        {"F7", kF7},
    {"F8", kF8},          {"F9", kF9},        {"F10", kF10},
    {"F11", kF11},        {"F12", kF12},      {"Up", kUp},
    {"Down", kDown},      {"Left", kLeft},    {"Right", kRight},
    {"Home", kHome},      {"End", kEnd},      {"PgUp", kPageUp},
    {"PgDn", kPageDown},  {"Ins", kInsert},   {"Del", kDelete},
    {"KP0", kKp0},        {"KP1", kKp1},      {"KP2", kKp2},
    {"KP3", kKp3},        {"KP4", kKp4},      {"KP5", kKp5},
    {"KP6", kKp6},        {"KP7", kKp7},      {"KP8", kKp8},
    {"KP9", kKp9},        {"KP+", kKpPlus},   {"KP-", kKpMinus},
    {"KP*", kKpMultiply}, {"KP/", kKpDivide}, {"KPEnter", kKpEnter},
};

// The US key that types `c`, and whether it needs Shift.
bool keyForChar(char c, int& key, bool& shift) {
  // Tries every key from kA through kNonUsBackslash, unshifted before shifted, and takes the first
  // whose US press types exactly `c`, so an unshifted match is preferred.
  for (int k = kA; k <= kNonUsBackslash; ++k)
    for (bool shifted : {false, true})
      if (usPress(k, {.shift = shifted}).text == std::string(1, c)) return key = k, shift = shifted, true;
  return false;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  // The string must be strictly longer than the prefix, so "&" alone is not a typed-ahead marker
  // but the character "&", and "Shift+" alone keeps its prefix and is then rejected as an unknown
  // key.
  return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix;
}

ScriptKey parseToken(std::string_view token) {
  ScriptKey k;
  std::string_view rest = token;
  if (startsWith(rest, "&")) k.ahead = true, rest.remove_prefix(1);
  // A typed-ahead "&Pause:N" is not a pause and ends in the unknown-key error; fewer than 8 digits
  // keeps stoi from overflowing, and "Pause:0" also falls through to that error.
  if (startsWith(rest, "Pause:") && !k.ahead) {
    const std::string digits(rest.substr(6));
    if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 8) {
      k.pause_ms = std::stoi(digits);
      if (k.pause_ms > 0) return k;
    }
  }
  if (rest == "Close") return k.close = true, k;
  Modifiers mods;
  // Prefixes may come in any order and may repeat: "Alt+Shift+U" and "Shift+Alt+U" give the same
  // modifiers.
  for (;;) {
    if (startsWith(rest, "Shift+"))
      mods.shift = true, rest.remove_prefix(6);
    else if (startsWith(rest, "Ctrl+"))
      mods.ctrl = true, rest.remove_prefix(5);
    else if (startsWith(rest, "Alt+"))
      mods.alt = true, rest.remove_prefix(4);
    else
      break;
  }
  for (const Named& n : kNames)
    if (n.name == rest) return k.press = usPress(n.key, mods), k;
  // Ctrl or Alt rules out the input-method case below, and it lowers a letter: "Ctrl+A" becomes
  // the A key with Ctrl only, while a bare "A" gets Shift from keyForChar.
  const bool modified = mods.ctrl || mods.alt;
  if (rest.size() == 1) {
    // With Ctrl or Alt a letter names its key, whatever its case.
    const char c = modified ? static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0]))) : rest[0];
    int key = 0;
    bool shift = false;
    if (keyForChar(c, key, shift)) {
      // Shift given as a prefix is kept even when the character needs none, so "Shift+a" presses A
      // with Shift.
      mods.shift = mods.shift || shift;
      return k.press = usPress(key, mods), k;
    }
  }
  // A token starting with a non-ASCII byte ("é") becomes text with no physical key.
  if (!rest.empty() && static_cast<unsigned char>(rest[0]) >= 0x80 && !modified) {
    k.press.text = std::string(rest);
    k.press.mods = mods;
    return k;
  }
  throw std::invalid_argument("unknown key in script: " + std::string(token));
}

}  // namespace

// Splits on runs of whitespace; leading or trailing blanks make no empty token, and an empty
// script gives no entries.
std::vector<ScriptKey> parseKeyScript(std::string_view script) {
  std::vector<ScriptKey> keys;
  size_t i = 0;
  while (i < script.size()) {
    while (i < script.size() && std::isspace(static_cast<unsigned char>(script[i]))) ++i;
    size_t j = i;
    while (j < script.size() && !std::isspace(static_cast<unsigned char>(script[j]))) ++j;
    if (j > i) keys.push_back(parseToken(script.substr(i, j - i)));
    i = j;
  }
  return keys;
}

HeadlessBackend::HeadlessBackend(std::string_view script) : script_(parseKeyScript(script)) {
  // Entries marked "&" at the very start are typed before the program first looks, as in "&Esc
  // Enter".
  typeAheadFrom(0);
}

void HeadlessBackend::append(std::string_view script) {
  const size_t end = script_.size();
  for (ScriptKey& k : parseKeyScript(script)) script_.push_back(std::move(k));
  // Keys typed ahead with nothing left before them are typed at once.
  if (typed_ == end) typeAheadFrom(end);
}

// Types the entries from `i` on that are typed ahead.
void HeadlessBackend::typeAheadFrom(size_t i) {
  typed_ = i;
  while (typed_ < script_.size() && script_[typed_].ahead) ++typed_;
}

// Types entry `next_` together with the typed-ahead burst after it: for "F1 &Esc Enter" with next_
// at 0, typed_ moves past F1 and Esc and stops before Enter.
void HeadlessBackend::typeNext() { typeAheadFrom(next_ + 1); }

// Gives the program the keys typed so far; true when they gave it a code.
bool HeadlessBackend::deliverTyped(std::deque<KeyByte>& keys) {
  bool any = false;
  while (next_ < typed_) {
    const ScriptKey& k = script_[next_];
    if (k.close) {
      // Close is consumed before throwing, so a later call goes on after it.
      if (any) break;  // the keys before it are read first
      ++next_;
      throw CloseRequested{};
    }
    ++next_;
    const DosKey code = translate(k.press);
    for (int i = 0; i < code.count; ++i) keys.push_back({code.bytes[i], k.press.mods});
    // A press that translates to no bytes, such as Alt+Enter, is consumed without counting as a
    // key.
    any = any || code.count > 0;
  }
  return any;
}

bool HeadlessBackend::waitForKey(const Display&, std::deque<KeyByte>& keys, int timeout_ms) {
  // A negative timeout means no limit, marked by -1.
  long budget_ms = timeout_ms < 0 ? -1 : timeout_ms;
  for (;;) {
    if (deliverTyped(keys)) return true;
    if (next_ == script_.size()) throw ScriptEnded{};
    const ScriptKey& k = script_[next_];
    // The next entry is a key or Close: type it and let the loop deliver it.
    if (k.pause_ms == 0) {
      typeNext();
      continue;
    }
    // The pause's end is fixed on the virtual clock by the first wait that reaches it and kept
    // across calls: with Pause:500 from waitedMs 0, a 200 ms wait times out at 200, and a
    // following 400 ms wait ends the pause at 500 with 100 ms left.
    if (pauseEndsMs_ < 0) pauseEndsMs_ = waitedMs + k.pause_ms;
    const long left_ms = pauseEndsMs_ - waitedMs;
    if (budget_ms >= 0 && left_ms > budget_ms) {
      waitedMs += budget_ms;
      return false;
    }
    if (left_ms > 0) {
      waitedMs += left_ms;
      if (budget_ms >= 0) budget_ms -= left_ms;
    }
    pauseEndsMs_ = -1;
    // Skips the pause; only typed-ahead entries after it are typed now, and the next key is typed
    // on the next loop pass.
    typeAheadFrom(++next_);
  }
}

// Delivers only keys already typed, never typing new ones or advancing the clock.
void HeadlessBackend::pollKeys(const Display&, std::deque<KeyByte>& keys) { deliverTyped(keys); }

void HeadlessBackend::playTones(const Display&, std::span<const Tone> played) {
  for (const Tone& t : played) {
    tones.push_back(t);
    waitedMs += t.length_ms;
  }
}

void HeadlessBackend::waitMs(const Display&, int ms) { waitedMs += ms; }

}  // namespace kavo::platform
