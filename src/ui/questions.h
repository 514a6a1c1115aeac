// Questions and prompts on the graphics screen.
#pragma once

#include <string_view>

#include "context.h"

namespace kavo::ui {

void showQuestionScreen(Context& ctx, std::string_view l1, std::string_view l2, std::string_view l3,
                        std::string_view l4);

uint8_t askLeaveDrawing(Context& ctx);  // Esc, A, S or X
void showLoadQuestion(Context& ctx);     // read Esc, A or S afterwards
void showAbandonQuestion(Context& ctx);

}  // namespace kavo::ui
