// Alt+U takes the last element off the plan and the screen; Shift+Alt+U puts
// the element taken off last back as the newest element.
#pragma once

#include "context.h"

namespace kavo::plan {

void undo(Context& ctx);
void redo(Context& ctx);

}  // namespace kavo::plan
