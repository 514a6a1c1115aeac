// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text command: one line typed into the plan at the cursor, edited on
// the graphics screen. The confirmed line becomes a text element and the
// cursor drops one text line, ready for the next.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

// Ins on the drawing screen; runs with the cursor not drawn.
void textCommand(Context& ctx);

}  // namespace kavo::commands
