// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of the keys the program reads: one byte each, the character,
// or for an extended key its scan code (read after a 0 byte). Both share one
// code space, so Up (72) is also "H" wherever codes are compared.
#pragma once

#include <cstdint>

namespace kavo::key {

constexpr uint8_t kBackspace = 8, kTab = 9, kCtrlEnter = 10, kEnter = 13, kEsc = 27;
constexpr uint8_t kAltX = 45;
constexpr uint8_t kF1 = 59, kF5 = 63;
constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
                  kPgDn = 81;
constexpr uint8_t kIns = 82, kDel = 83;  // Del's code is also the letter S
constexpr uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlHome = 119;
// Alt+Ctrl+F10 ends the program from anywhere a prompt reads keys; it also
// stands for a refused key in the menus.
constexpr uint8_t kExit = 232;

}  // namespace kavo::key
