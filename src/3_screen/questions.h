// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Questions and prompts on the graphics screen.
#pragma once

#include <string_view>

#include "3_screen/context.h"

namespace kavo::ui {

// Three centred lines at the top of the drawing area (y = 20, 50, 80) in
// Triplex: the drawing commands' prompts, erased by drawing them in colour 0.
void showPromptLines(Context& ctx, std::string_view l1, std::string_view l2, std::string_view l3, int colour);
// Four centred lines over the cleared drawing area, in the prompt colour.
void showQuestionScreen(Context& ctx, std::string_view l1, std::string_view l2, std::string_view l3,
                        std::string_view l4);

uint8_t askLeaveDrawing(Context& ctx);  // Esc, A, S or X
void showLoadQuestion(Context& ctx);    // read Esc, A or S afterwards
void showAbandonQuestion(Context& ctx);

}  // namespace kavo::ui
