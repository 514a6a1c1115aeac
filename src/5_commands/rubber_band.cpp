// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/rubber_band.h"

#include "2_plan/renderer.h"
#include "3_screen/status_bar.h"

namespace kavo::commands {

namespace {

constexpr uint16_t kDotted = 2;

}  // namespace

void drawRubberBand(Context& ctx, plan::PlanElement shape) {
  // Only this copy is made dotted, because the shape is passed by value.
  shape.style = kDotted;
  // Copy-put draws the band over what is below it instead of combining with it.
  ctx.g().writeMode = gfx::kCopyPut;
  plan::draw(ctx.canvas(), shape, plan::Ink::screen());
  screen::showLineType(ctx, ctx.draw.lineType);
}

void eraseRubberBand(Context& ctx, plan::PlanElement shape) {
  shape.style = ctx.draw.lineType;
  plan::draw(ctx.canvas(), shape, plan::Ink::in(0));
  // Restored so that later drawing is not left in colour 0.
  ctx.g().colour = ctx.config.drawFore;
}

}  // namespace kavo::commands
