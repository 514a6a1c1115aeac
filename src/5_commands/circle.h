// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The circle command (Alt+C): the centre, then the rim pulled out with the
// cursor (each radius follows its own axis, so the cursor sits on the corner
// of the ellipse's bounding box), then the finished shape moved to its place.
// Enter makes an oval, = a double-walled oval after the wall spacing is
// chosen.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

void circleCommand(Context& ctx);

}  // namespace kavo::commands
