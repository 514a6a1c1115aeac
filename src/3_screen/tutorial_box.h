// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial's message box on the drawing screen: up to 15 lines of text
// in a white box with a thick double frame.
#pragma once

#include <span>
#include <string_view>

#include "3_screen/context.h"

namespace kavo::screen {

// The lines in a white box at (x, y), w by h pixels, over the drawing area;
// the next replay of the plan removes it.
void showTutorialBox(Context& ctx, std::span<const std::string_view> lines, int x, int y, int w, int h);

// The same box as a note over the top of the drawing area, at (50, 10),
// 525 by 125 pixels: the drawing size's guide in the tutorial and the
// warning before a plan with walls is reversed. A line of 62 characters
// fits, and the box covers the heading of the drawing size's screen.
void showMessageBox(Context& ctx, std::span<const std::string_view> lines);

}  // namespace kavo::screen
