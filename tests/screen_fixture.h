// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing screen opened on an empty plan, with helpers to put elements
// straight into the table.
#pragma once

#include "1_platform/backend_headless.h"
#include "2_plan/store.h"
#include "3_screen/context.h"
#include "3_screen/status_bar.h"

namespace kavo::test {

struct Screen {
  Screen() : backend(""), platform(backend), ctx(platform) {
    plan::initElementStore(ctx.plan, 1);
    screen::openDrawingScreen(ctx);
  }
  plan::PlanElement& add(uint8_t kind, int x1, int y1, int x2, int y2, uint16_t style = 0) {
    plan::appendElement(ctx.plan, plan::makeElement(kind, x1, y1, x2, y2, style));
    return ctx.plan.slot(ctx.plan.nextSlot - 1);
  }
  int lit() const {
    int n = 0;
    for (int y = 0; y < 470; ++y)
      for (int x = 0; x < 640; ++x) n += platform.display.screen.at(x, y) != 0;
    return n;
  }
  platform::HeadlessBackend backend;
  platform::Platform platform;
  Context ctx;
};

}  // namespace kavo::test
