// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/store.h"

#include <algorithm>
#include <cstring>

namespace kavo::plan {

namespace {

// The header becomes an all-zero record; only its kind byte is then set, because that byte holds
// the scale factor plus 10.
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

// This is the inverse of setHeaderScaleFactor: a kind byte of 13 gives scale 3. A byte below 10
// wraps round in uint8_t, so 0 gives 246.
uint8_t headerScaleFactor(const PlanState& plan) {
  return static_cast<uint8_t>(plan.elementTable[0].kind - 10);
}

void setHeaderScaleFactor(PlanState& plan, uint8_t scaleFactor) {
  plan.header().kind = static_cast<uint8_t>(scaleFactor + 10);
}

void initElementStore(PlanState& plan, uint8_t scaleFactor) {
  plan.allocated.fill(false);
  // Slot 0 holds the header and is allocated from the start.
  plan.allocated[0] = true;
  resetHeader(plan, scaleFactor);
  plan.undoBuffer = PlanElement{};
  plan.undoHeld = false;
  plan.slotCount = 1;
  plan.nextSlot = 0;
  plan.replayEnd = 0;
  // With slotCount 1 and nextSlot 0, this moves nextSlot to 1. Because 1 + 2 > 1, it then
  // allocates slots 1 to 51 as end markers.
  advanceNextSlot(plan);
  // An empty new plan counts as kept, so hasUnkeptChanges reports false until something changes.
  markKept(plan);
}

void freeElementSlots(PlanState& plan) {
  for (int i = 1; i <= plan.slotCount; ++i) {
    plan.allocated[i] = false;
    plan.elementTable[i] = PlanElement{};
  }
  // Only the header remains. NextSlot is not touched here, so the caller must reset it, as
  // clearPlan does.
  plan.slotCount = 1;
}

void clearPlan(PlanState& plan, uint8_t scaleFactor) {
  freeElementSlots(plan);
  resetHeader(plan, scaleFactor);
  plan.replayEnd = 0;
  plan.nextSlot = 0;
  advanceNextSlot(plan);
  markKept(plan);
}

void advanceNextSlot(PlanState& plan) {
  // The clamp means nextSlot ends at most at kMaxNextSlot (1001) after the increment.
  if (plan.nextSlot > kMaxNextSlot - 1) plan.nextSlot = kMaxNextSlot - 1;
  ++plan.nextSlot;
  // More slots are allocated once fewer than two lie beyond nextSlot. The batch starts at
  // slotCount itself, so each batch adds 50 slots: first 1 to 51, then 51 to 101 when nextSlot
  // reaches 50, stopping at slot 1002.
  if (plan.nextSlot + 2 > plan.slotCount) {
    const int last = plan.slotCount + kBatch - 1;
    for (int i = plan.slotCount; i <= last && plan.slotCount < kLastSlot; ++i) {
      plan.slotCount = i;
      plan.allocated[i] = true;
      plan.elementTable[i] = endMarker();
    }
  }
}

// A nextSlot of 1001 means slots 1 to 1000 are full, which is 1000 elements.
bool hasRoom(const PlanState& plan) { return plan.nextSlot < kMaxNextSlot; }

bool appendElement(PlanState& plan, const PlanElement& e) {
  if (!hasRoom(plan)) return false;
  // The element overwrites the end marker. advanceNextSlot writes no marker of its own; the slot
  // after is expected to hold one already.
  plan.slot(plan.nextSlot) = e;
  advanceNextSlot(plan);
  return true;
}

bool removeSlot(PlanState& plan, int slot) {
  // This refuses the header slot, any slot at or past the end marker, and a nextSlot beyond 1001,
  // so the read of i + 1 below stays within slot 1002.
  if (slot < 1 || slot >= plan.nextSlot || plan.nextSlot > kMaxNextSlot) return false;
  // The end marker moves down with the elements. For example, removing slot 2 with nextSlot 4
  // copies 3 into 2 and 4 into 3, and nextSlot becomes 3.
  for (int i = slot; i < plan.nextSlot; ++i) plan.slot(i) = plan.slot(i + 1);
  --plan.nextSlot;
  plan.slot(plan.nextSlot).kind = kind::kEndMarker;  // whatever the slot after held
  return true;
}

std::vector<PlanElement> keptRecords(const PlanState& plan) {
  // For example, a nextSlot of 4 gives slots 1 to 3; a nextSlot of 0 clamps to 1 and gives no
  // records.
  const int end = std::clamp(plan.nextSlot, 1, kMaxNextSlot);  // before start-up the table is empty
  return std::vector<PlanElement>(plan.elementTable.begin() + 1, plan.elementTable.begin() + end);
}

void markKept(PlanState& plan) { plan.lastKept = keptRecords(plan); }

bool hasUnkeptChanges(const PlanState& plan) {
  const std::vector<PlanElement> now = keptRecords(plan);
  // Records are compared byte for byte, so any byte that differs counts as a change. The empty
  // check keeps memcmp away from the data pointers of empty vectors.
  return now.size() != plan.lastKept.size() ||
         (!now.empty() &&
          std::memcmp(now.data(), plan.lastKept.data(), now.size() * sizeof(PlanElement)) != 0);
}

}  // namespace kavo::plan
