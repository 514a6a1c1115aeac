// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F1 on the drawing screen: the command keys in two columns over the plan,
// until any key; then the plan is drawn again.
#pragma once

#include "3_screen/context.h"

namespace kavo::screen {

void showHelpScreen(Context& ctx);

}  // namespace kavo::screen
