// Questions and prompts on the graphics screen, and reading a key from a set.
#pragma once

#include <initializer_list>
#include <string_view>

#include "context.h"

namespace kavo::ui {

// Reads one key byte into the shared key variable, as it is or upper-cased.
// Scan codes are read as they are: Ctrl+F4 (97) is not "a".
uint8_t readKeyRaw(Context& ctx);
uint8_t readKeyUpper(Context& ctx);
// Reads until a key in `allowed` arrives, beeping at every other key.
uint8_t readKeyFromSet(Context& ctx, std::initializer_list<uint8_t> allowed);

void showQuestionScreen(Context& ctx, std::string_view l1, std::string_view l2, std::string_view l3,
                        std::string_view l4);

uint8_t askLeaveDrawing(Context& ctx);  // Esc, A, S or X

}  // namespace kavo::ui
