// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plans for the alter-plan tests: one holding every element kind, and the
// plan file a session loads them from.
#pragma once

#include <string>
#include <vector>

#include "2_plan/figures.h"
#include "2_plan/store.h"
#include "4_services/plan_file.h"
#include "records.h"

namespace kavo::test {

using plan::PlanElement;
namespace kind = plan::kind;

// Every kind at least once, inside the drawing area: every figure in every
// variant, every door swing, every wall kind, arcs, texts, and a cleared
// area whose corners are in order.
inline std::vector<PlanElement> mixedPlan() {
  std::vector<PlanElement> p = {
      record(kind::kLine, 100, 100, 200, 150),
      record(kind::kEraseLine, 110, 100, 150, 100, {}, 1),
      record(kind::kText, 50, 400, 98, 405, "Kitchen"),
      record(kind::kRectangle, 300, 50, 400, 120, {}, 1),
      record(kind::kCircle, 500, 80, 20, 0),
      record(kind::kOval, 200, 300, 40, 25, {}, 2),
      record(kind::kClearedArea, 120, 200, 160, 240),
      record(kind::kFraming, 300, 200, 420, 224, "16"),
      record(kind::kDimension, 100, 440, 400, 440),
      record(kind::kDimension, 600, 40, 600, 300),
      record(kind::kArc, 450, 300, 0, 90, "40"),
      record(kind::kArc, 450, 300, 200, 300, "25"),
      record(kind::kDoubleOval, 520, 380, 30, 20, "4"),
      record(kind::kDoubleRectangle, 20, 20, 90, 80, "4"),
  };
  for (int figure = 0; figure < plan::kFigureCount; ++figure)
    for (int variant = 0; variant <= 4; ++variant)
      p.push_back(record(plan::figureKind(figure, variant), 30 + 28 * figure, 150 + 30 * variant, 0, 0,
                         variant % 2 ? "1.0" : "0.7"));
  for (int code = 1; code <= 8; ++code)
    p.push_back(record(kind::kDoor, 40 * code, 330, 40 * code + 30, 330 + code, std::to_string(code)));
  for (int k = kind::kWallStart; k <= kind::kLastWallCorner; ++k)
    p.push_back(record(static_cast<uint8_t>(k), 10 * k - 2400, 20, 10 * k - 2390, 60, "6"));
  return p;
}

inline plan::PlanState planOf(const std::vector<PlanElement>& elements) {
  plan::PlanState p;
  plan::initElementStore(p, 1);
  for (const PlanElement& e : elements) plan::appendElement(p, e);
  return p;
}

// NAME.PLN in the current directory, saved in USA mode.
inline void writePlanFile(const std::string& name, const std::vector<PlanElement>& elements) {
  const plan::PlanState p = planOf(elements);
  files::writeRecords(name + ".PLN", files::planRecords(p, 0), files::Create::kReplace);
}

}  // namespace kavo::test
