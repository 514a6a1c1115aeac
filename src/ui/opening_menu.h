// The opening menu, the hub between start-up, plans and options: a new plan,
// a plan from the disk, the tutorial, or the option menu; Esc asks whether to
// quit. It returns only with the drawing screen open on a plan.
#pragma once

namespace kavo {
struct Context;
}

namespace kavo::ui {

void openingMenu(Context& ctx);
// The option menu's USA / Metric switch.
void toggleMeasureSystem(Context& ctx);

}  // namespace kavo::ui
