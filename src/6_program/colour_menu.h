// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour menu of the option menu: the eleven colours of the settings,
// stepped through the 16-colour palette one group at a time on a screen that
// shows the effect at once. Enter keeps and saves a group, Esc takes it back.
#pragma once

namespace kavo {
struct Context;
}

namespace kavo::ui {

// Returns kMenuEsc when the menu itself was left with Esc.
int colourMenu(Context& ctx);
// Puts back the colours the program came with, and saves them.
void factoryColours(Context& ctx);

}  // namespace kavo::ui
