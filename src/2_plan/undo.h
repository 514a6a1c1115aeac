// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+U takes the last element off the plan and the screen; Shift+Alt+U puts
// the element taken off last back as the newest element.
#pragma once

#include "2_plan/canvas.h"
#include "2_plan/store.h"

namespace kavo::plan {

// Each returns false where the user is to hear a refusal: nothing to take
// off or put back, or an element whose kind cannot be painted off (it is
// taken off all the same).
bool undo(const Canvas& canvas, PlanState& plan);
bool redo(const Canvas& canvas, PlanState& plan);

}  // namespace kavo::plan
