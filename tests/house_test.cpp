// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One small house drawn from the keyboard with every building command, on
// the screen and printed onto a 24-pin page: the picture a user sees.
#include <gtest/gtest.h>

#include <string>

#include "2_plan/renderer.h"
#include "script_helpers.h"
#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using test::at;
using test::moves;

std::string houseKeys() {
  std::string k = "F5 ";  // no cross hairs in the picture
  // Outer walls, clockwise from the top-left corner.
  k += at(120, 60) + "Alt+W Enter Enter " + moves(400, 0) + "Enter " + moves(0, 300) + "Enter " +
       moves(-400, 0) + "Enter " + moves(0, -300) + "Enter Esc ";
  k += "Alt+R " + at(140, 80) + "Enter " + moves(160, 120) + "= Enter ";      // a double-walled room
  k += "Alt+R " + at(330, 80) + "Enter " + moves(170, 24) + "F ";             // a framed wall
  k += "Alt+C " + at(420, 250) + "Enter " + moves(36, -36) + "Enter Enter ";  // a round table
  k += "\\ " + at(240, 360) + "Enter " + moves(36, 0) + "Enter 8 ";           // the front door
  k += "\\ " + at(140, 200) + "Enter " + moves(0, 30) + "Enter 6 ";           // the room's door
  k += "Alt+D " + at(120, 400) + "Enter " + moves(400, 0) + "Enter ";         // three dimensions
  k += "Alt+D " + at(560, 60) + "Enter " + moves(0, 300) + "Enter ";
  k += "Alt+D " + at(140, 220) + "Enter " + moves(160, 0) + "Enter ";
  return k + at(600, 440);
}

TEST(House, OnTheScreenAndOnAPage) {
  test::Session s(houseKeys());
  s.run();
  ASSERT_GE(s.elements(), 12);
  EXPECT_EQ(s.beeps(), 0);
  EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "house"), "");

  // The 24-pin printer in portrait at full size: 2.8125 x 0.8 on both axes,
  // on letter paper at 180 dpi.
  gfx::Surface page(1530, 1980);
  gfx::attach(s.ctx.g(), page);
  s.ctx.g().colour = 1;
  s.ctx.units.printMode = true;
  s.ctx.units.printScaleX = s.ctx.units.printScaleY = 2.25;
  plan::printReplay(s.ctx.canvas(), s.ctx.plan);
  page.bkColour = 15;  // white paper in the picture
  EXPECT_EQ(test::compareWithGolden(platform::frameOf(page), "house_page"), "");
}

}  // namespace
}  // namespace kavo
