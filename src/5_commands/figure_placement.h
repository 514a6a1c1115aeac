// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+F drops a pre-drawn figure onto the plan: a menu of all 21 figures,
// then the chosen one follows the cursor, TAB turns it, + and - size it, and
// Enter anchors it. Shift+Alt+F picks the figure under the cursor instead and
// copies it (Ctrl+Enter) or moves it (Shift+Enter) the same way.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

// Alt+F, or Shift+Alt+F with Shift held.
void figureKey(Context& ctx);

}  // namespace kavo::commands
