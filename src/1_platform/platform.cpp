// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/platform.h"

#include <utility>

namespace kavo::platform {

namespace {

// Each tone is a frequency in hertz and a length in milliseconds; the backend plays a list in
// order.
constexpr Tone kBeep[] = {{100, 60}};
constexpr Tone kChirp[] = {{100, 75}, {600, 35}, {100, 75}};
constexpr Tone kHighTone[] = {{900, 250}};

}  // namespace

uint8_t readKey(Platform& p) {
  while (p.keys.empty()) p.backend.waitForKey(p.display, p.keys, -1);
  const KeyByte k = p.keys.front();
  p.keys.pop_front();
  // Keeps the modifiers of the byte just taken, which shiftHeld, ctrlHeld, altHeld and pushKey
  // then use.
  p.lastMods = k.mods;
  return k.code;
}

bool keyPressed(Platform& p) {
  if (p.keys.empty()) p.backend.pollKeys(p.display, p.keys);
  return !p.keys.empty();
}

bool waitForKey(Platform& p, int timeout_ms) {
  // A negative timeout becomes 0 here, so this never reaches the backend's -1 and never waits
  // without limit.
  if (p.keys.empty()) p.backend.waitForKey(p.display, p.keys, timeout_ms < 0 ? 0 : timeout_ms);
  return !p.keys.empty();
}

void pushKey(Platform& p, uint8_t scanCode, uint8_t character) {
  // A zero character marks an extended key, queued as a 0 byte and then the scan code, the same
  // two bytes readKey hands out.
  if (character == 0) {
    p.keys.push_back({0, p.lastMods});
    p.keys.push_back({scanCode, p.lastMods});
  } else {
    p.keys.push_back({character, p.lastMods});
  }
}

bool shiftHeld(Platform& p) { return p.lastMods.shift; }
bool ctrlHeld(Platform& p) { return p.lastMods.ctrl; }
bool altHeld(Platform& p) { return p.lastMods.alt; }

void setDisplayLostHook(Platform& p, std::function<void()> hook) {
  p.backend.setDisplayLostHook(std::move(hook));
}

void beep(Platform& p) { p.backend.playTones(p.display, kBeep); }
void chirp(Platform& p) { p.backend.playTones(p.display, kChirp); }
void highTone(Platform& p) { p.backend.playTones(p.display, kHighTone); }
void waitMs(Platform& p, int ms) { p.backend.waitMs(p.display, ms); }

void enterGraphics(Platform& p) {
  p.display.mode = DisplayMode::kGraphics;
  // The graphics state may be drawing on a printer page, so it is pointed back at the screen.
  gfx::attach(p.gfx, p.display.screen);
  ++p.display.screen.version;
}

void enterText(Platform& p) {
  p.display.mode = DisplayMode::kText;
  console::touch(p.display.console);
}

}  // namespace kavo::platform
