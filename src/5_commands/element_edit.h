// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Element edit: the user puts the cursor on an element and presses TAB
// until the right one is highlighted (elements that share a spot come in
// plan order), and Enter selects it. Then the cursor keys drag it, + and -
// resize it, Shift+Enter keeps the change, Ctrl+Enter appends the changed
// copy and leaves the element as it was, Del removes it and Esc cancels.
#pragma once

#include "3_screen/context.h"

namespace kavo::alter {

// The caller replays the plan afterwards.
void elementEdit(Context& ctx);

}  // namespace kavo::alter
