/*
 * Keeps the element table's slot bookkeeping: which slots are allocated, the end marker at
 * nextSlot, and the header in slot 0, whose kind byte holds the scale factor. initElementStore and
 * clearPlan both reset the table and then call advanceNextSlot from nextSlot 0. That moves the end
 * to slot 1 and allocates the first batch.
 */
#include "plan/store.h"

#include <algorithm>

namespace kavo::plan {

namespace {

void resetHeader(PlanState& plan, uint8_t scaleFactor) {
  plan.header() = PlanElement{};
  setHeaderScaleFactor(plan, scaleFactor);
}

PlanElement endMarker() {
  PlanElement e{};
  e.kind = kind::kEndMarker;
  return e;
}

}  // namespace

uint8_t headerScaleFactor(const PlanState& plan) {
  // The kind byte minus 10; e.g. a scale factor of 4 is stored as 14.
  return static_cast<uint8_t>(plan.elementTable[0].kind - 10);
}

void setHeaderScaleFactor(PlanState& plan, uint8_t scaleFactor) {
  plan.header().kind = static_cast<uint8_t>(scaleFactor + 10);
}

void initElementStore(PlanState& plan, uint8_t scaleFactor) {
  plan.allocated.fill(false);
  plan.allocated[0] = true;
  resetHeader(plan, scaleFactor);
  plan.undoBuffer = PlanElement{};
  plan.undoHeld = false;
  plan.slotCount = 1;
  plan.nextSlot = 0;
  plan.replayEnd = 0;
  advanceNextSlot(plan);
}

void freeElementSlots(PlanState& plan) {
  // Frees slots 1 to slotCount and leaves slot 0 allocated; the slots above slotCount are free
  // already.
  for (int i = 1; i <= plan.slotCount; ++i) {
    plan.allocated[i] = false;
    plan.elementTable[i] = PlanElement{};
  }
  // With slotCount back at 1, the next advance allocates again from slot 1.
  plan.slotCount = 1;
}

void clearPlan(PlanState& plan, uint8_t scaleFactor) {
  freeElementSlots(plan);
  resetHeader(plan, scaleFactor);
  plan.replayEnd = 0;
  plan.nextSlot = 0;
  advanceNextSlot(plan);
}

void advanceNextSlot(PlanState& plan) {
  // The clamp means a nextSlot of 1001 is still 1001 after the increment, so a full table keeps
  // writing into slot 1001.
  if (plan.nextSlot > kMaxNextSlot - 1) plan.nextSlot = kMaxNextSlot - 1;
  ++plan.nextSlot;
  // Allocates slotCount through slotCount + 50, capped at 1002, as end markers. After init
  // nextSlot is 1 and slotCount 1, and 3 > 1 allocates slots 1 to 51. When nextSlot reaches 50, 52
  // > 51 allocates slots 51 to 101.
  if (plan.nextSlot + 2 > plan.slotCount) {
    const int last = plan.slotCount + kBatch - 1;
    for (int i = plan.slotCount; i <= last && plan.slotCount < kLastSlot; ++i) {
      plan.slotCount = i;
      plan.allocated[i] = true;
      plan.elementTable[i] = endMarker();
    }
  }
  // A full table: slot 1002 is always the end marker behind element 1001.
  if (plan.nextSlot == kMaxNextSlot && plan.slotCount == kLastSlot)
    plan.elementTable[kLastSlot] = endMarker();
}

}  // namespace kavo::plan
