// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/text.h"

#include <algorithm>
#include <string>

#include "2_plan/renderer.h"
#include "3_screen/keys.h"
#include "3_screen/status_bar.h"
#include "5_commands/command_keys.h"
#include "5_commands/line_editor.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

constexpr Prompt kPrompt{"Type the Text and Press Enter....Esc Quits.", "", ""};

// Where the line is typed: its left end, r, how far the cursor is raised to
// the text's vertical centre line (half a capital's height, and 2), and that
// centre line. The raised line may lie above the drawing area, so it is kept
// here; the cursor itself never leaves the drawing area.
struct TextLine {
  int x0 = 0;
  int r = 0;
  int y = 0;
};

int textWidth(Context& ctx, std::string_view text) {
  plan::setElementTextStyle(ctx.g());
  return gfx::textWidth(ctx.g(), text);
}

int textHeight(Context& ctx, std::string_view text) {
  plan::setElementTextStyle(ctx.g());
  return gfx::textHeight(ctx.g(), text);
}

plan::PlanElement textElement(Context& ctx, const TextLine& line, const std::string& text) {
  const int y = line.y;
  plan::PlanElement e = plan::makeElement(plan::kind::kText, line.x0, y, line.x0 + textWidth(ctx, text),
                                          y + line.r, ctx.draw.lineType);
  plan::setText(e, text);
  return e;
}

// An underline beneath the caret's character, thick in overwrite mode, in
// exclusive-or: drawing it again removes it.
void drawCaret(Context& ctx, const TextLine& line, const LineEditor& ed) {
  gfx::Graphics& g = ctx.g();
  const int x = line.x0 + textWidth(ctx, std::string_view(ed.text).substr(0, ed.caret));
  const int y = line.y + line.r;
  g.writeMode = gfx::kXorPut;
  plan::applyLineType(g, ed.overwrite ? 1 : 0);
  gfx::line(g, x, y, x + textWidth(ctx, "X"), y);
  g.writeMode = gfx::kCopyPut;
  plan::applyLineType(g, ctx.draw.lineType);
}

// Clears the width of `cleared` and one "M" more, then writes the text as the
// renderer will.
void redrawText(Context& ctx, const TextLine& line, const std::string& cleared, const std::string& text) {
  gfx::Graphics& g = ctx.g();
  const int y = line.y;
  const gfx::FillSettings fill = g.fill;
  g.fill = {gfx::kSolidFill, 0};
  gfx::bar(g, line.x0, y - 3, line.x0 + textWidth(ctx, cleared + "M"), y + textHeight(ctx, "X"));
  g.fill = fill;
  plan::draw(ctx.canvas(), textElement(ctx, line, text), plan::Ink::screen());
}

void setCursorY(Context& ctx, int y) {
  ctx.draw.cursorPos.y =
      static_cast<int16_t>(std::clamp(y, 0, plan::kDrawingArea.y2 - plan::kDrawingArea.y1));
}

}  // namespace

void textCommand(Context& ctx) {
  if (refuseWhenFull(ctx)) return;
  DrawingState& d = ctx.draw;
  showPrompt(ctx, kPrompt);
  const int r = textHeight(ctx, "X") / 2 + 2;
  const TextLine line{d.cursorPos.x, r, d.cursorPos.y - r};
  LineEditor ed;
  drawCaret(ctx, line, ed);
  bool done = false;
  while (!done && !ed.full()) {
    // Typed characters are taken as they come, not upper-cased.
    uint8_t code = ui::readKeyRaw(ctx);
    const bool extended = code == 0;
    if (extended) code = ui::readKeyRaw(ctx);
    drawCaret(ctx, line, ed);
    const std::string before = ed.text;
    switch (ed.key(code, extended)) {
      case EditResult::kNone: break;
      case EditResult::kRedraw: redrawText(ctx, line, ed.text, ed.text); break;
      case EditResult::kRedrawOldWidth: redrawText(ctx, line, before, ed.text); break;
      case EditResult::kRefused: platform::beep(ctx.pf); break;
      case EditResult::kDone: done = true; break;
      case EditResult::kCancelled:
        // The cursor stays raised; a raise above the drawing area stops at its top.
        setCursorY(ctx, line.y);
        screen::replayPlan(ctx);
        return;
    }
    drawCaret(ctx, line, ed);
  }
  drawCaret(ctx, line, ed);
  plan::appendElement(ctx.plan, textElement(ctx, line, ed.text));
  // One text line down; below the drawing area the cursor stays at its foot.
  setCursorY(ctx, line.y + line.r + textHeight(ctx, "M") + 1);
  ctx.plan.planModified = true;
  erasePrompt(ctx, kPrompt);
}

}  // namespace kavo::commands
