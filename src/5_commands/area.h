// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Area calculation: the user lays rectangles over the plan; each is shaded
// and labelled with its area, and the status bar keeps the running total.
// Nothing is added to the plan; the shading goes with the replay at the end.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

// A side of `d_px` pixels in feet (USA) or metres (Metric) at the plan's scale.
double sideInUnits(const Context& ctx, int d_px);

// [ or ] on the drawing screen; runs with the cursor not drawn, until Esc.
void areaCommand(Context& ctx);

}  // namespace kavo::commands
