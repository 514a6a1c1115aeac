// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform: everything the program reaches the outside through. The rest
// of the program includes this header (and graphics.h, console.h) only.
//
// A backend (SDL window, or headless for tests) supplies key presses, tones
// and waits, and presents the display at those wait points. Key reads and
// waits may unwind the program with CloseRequested (the window was closed,
// or SIGTERM/SIGHUP/SIGINT/SIGQUIT) or, headless, with ScriptEnded.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>

#include "1_platform/console.h"
#include "1_platform/graphics.h"
#include "1_platform/keymap.h"

namespace kavo::platform {

enum class DisplayMode { kText, kGraphics };

// What is on the monitor: the graphics screen or the text console.
struct Display {
  DisplayMode mode = DisplayMode::kText;
  gfx::Surface screen{640, 480};
  console::Console console;
};

struct Tone {
  int frequency_hz;  // 0: silence
  int length_ms;
};

struct CloseRequested {};
struct ScriptEnded {};

// One byte of a key press, with the Shift, Ctrl and Alt held when its key
// went down: a key typed ahead is judged by its own modifiers, not by those
// held when the program gets round to reading it.
struct KeyByte {
  uint8_t code;
  keymap::Modifiers mods;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Presents `display` if it changed, then sleeps until a key press arrives
  // or `timeout_ms` have passed (-1: no limit), appending the press's bytes to
  // `keys`. Returns whether a key came.
  virtual bool waitForKey(const Display& display, std::deque<KeyByte>& keys, int timeout_ms) = 0;
  // Presents if due, and appends the keys already typed, without waiting.
  virtual void pollKeys(const Display& display, std::deque<KeyByte>& keys) = 0;
  // Plays the tones one after another, returning when they have sounded.
  virtual void playTones(const Display& display, std::span<const Tone> tones) = 0;
  virtual void waitMs(const Display& display, int ms) = 0;
  // `hook` runs when the display goes away under the program, which then
  // ends with exit code 1: there is no unwinding from there. Empty: none.
  virtual void setDisplayLostHook(std::function<void()> hook) { (void)hook; }
};

struct Platform {
  explicit Platform(Backend& b) : backend(b) { gfx::attach(gfx, display.screen); }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Backend& backend;
  Display display;
  gfx::Graphics gfx;           // the current graphics device: the screen or a printer page
  std::deque<KeyByte> keys;    // bytes read from the keyboard but not yet taken
  keymap::Modifiers lastMods;  // those of the key last read
};

// Keyboard: one byte per read, 0 announcing an extended key's scan code.
uint8_t readKey(Platform& p);
// Whether a key is waiting, without waiting for one.
bool keyPressed(Platform& p);
// Sleeps until a key is waiting or `timeout_ms` have passed, and says whether
// one is: for loops that keep something moving while they wait for a key.
bool waitForKey(Platform& p, int timeout_ms);
// Puts a keystroke at the end of the queue; it carries the modifiers of the
// key last read, so a key read and pushed back reads the same again.
void pushKey(Platform& p, uint8_t scanCode, uint8_t character);
// The keypad always yields digits here, so NumLock needs no forcing.
inline void forceNumLock(Platform&) {}
// Shift, Ctrl and Alt as they were held when the key last read went down
// (Alt: the left key only); none before the first key.
bool shiftHeld(Platform& p);
bool ctrlHeld(Platform& p);
bool altHeld(Platform& p);
// Registers what to run when the display goes away (see Backend).
void setDisplayLostHook(Platform& p, std::function<void()> hook);

// Sounds.
void beep(Platform& p);      // a refused key, an option turned off
void chirp(Platform& p);     // an option turned on
void highTone(Platform& p);  // a file or driver failure
void waitMs(Platform& p, int ms);

// Display modes. Entering graphics attaches the screen and resets the state.
void enterGraphics(Platform& p);
void enterText(Platform& p);

}  // namespace kavo::platform
