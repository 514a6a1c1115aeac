#include "plan/compound.h"

namespace kavo::plan {

bool isCompound(uint8_t k) {
  return k == kind::kFraming || k == kind::kDimension || isFigure(k) || k == kind::kDoor || isWall(k) ||
         k == kind::kDoubleOval || k == kind::kDoubleRectangle;
}

// Each kind calls its command's primitive as that command lands; a kind whose
// command is not built yet draws nothing.
void drawCompound(Context&, const PlanElement& e) {
  switch (e.kind) {
    case kind::kFraming:          // the rectangle command's stud framing
    case kind::kDimension:        // the dimension command
    case kind::kDoor:             // the door command
    case kind::kDoubleOval:       // the circle command's double-walled oval
    case kind::kDoubleRectangle:  // the rectangle command's double-walled rectangle
      break;
    default:  // figures and wall segments
      break;
  }
}

}  // namespace kavo::plan
