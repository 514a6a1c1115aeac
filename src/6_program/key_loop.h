// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing screen's key loop: read a key, take the cursor off, run the
// key's command from the two key tables, put the cursor back and refresh
// the status bar.
#pragma once

#include "3_screen/context.h"

namespace kavo::screen {

// Runs until the program ends (ProgramExit) or the platform unwinds it.
[[noreturn]] void runDrawingLoop(Context& ctx);
// One pass of the loop: one key and its command.
void handleOneKey(Context& ctx);

}  // namespace kavo::screen
