// The platform: everything the program reaches the outside through. The rest
// of the program includes this header (and graphics.h, console.h) only.
//
// A backend (SDL window, or headless for tests) supplies key presses, tones
// and waits, and presents the display at those wait points. Key reads and
// waits may unwind the program with CloseRequested (the window was closed,
// or SIGTERM/SIGHUP) or, headless, with ScriptEnded.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keymap.h"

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

class Backend {
 public:
  virtual ~Backend() = default;
  // Presents `display` if it changed, then blocks until a key press arrives
  // and appends its bytes to `keys`.
  virtual void waitForKey(const Display& display, std::deque<uint8_t>& keys) = 0;
  // Presents if due, and appends any key presses already made, without blocking.
  virtual void pollKeys(const Display& display, std::deque<uint8_t>& keys) = 0;
  // Shift, Ctrl and Alt as held now (Alt: the left key only).
  virtual keymap::Modifiers modifiers() = 0;
  // Plays the tones one after another, returning when they have sounded.
  virtual void playTones(const Display& display, std::span<const Tone> tones) = 0;
  virtual void waitMs(const Display& display, int ms) = 0;
};

struct Platform {
  explicit Platform(Backend& b) : backend(b) { gfx::attach(gfx, display.screen); }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Backend& backend;
  Display display;
  gfx::Graphics gfx;         // the current graphics device: the screen or a printer page
  std::deque<uint8_t> keys;  // bytes read from the keyboard but not yet taken
};

// Keyboard: one byte per read, 0 announcing an extended key's scan code.
uint8_t readKey(Platform& p);
bool keyPressed(Platform& p);
void pushKey(Platform& p, uint8_t scanCode, uint8_t character);
// The keypad always yields digits here, so NumLock needs no forcing.
inline void forceNumLock(Platform&) {}
bool shiftHeld(Platform& p);
bool ctrlHeld(Platform& p);
bool altHeld(Platform& p);

// Sounds.
void beep(Platform& p);      // a refused key, an option turned off
void chirp(Platform& p);     // an option turned on
void highTone(Platform& p);  // a file or driver failure
void waitMs(Platform& p, int ms);

// Display modes. Entering graphics attaches the screen and resets the state.
void enterGraphics(Platform& p);
void enterText(Platform& p);

}  // namespace kavo::platform
