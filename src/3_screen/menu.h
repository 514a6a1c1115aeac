// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered menu driver behind the opening, option, colour and printer
// menus: up to nine items, chosen with the arrows and Enter or by a digit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavo {
struct Context;
}

namespace kavo::ui {

constexpr int kMenuEsc = 27;   // the menu was left with Esc (its windows are closed)
constexpr int kMenuHelp = 59;  // F1: the menu's windows are still open for the help window

// Thrown when the user answers N to the quit question of a menu: every
// screen in between is abandoned and the opening menu shows again.
struct BackToOpeningMenu {};

// Shows `items` (at most nine) around text row `centreRow` and returns the
// item chosen (1 to 9), kMenuEsc or kMenuHelp. Alt+X asks whether to quit.
int runNumberedMenu(Context& ctx, std::string_view title, const std::vector<std::string>& items,
                    int centreRow);
// The " F-1 = Help" box the menus show beside themselves.
void helpKeyBox(Context& ctx);
// A help window over a menu: the lines in the help colours until a key is
// pressed, then every window closes.
void showHelpWindow(Context& ctx, int x1, int y1, int x2, int y2, std::string_view title,
                    const std::vector<std::string>& lines);

}  // namespace kavo::ui
