// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A backend without a window, for tests: keys come from a script, tones are
// recorded instead of played, time is virtual (waits, tones and pauses take
// none), and the display can be written to a PNG file at any point (see
// frame.h).
//
// Script notation: keys separated by blanks. A key is a name (Enter, Esc,
// Backspace, Tab, Space, F1..F12, Up, Down, Left, Right, Home, End, PgUp,
// PgDn, Ins, Del, KP0..KP9, KP+, KP-, KP*, KP/, KPEnter), one character as
// typed on a US keyboard ("a", "A", "+"), or another character, typed as an
// input method would ("é"), with any of the prefixes Shift+, Ctrl+ and Alt+
// ("Shift+Alt+U", "Ctrl+Home"). "Close" closes the window. Alt+Enter is the
// window's full-screen switch: it gives the program nothing.
//
// Keys are typed as a person types: each one when the program next waits for
// a key (a blocking read or a timed wait), never while it only looks whether
// one is waiting; a loop that reads while keys are waiting ends at the keys
// typed so far.
// - "&" before a key types it ahead, in a burst with the key before it, so it
//   is already waiting when the program has read that one ("F1 &Esc"); at the
//   start of the script, before the program first looks ("&Esc Enter").
// - "Pause:N" lets N ms pass, counted from when the program next waits for a
//   key, before the next key is typed: timed waits meanwhile time out.
// When the script runs out, the next wait for a key, timed or not, throws
// ScriptEnded.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "1_platform/platform.h"

namespace kavo::platform {

struct ScriptKey {
  keymap::KeyPress press;
  bool close = false;
  bool ahead = false;  // typed in a burst with the key before it
  int pause_ms = 0;    // more than 0: a pause, and no key
};

// Throws std::invalid_argument naming the token it cannot read.
std::vector<ScriptKey> parseKeyScript(std::string_view script);

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::string_view script = {});

  bool waitForKey(const Display& display, std::deque<KeyByte>& keys, int timeout_ms) override;
  void pollKeys(const Display& display, std::deque<KeyByte>& keys) override;
  void playTones(const Display& display, std::span<const Tone> tones) override;
  void waitMs(const Display& display, int ms) override;

  void append(std::string_view script);
  size_t keysLeft() const { return script_.size() - next_; }

  std::vector<Tone> tones;  // every tone played, in order
  long waitedMs = 0;        // the virtual clock: all waits, tones and pauses

 private:
  bool deliverTyped(std::deque<KeyByte>& keys);
  void typeNext();
  void typeAheadFrom(size_t i);

  std::vector<ScriptKey> script_;
  size_t next_ = 0;   // the first script entry the program has not been given
  size_t typed_ = 0;  // the entries before this one are typed
  long pauseEndsMs_ = -1;
};

}  // namespace kavo::platform
