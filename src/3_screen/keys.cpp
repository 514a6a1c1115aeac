// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/keys.h"

#include "3_screen/context.h"

namespace kavo::ui {

namespace {

uint8_t upCase(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c; }

}  // namespace

uint8_t readKeyRaw(Context& ctx) {
  ctx.draw.key = platform::readKey(ctx.pf);
  return ctx.draw.key;
}

uint8_t readKeyUpper(Context& ctx) {
  ctx.draw.key = upCase(platform::readKey(ctx.pf));
  return ctx.draw.key;
}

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
