// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening menu, the hub between start-up, plans and options: a new plan,
// a plan from the disk, the tutorial, or the option menu; Esc asks whether to
// quit. It returns only with the drawing screen open on a plan.
#pragma once

#include <string>

namespace kavo {
struct Context;
}

namespace kavo::ui {

void openingMenu(Context& ctx);
// Start-up with a plan named on the command line: loads `name` from the
// current directory and opens the drawing screen on it, as choosing it from
// the opening menu would; a refused plan mode leads to the opening menu.
void openPlanAtStart(Context& ctx, const std::string& name);
// The option menu's USA / Metric switch.
void toggleMeasureSystem(Context& ctx);

}  // namespace kavo::ui
