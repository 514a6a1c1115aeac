// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways the program ends: both leave through ProgramExit, which the
// run as a whole catches.
#pragma once

#include "3_screen/context.h"

namespace kavo::screen {

// The closing screen and message, then the end with `code`.
[[noreturn]] void exitProgram(Context& ctx, int code);
// Leaves graphics and ends with `code`, without a question or message.
[[noreturn]] void endAtOnce(Context& ctx, int code);

}  // namespace kavo::screen
