// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the plan fuzz targets share: loading a plan from bytes, what must
// hold of the element table after anything a plan file can do, and every
// alter-plan function run over a plan.
#pragma once

#include <cstdlib>
#include <string_view>
#include <vector>

#include "2_plan/store.h"
#include "3_screen/context.h"
#include "4_services/plan_file.h"
#include "5_commands/plan_edits.h"

namespace kavo::fuzz {

inline void check(bool holds) {
  if (!holds) std::abort();
}

inline void checkTable(const plan::PlanState& p) {
  using namespace plan;
  check(p.nextSlot >= 1 && p.nextSlot <= kMaxNextSlot);
  check(p.slot(p.nextSlot).kind == kind::kEndMarker);
  if (p.allocated[kLastSlot]) check(p.slot(kLastSlot).kind == kind::kEndMarker);
  for (int i = 1; i < p.nextSlot; ++i) check(p.slot(i).textLength <= kTextCapacity);
}

// The plan in `data`, as a file of it loads; false when it is no plan.
inline bool loadPlan(Context& ctx, const uint8_t* data, size_t size) {
  plan::initElementStore(ctx.plan, 1);
  files::LoadDamage damage;
  if (!files::readPlan(std::string_view(reinterpret_cast<const char*>(data), size), ctx.plan, damage))
    return false;
  checkTable(ctx.plan);
  return true;
}

// Mirrors, moves, copies and resizes the plan as the alter-plan menu can.
inline void alterEverything(Context& ctx) {
  plan::PlanState& p = ctx.plan;
  alter::reverseHorizontally(p, true);
  alter::reverseVertically(p, false);
  alter::hasWallSystems(p);
  const alter::Box box = alter::planExtent(p);
  alter::shiftPlan(p, 17 - box.left, -box.top);
  const std::vector<int> group = alter::elementsInside(p, {0, 0, 639, 469});
  alter::moveGroup(p, group, 3, -2);
  alter::copyGroup(p, group, -5, 4);
  for (int i = 1; i < p.nextSlot && i < 40; ++i) {
    const plan::PlanElement e = p.slot(i);
    p.slot(i) = alter::resized(e, e, 1.1);
    alter::hits(ctx, p.slot(i), {320, 240});
    alter::elementCategory(e.kind);
  }
  checkTable(p);
}

// Removes the elements one by one from the middle, as purging does.
inline void purgeEverything(plan::PlanState& p) {
  while (p.nextSlot > 1) plan::removeSlot(p, 1 + (p.nextSlot * 7) % (p.nextSlot - 1));
  checkTable(p);
}

}  // namespace kavo::fuzz
