// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading keys into the shared key variable, the one the drawing loop and
// every command and prompt reads into.
#pragma once

#include <cstdint>

#include "3_screen/windows.h"

namespace kavo {
struct Context;
}

namespace kavo::ui {

// One key byte, as it is (the drawing loop's scan codes: Ctrl+F4, 97, is not "a").
uint8_t readKeyRaw(Context& ctx);
// One key byte upper-cased, whether a character or a scan code, as the
// prompts compare them.
uint8_t readKeyUpper(Context& ctx);
// Reads until a byte in `allowed` arrives, beeping at every other one.
uint8_t readKeyFromSet(Context& ctx, const KeySet& allowed);
// Waits for any key and takes it whole, an extended key's scan code included.
void waitAnyKey(Context& ctx);

}  // namespace kavo::ui
