// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element table: slot 0 the plan header, slots 1 onwards the elements in
// drawing order, ended by an end marker. Slots are allocated in batches of 51
// and always at least one beyond the end marker.
//
// All 1003 records are reserved up front, so allocating a slot cannot fail
// and no slot is ever written through a missing record.
//
// A plan holds at most 1000 elements. The table could take a 1001st in slot
// 1001, but that slot is where a save writes the end record (and where a load
// puts it), so such an element would be lost; appending refuses it instead.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "2_plan/element.h"

namespace kavo::plan {

constexpr int kLastSlot = 1002;
constexpr int kMaxNextSlot = 1001;
constexpr int kMaxElements = kMaxNextSlot - 1;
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

  // The elements as the plan was last saved, loaded or started: what decides
  // whether closing the program must keep the plan.
  std::vector<PlanElement> lastKept;

  PlanElement& header() { return elementTable[0]; }
  PlanElement& slot(int i) { return elementTable[i]; }
  const PlanElement& slot(int i) const { return elementTable[i]; }
};

// At start-up: slot 0 the header for `scaleFactor`, slots 1 to 51 end markers,
// an empty undo buffer.
void initElementStore(PlanState& plan, uint8_t scaleFactor);
// Empties the plan for a new plan or a load; the undo buffer survives.
void clearPlan(PlanState& plan, uint8_t scaleFactor);
void freeElementSlots(PlanState& plan);
// After slot nextSlot was filled: the next slot becomes the end, keeping
// allocated slots ahead. NextSlot never passes 1001.
void advanceNextSlot(PlanState& plan);

// Whether one more element can be appended and kept.
bool hasRoom(const PlanState& plan);
// Puts `e` into slot NextSlot and advances. Returns false, changing nothing,
// when the plan is full.
bool appendElement(PlanState& plan, const PlanElement& e);
// Takes the element in `slot` out of the plan: every later slot up to the
// end marker moves down one place and NextSlot follows. Returns false,
// changing nothing, when `slot` holds no element.
bool removeSlot(PlanState& plan, int slot);

// The elements, for comparing plans.
std::vector<PlanElement> keptRecords(const PlanState& plan);
// The plan as it stands is saved, loaded or freshly started.
void markKept(PlanState& plan);
bool hasUnkeptChanges(const PlanState& plan);

// The plan header: byte 0 holds the scale factor + 10, bytes 1-2 the
// measurement system a saved plan was drawn in.
uint8_t headerScaleFactor(const PlanState& plan);
void setHeaderScaleFactor(PlanState& plan, uint8_t scaleFactor);

}  // namespace kavo::plan
