// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangle command (Alt+R): one corner, then the opposite corner pulled
// out as a dotted rubber band. The key that confirms it says what is made: R
// or Enter a rectangle, F a framing rectangle (studs 16 on centre, 24 with
// Shift), = a double-walled rectangle after the wall spacing is chosen.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

void rectangleCommand(Context& ctx);

}  // namespace kavo::commands
