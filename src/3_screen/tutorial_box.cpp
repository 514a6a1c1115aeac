// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/tutorial_box.h"

#include "2_plan/renderer.h"

namespace kavo::screen {

// The caller's colour, text settings, viewport and write mode are saved first and restored at the
// end. Inside the box, coordinates run from (0, 0) to (w, h).
void showTutorialBox(Context& ctx, std::span<const std::string_view> lines, int x, int y, int w, int h) {
  gfx::Graphics& g = ctx.g();
  const int colour = g.colour;
  const gfx::TextSettings text = g.text;
  const gfx::ViewPort viewport = g.viewport;
  const int writeMode = g.writeMode;
  g.writeMode = gfx::kCopyPut;  // over whatever the screen shows, never mixed with it
  gfx::setViewport(g, {x, y, x + w, y + h, false});
  const gfx::FillSettings fill = g.fill;
  // A solid fill in colour 15 covers the box; the caller's fill settings are put back straight
  // after.
  g.fill = {gfx::kSolidFill, 15};
  gfx::bar(g, 0, 0, w, h);
  g.fill = fill;
  // The frame is a plan element drawn through the plan renderer in ink 1. It is not added to the
  // plan, so a replay erases it.
  plan::PlanElement frame = plan::makeElement(plan::kind::kDoubleRectangle, 0, 0, w, h, 1);
  plan::setText(frame, "2");
  plan::draw(ctx.canvas(), frame, plan::Ink::in(1));
  // The drawing line type is applied again after the frame is drawn.
  plan::applyLineType(g, ctx.draw.lineType);
  g.text = {gfx::kDefaultFont, gfx::kHorizDir, 1, gfx::kLeftText, gfx::kBottomText};
  const int lineHeight = gfx::textHeight(g, "M") + 1;
  for (size_t i = 0; i < lines.size() && i < 15; ++i) {
    const int ly = i == 14 ? h - 10 : 20 + static_cast<int>(i) * lineHeight;
    gfx::outTextXY(g, 20, ly, lines[i]);
  }
  g.text = text;
  // The viewport's corners are restored with the last flag always true.
  gfx::setViewport(g, {viewport.x1, viewport.y1, viewport.x2, viewport.y2, true});
  g.colour = colour;
  g.writeMode = writeMode;
}

void showMessageBox(Context& ctx, std::span<const std::string_view> lines) {
  constexpr int kX = 50, kY = 10, kWidth = 525, kHeight = 125;
  showTutorialBox(ctx, lines, kX, kY, kWidth, kHeight);
}

}  // namespace kavo::screen
