// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every drawing command shares: reading its keys, moving the cursor by
// them, and its three prompt lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "3_screen/context.h"

namespace kavo::commands {

struct CommandKey {
  uint8_t code;   // upper-cased character, or the scan code of an extended key
  bool extended;  // codes are compared as they are: Ins (82) stands for R
};

// NumLock forced, one key read into the shared key variable: a plain key
// upper-cased, an extended key as its scan code (upper-cased too).
CommandKey readCommandKey(Context& ctx);
// The keys that move the cursor, change its speed or the line type: the
// digits 1 to 4 and 6 to 9, + - * Space, and the scan codes of Home, Up,
// PgUp, Left, Right, End, Down, PgDn (so the letters G H I K M O P Q too).
bool isCursorKey(uint8_t code);
// Moves the cursor by the key last read when it is a cursor key or "@" (a
// typed move, typed_move.h); returns whether it was.
bool moveByCursorKey(Context& ctx);
// Draws the cursor where it is, or takes it off there: it is drawn in
// exclusive-or.
void toggleCursor(Context& ctx);
// The first point of a command: the cursor moves by the cursor keys, the
// odometers measuring from where it started, until Enter takes the point
// (true) or Esc cancels the command (false, the plan replayed). Other keys
// are ignored.
bool takeFirstPoint(Context& ctx);
// Beeps when Ctrl or Alt came with the key last read (the key still counts).
void beepIfCtrlOrAlt(Context& ctx);

// A command's three prompt lines, shown only while prompts are on.
struct Prompt {
  std::string_view l1, l2, l3;
};
void showPrompt(Context& ctx, const Prompt& p);
void erasePrompt(Context& ctx, const Prompt& p);  // the same lines in colour 0

}  // namespace kavo::commands
