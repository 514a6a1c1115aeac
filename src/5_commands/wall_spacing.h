// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wall spacing: how far apart the two faces of a double wall are drawn,
// 2 to 36 pixels. The chooser is a small box in the middle of the screen
// with two sample lines that move apart and together; the box stays on the
// screen afterwards, and every caller redraws the drawing area.
#pragma once

#include <string>

#include "3_screen/context.h"

namespace kavo::commands {

constexpr int kMinWallSpacing = 2, kMaxWallSpacing = 36;

// The spacing as the box labels it: inches with a double quote, or " mm".
std::string wallSpacingLabel(int spacing, int scaleFactor, bool metric);
// Up (8, or the Up arrow) narrows, Down (2, Down arrow) widens, Enter takes
// the spacing, Esc puts back the one in force when the box opened.
void chooseWallSpacing(Context& ctx);

}  // namespace kavo::commands
