// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clone command: the last element again, its first point at the cursor.
#include "5_commands/clone.h"

#include <gtest/gtest.h>

#include <cstring>

#include "session.h"

namespace kavo {
namespace {

using plan::PlanElement;

TEST(Clone, KeepsOffsetsRadiiAndAngles) {
  struct Case {
    const char* name;
    PlanElement source;
    int x2, y2;
  };
  PlanElement arc = plan::makeElement(plan::kind::kArc, 300, 200, 0, 180, 2);
  plan::setText(arc, "100");
  const Case cases[] = {
      {"line", plan::makeElement(plan::kind::kLine, 10, 10, 60, 30, 1), 150, 120},
      {"oval", plan::makeElement(plan::kind::kOval, 10, 10, 40, 20, 0), 40, 20},
      {"arc", arc, 0, 180},
      {"double oval", plan::makeElement(plan::kind::kDoubleOval, 10, 10, 40, 20, 0), 40, 20},
  };
  for (const Case& c : cases) {
    const PlanElement copy = commands::cloneAt(c.source, 100, 100);
    EXPECT_EQ(copy.kind, c.source.kind) << c.name;
    EXPECT_EQ(+copy.x1, 100) << c.name;
    EXPECT_EQ(+copy.x2, c.x2) << c.name;
    EXPECT_EQ(+copy.y2, c.y2) << c.name;
    EXPECT_EQ(+copy.style, +c.source.style) << c.name;
    EXPECT_EQ(plan::textOf(copy), plan::textOf(c.source)) << c.name;
  }
}

TEST(Clone, FromTheKeyboard) {
  // A line from the centre 12 pixels right; clone it 12 pixels lower, with
  // the line type changed meanwhile.
  test::Session s("Enter 6 Enter Space = 2 Enter");
  s.run();
  ASSERT_EQ(s.elements(), 2);
  EXPECT_EQ(+s.element(2).x1, 319);
  EXPECT_EQ(+s.element(2).y1, 239 + 12);
  EXPECT_EQ(+s.element(2).x2, 319 + 12);
  EXPECT_EQ(+s.element(2).style, 0);
  EXPECT_EQ(s.pixel(329, 251), 1);  // drawn by the replay, beyond the cursor
}

TEST(Clone, EscEmptyPlansAndErasures) {
  test::Session esc("Enter 6 Enter = 2 Esc");
  esc.run();
  EXPECT_EQ(esc.elements(), 1);
  test::Session empty("= Enter");
  empty.run();
  EXPECT_EQ(empty.elements(), 0);
  EXPECT_EQ(empty.beeps(), 0);
  test::Session erasure("E 6 E = 2 Enter");
  erasure.run();
  EXPECT_EQ(erasure.elements(), 2);
  EXPECT_FALSE(erasure.ctx.plan.planModified);
}

}  // namespace
}  // namespace kavo
