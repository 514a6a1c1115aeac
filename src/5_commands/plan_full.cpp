// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/plan_full.h"

#include "3_screen/status_bar.h"

namespace kavo::commands {

bool refuseWhenFull(Context& ctx, int count) {
  if (ctx.plan.nextSlot - 1 + count <= plan::kMaxElements) return false;
  platform::beep(ctx.pf);
  screen::showMessage(ctx, " The plan is full: 1000 elements");
  return true;
}

}  // namespace kavo::commands
