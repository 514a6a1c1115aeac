// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The door command (\ or /): the user marks the hinge, then the latch side of
// the opening, then presses the arrow key for the side the door opens to.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

void doorCommand(Context& ctx);

}  // namespace kavo::commands
