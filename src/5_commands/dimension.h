// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dimension command (Alt+D): the user places the start and the end with
// the cursor, and a dimension between them is appended. Its length is
// measured each time it is drawn. Taking both points ends a pending line.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

void dimensionCommand(Context& ctx);

}  // namespace kavo::commands
