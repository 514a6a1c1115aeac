// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check every command makes before it draws a new element: a plan holds
// at most 1000 elements, and a refused element is neither drawn nor stored.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

// When the plan has no room for `count` more elements: Beep, say so on the
// status bar, and return true.
bool refuseWhenFull(Context& ctx, int count = 1);

}  // namespace kavo::commands
