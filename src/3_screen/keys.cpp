// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/keys.h"

#include "3_screen/context.h"

namespace kavo::ui {

namespace {

uint8_t upCase(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c; }

// Keeps the byte read, and whether it is a scan code: the byte after a 0.
uint8_t keep(Context& ctx, uint8_t code) {
  DrawingState& d = ctx.draw;
  d.keyExtended = d.scanCodeNext;
  d.scanCodeNext = code == 0 && !d.keyExtended;
  d.key = code;
  return code;
}

}  // namespace

uint8_t readKeyRaw(Context& ctx) { return keep(ctx, platform::readKey(ctx.pf)); }

uint8_t readKeyUpper(Context& ctx) { return keep(ctx, upCase(platform::readKey(ctx.pf))); }

uint8_t readKeyFromSet(Context& ctx, const KeySet& allowed) {
  for (;;) {
    const uint8_t k = readKeyUpper(ctx);
    if (allowed.test(k)) return k;
    platform::beep(ctx.pf);
  }
}

void waitAnyKey(Context& ctx) {
  if (readKeyRaw(ctx) == 0) readKeyRaw(ctx);
}

}  // namespace kavo::ui
