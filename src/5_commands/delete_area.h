// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Delete area: a rectangle of the plan is wiped by appending a cleared-area
// element, which clears its rectangle whenever the plan is replayed.
// Everything drawn before it there goes; everything drawn after it stays.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

// Del on the drawing screen; runs with the cursor drawn.
void deleteAreaCommand(Context& ctx);

}  // namespace kavo::commands
