// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing size of a new plan: the user steps through the scales 1 to 29
// with + and -, seeing how much the drawing area covers; the choice goes into
// the plan header and sets the default wall spacing.
#pragma once

#include <string>

#include "3_screen/context.h"

namespace kavo::commands {

// The size line: how much the drawing area covers at `scale`.
std::string drawingSizeText(int scale, bool metric);
// The caller has emptied the plan and cleared the drawing area.
void chooseDrawingSize(Context& ctx);

}  // namespace kavo::commands
