// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/alter_menu.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/keys.h"
#include "3_screen/tutorial_box.h"
#include "3_screen/typed_move.h"
#include "4_services/plan_file.h"
#include "5_commands/alter_common.h"
#include "5_commands/command_keys.h"
#include "5_commands/element_edit.h"
#include "5_commands/group_edit.h"
#include "5_commands/plan_edits.h"
#include "5_commands/view_purge.h"

namespace kavo::alter {

namespace {

constexpr uint8_t kCtrlF1 = 94, kCtrlF6 = 99, kCtrlF10 = 103;
constexpr uint8_t kSave = 'S';  // also Del, by its scan code

// The menu box, 600 x 260 in the middle of the screen, framed by a double
// rectangle 2 pixels apart; the texts are placed inside the frame.
constexpr int kMenuHalfWidth = 300, kMenuHalfHeight = 130, kFrameSpacing = 2;
constexpr std::array<std::string_view, 6> kItems = {
    "1   REVERSE the Plan HORIZONTALLY.",
    "2   REVERSE the Plan VERTICALLY.",
    "3   MOVE the ENTIRE Plan.",
    "4   MOVE/COPY/DELETE a GROUP of Elements.",
    "5   MOVE/COPY/DELETE/RESIZE INDIVIDUAL Elements.",
    "6   VIEW/PURGE Elements in Chronological order.",
};
constexpr int kFirstItemY = 60, kItemStep = 25;

// The wall warning, shown in the message box: 15 lines, most of them empty.
constexpr std::array<std::string_view, 15> kWarning = {
    "  WARNING! This plan includes wall systems drawn with the Wall",
    "  routine.",
    "",
    "",
    "  These wall systems will not reverse accurately.",
    "",
    "  You should save your plan before reversing it, so you can",
    "  re-load if the results are not satisfactory.",
    "",
    "",
    "",
    " Press any key to continue....... Esc to abort the reverse.",
    "",
    "",
    "",
};
constexpr commands::Prompt kMovePrompt{"The ARROW Keys position the BOX.", "ENTER puts the PLAN in the Box.",
                                       "ESC when Done."};
// How far one key moves the box, whatever the cursor speed, and how near
// the screen's edges it may come.
constexpr int kBoxStep = 10;

// Draws the menu over the drawing screen in the prompt colour. Leaves the
// viewport inside the frame.
void drawMenu(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  const int colour = ctx.config.promptColour;
  const int cx = gfx::maxX(g) / 2, cy = gfx::maxY(g) / 2;
  gfx::setViewport(
      g, {cx - kMenuHalfWidth, cy - kMenuHalfHeight, cx + kMenuHalfWidth, cy + kMenuHalfHeight, true});
  gfx::clearViewport(g);
  plan::PlanElement frame =
      plan::makeElement(plan::kind::kDoubleRectangle, 0, 0, 2 * kMenuHalfWidth, 2 * kMenuHalfHeight, 0);
  plan::setText(frame, std::to_string(kFrameSpacing));
  plan::draw(ctx.canvas(), frame, plan::Ink::in(colour));
  gfx::setViewport(g, {cx - kMenuHalfWidth + 2, cy - kMenuHalfHeight + 2, cx + kMenuHalfWidth - 2,
                       cy + kMenuHalfHeight - 2, false});
  g.colour = colour;
  g.text = {gfx::kTriplexFont, gfx::kHorizDir, 1, gfx::kCentreText, gfx::kBottomText};
  gfx::outTextXY(g, 300, 20, "Press the NUMBER of your Selection.");
  gfx::outTextXY(g, 300, 250, "Esc  to RETURN to your Drawing.");
  g.text.horiz = gfx::kLeftText;
  for (size_t i = 0; i < kItems.size(); ++i)
    gfx::outTextXY(g, 20, kFirstItemY + kItemStep * int(i), kItems[i]);
  gfx::outTextXY(g, 10, 210, "<S>  to SAVE your Plan BEFORE using these Routines.");
  g.text = {gfx::kDefaultFont, gfx::kHorizDir, 1, gfx::kRightText, gfx::kBottomText};
  gfx::outTextXY(g, 580, 20, "Hot Key");
  for (int i = 0; i < 6; ++i)
    gfx::outTextXY(g, 580, kFirstItemY + kItemStep * i, "Ctrl F" + std::to_string(i + 1));
  g.colour = ctx.config.drawFore;
}

// Shows the menu and reads one key: a character as typed, an extended key
// as its scan code, Ctrl+F1 to Ctrl+F6 as the digits 1 to 6. The plan is
// shown again before the key is acted on.
uint8_t menuChoice(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  const gfx::ViewPort before = g.viewport;
  drawMenu(ctx);
  uint8_t key = ui::readKeyRaw(ctx);
  gfx::setViewport(g, before);
  gfx::clearViewport(g);
  plan::redrawPlan(ctx.canvas(), ctx.plan);
  if (key == 0) {
    key = ui::readKeyRaw(ctx);
    if (key >= kCtrlF1 && key <= kCtrlF6) key = static_cast<uint8_t>('1' + (key - kCtrlF1));
  }
  return key;
}

// One run of the box: it starts round the plan, and each key that moves the
// cursor moves it by 10 pixels, until Enter moves the plan there or Esc.
// Returns whether it ended with Enter.
bool boxStep(Context& ctx) {
  DrawingState& d = ctx.draw;
  gfx::Graphics& g = ctx.g();
  d.cursorPos = kBoxHome;
  const Box extent = planExtent(ctx.plan);
  const int maxX = gfx::maxX(g);
  Box box{std::max(0, extent.left), std::max(0, extent.top), std::min(extent.right, maxX),
          std::min(extent.bottom, kBottomEdge)};
  commands::showPrompt(ctx, kMovePrompt);
  g.colour = ctx.config.promptColour;
  g.writeMode = gfx::kCopyPut;
  auto drawBox = [&] { gfx::rectangle(g, box.left, box.top, box.right, box.bottom); };
  drawBox();
  int dx = 0, dy = 0;
  bool enter = false;
  for (;;) {
    const uint8_t code = commands::readCommandKey(ctx).code;
    const Point old = d.cursorPos;
    const bool typed = screen::typedMoveKey(ctx, screen::MoveDirections::kAny, screen::MoveRange::kAnywhere);
    if (isDragKey(code) && !typed) screen::moveCursorKey(ctx);
    if (code == key::kEsc) break;
    if (code == key::kEnter) {
      shiftPlan(ctx.plan, dx, dy);
      if ((dx || dy) && ctx.plan.nextSlot > 1) ctx.plan.planModified = true;
      enter = true;
      break;
    }
    const Point now = d.cursorPos;
    if (now.x == old.x && now.y == old.y) continue;
    g.writeMode = gfx::kXorPut;
    g.colour = ctx.config.promptColour;
    drawBox();
    auto moveX = [&](int by) { box.left += by, box.right += by, dx += by; };
    auto moveY = [&](int by) { box.top += by, box.bottom += by, dy += by; };
    if (typed) {
      // A typed move takes the box the whole distance, when it stays on the screen.
      const int byX = now.x - old.x, byY = now.y - old.y;
      if (staysInside(box, byX, byY))
        moveX(byX), moveY(byY);
      else
        platform::beep(ctx.pf);
    } else {
      if (now.x < old.x && box.left > kBoxStep) moveX(-kBoxStep);
      if (now.y < old.y && box.top > kBoxStep) moveY(-kBoxStep);
      if (now.x > old.x && box.right < maxX - kBoxStep) moveX(kBoxStep);
      if (now.y > old.y && box.bottom < kBottomEdge - kBoxStep) moveY(kBoxStep);
    }
    drawBox();
    d.cursorPos = kBoxHome;
  }
  g.writeMode = gfx::kCopyPut;
  g.colour = ctx.config.drawFore;
  plan::clearDrawingArea(g);
  plan::redrawPlan(ctx.canvas(), ctx.plan);
  return enter;
}

void reverse(Context& ctx, bool horizontally) {
  if (wallSystemWarning(ctx)) return;
  if (horizontally)
    reverseHorizontally(ctx.plan, ctx.draw.wallCornerSwap);
  else
    reverseVertically(ctx.plan, ctx.draw.wallCornerSwap);
  if (ctx.plan.nextSlot > 1) ctx.plan.planModified = true;
}

}  // namespace

bool wallSystemWarning(Context& ctx) {
  if (!hasWallSystems(ctx.plan)) return false;
  screen::showMessageBox(ctx, kWarning);
  // An extended key goes on at its first byte; its scan code is left for
  // whoever reads next.
  return ui::readKeyRaw(ctx) == key::kEsc;
}

void reverseHorizontallyCommand(Context& ctx) { reverse(ctx, true); }

void reverseVerticallyCommand(Context& ctx) { reverse(ctx, false); }

void moveWholePlan(Context& ctx) {
  while (boxStep(ctx)) {
  }
}

void alterPlanKey(Context& ctx) {
  const uint8_t code = ctx.draw.key;
  alterPlanMenu(ctx, code == kCtrlF10 ? 0 : static_cast<uint8_t>('1' + (code - kCtrlF1)));
}

void alterPlanMenu(Context& ctx, uint8_t hotKey) {
  uint8_t key = hotKey;
  if (!key) {
    // S saves and shows the menu again, whether or not the plan was saved.
    while ((key = menuChoice(ctx)) == kSave) files::savePlan(ctx);
  }
  switch (key) {
    case '1': reverseHorizontallyCommand(ctx); break;
    case '2': reverseVerticallyCommand(ctx); break;
    case '3': moveWholePlan(ctx); break;
    case '4': groupEdit(ctx); break;
    case '5': elementEdit(ctx); break;
    case '6': viewPurge(ctx); break;
    default: break;  // Esc and every other key: back to the plan
  }
  gfx::Graphics& g = ctx.g();
  g.text = {gfx::kSmallFont, gfx::kHorizDir, 1, gfx::kLeftText, gfx::kTopText};
  plan::clearDrawingArea(g);
  g.colour = ctx.config.drawFore;
  plan::redrawPlan(ctx.canvas(), ctx.plan);
}

}  // namespace kavo::alter
