// The door command (\ or /): the user marks the hinge, then the latch side of
// the opening, then presses the arrow key for the side the door opens to.
#pragma once

#include "3_screen/context.h"

namespace kavo::commands {

void doorCommand(Context& ctx);

}  // namespace kavo::commands
