// A backend without a window, for tests: keys come from a script, tones are
// recorded instead of played, waits take no time, and the display can be
// written to a PNG file at any point (see frame.h).
//
// Script notation: keys separated by blanks. A key is a name (Enter, Esc,
// Backspace, Tab, Space, F1..F12, Up, Down, Left, Right, Home, End, PgUp,
// PgDn, Ins, Del, KP0..KP9, KP+, KP-, KP*, KP/, KPEnter) or one character as
// typed on a US keyboard ("a", "A", "+"), with any of the prefixes Shift+,
// Ctrl+ and Alt+ ("Shift+Alt+U", "Ctrl+Home"). "Close" closes the window.
// When the script runs out, the next key read throws ScriptEnded.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace kavo::platform {

struct ScriptKey {
  int key = 0;  // keymap::PhysKey
  keymap::Modifiers mods;
  bool close = false;
};

// Throws std::invalid_argument naming the token it cannot read.
std::vector<ScriptKey> parseKeyScript(std::string_view script);

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::string_view script = {});

  void waitForKey(const Display& display, std::deque<uint8_t>& keys) override;
  void pollKeys(const Display& display, std::deque<uint8_t>& keys) override;
  keymap::Modifiers modifiers() override { return held_; }
  void playTones(const Display& display, std::span<const Tone> tones) override;
  void waitMs(const Display& display, int ms) override;

  void append(std::string_view script);
  size_t keysLeft() const { return script_.size() - next_; }

  std::vector<Tone> tones;  // every tone played, in order
  long waitedMs = 0;        // the total of all waits, tones included

 private:
  bool deliver(std::deque<uint8_t>& keys);

  std::vector<ScriptKey> script_;
  size_t next_ = 0;
  keymap::Modifiers held_;
};

}  // namespace kavo::platform
