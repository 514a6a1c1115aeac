// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The typed move: "@" opens a one-line entry in the status bar's mode box,
// and Enter moves the cursor by the distance typed there (typed_distance.h
// says what it reads). Esc takes the entry away and nothing moves. An entry
// that cannot be read, rounds to no move or leaves the drawing area is
// refused with a beep and a word in the box; the next key edits it again.
#pragma once

#include <cstdint>

#include "3_screen/context.h"

namespace kavo::screen {

constexpr uint8_t kTypedMoveKey = '@';

// Which moves a command takes: any, or only across and up and down (walls
// and dimensions, whose keypad steps are straight).
enum class MoveDirections : uint8_t { kAny, kAlongAxes };
// Where the moved cursor may be: in the drawing area, or anywhere a
// coordinate reaches (a move box, which checks its own edges and puts the
// cursor back).
enum class MoveRange : uint8_t { kDrawingArea, kAnywhere };

// Whether the key last read is "@" typed, not F6, whose scan code is the
// same 64.
bool isTypedMoveKey(const Context& ctx);
// When the key last read is "@", reads the entry and makes its move; returns
// whether the key was "@". The shared key variable holds "@" again
// afterwards, so the Enter that closed the entry confirms nothing else.
bool typedMoveKey(Context& ctx, MoveDirections directions = MoveDirections::kAny,
                  MoveRange range = MoveRange::kDrawingArea);

}  // namespace kavo::screen
