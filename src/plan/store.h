// The element table: slot 0 the plan header, slots 1 onwards the elements in
// drawing order, ended by an end marker. Slots are allocated in batches of 51
// and always at least one beyond the end marker.
//
// All 1003 records are reserved up front, so allocating a slot cannot fail
// and no slot is ever written through a missing record.
#pragma once

#include <array>
#include <cstdint>

#include "plan/element.h"

namespace kavo::plan {

constexpr int kLastSlot = 1002;
constexpr int kMaxNextSlot = 1001;  // a plan holds at most 1001 elements
constexpr int kBatch = 51;

struct PlanState {
  std::array<PlanElement, kLastSlot + 1> elementTable{};
  std::array<bool, kLastSlot + 1> allocated{};
  int nextSlot = 0;   // the slot holding the end marker: one past the last element
  int slotCount = 0;  // the highest slot allocated
  int replayEnd = 0;  // the end marker found by the last full replay
  bool planModified = false;

  // Undo keeps one element.
  PlanElement undoBuffer{};
  bool undoHeld = false;

  PlanElement& header() { return elementTable[0]; }
  PlanElement& slot(int i) { return elementTable[i]; }
  const PlanElement& slot(int i) const { return elementTable[i]; }
  int elementCount() const { return nextSlot - 1; }
};

// At start-up: slot 0 the header for `scaleFactor`, slots 1 to 51 end markers,
// an empty undo buffer.
void initElementStore(PlanState& plan, uint8_t scaleFactor);
// Empties the plan for a new plan or a load; the undo buffer survives.
void clearPlan(PlanState& plan, uint8_t scaleFactor);
void freeElementSlots(PlanState& plan);
// After slot nextSlot was filled: the next slot becomes the end, keeping
// allocated slots ahead. A full table keeps replacing element 1001.
void advanceNextSlot(PlanState& plan);

// The plan header: byte 0 holds the scale factor + 10, bytes 1-2 the
// measurement system a saved plan was drawn in.
uint8_t headerScaleFactor(const PlanState& plan);
void setHeaderScaleFactor(PlanState& plan, uint8_t scaleFactor);

}  // namespace kavo::plan
