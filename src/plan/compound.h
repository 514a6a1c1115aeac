// The one dispatch point for element kinds whose geometry belongs to the
// drawing and figure commands: framing, dimensions, figures, doors, walls
// and the double-walled shapes. Each primitive takes the record's raw
// coordinates and applies the print transform itself. The caller has set the
// colour and line style the renderer's table asks for.
#pragma once

#include "context.h"
#include "plan/element.h"

namespace kavo::plan {

bool isCompound(uint8_t kind);
void drawCompound(Context& ctx, const PlanElement& e);

}  // namespace kavo::plan
