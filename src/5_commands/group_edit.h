// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Group edit: the user drags open an area, every element inside it is
// highlighted, and a box the size of the area then follows the cursor keys.
// Shift+Enter moves the group by the box's offset, Ctrl+Enter appends a
// moved copy of it, Del deletes it and Esc leaves the plan as it was.
#pragma once

#include "3_screen/context.h"

namespace kavo::alter {

// The caller replays the plan afterwards.
void groupEdit(Context& ctx);

}  // namespace kavo::alter
