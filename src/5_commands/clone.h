// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clone command (=): the last element of the plan again, at a place the
// user chooses with the cursor. Repeated, it clones the clone.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

void cloneCommand(Context& ctx);
// The copy of `source` with its first point at (x, y).
plan::PlanElement cloneAt(const plan::PlanElement& source, int x, int y);

}  // namespace kavo::commands
