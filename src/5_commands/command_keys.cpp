// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/command_keys.h"

#include "1_platform/key_codes.h"
#include "3_screen/cursor.h"
#include "3_screen/keys.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"

namespace kavo::commands {

// An extended key arrives as a 0 and then its scan code, so Up reads 0, then 72, giving {72,
// true}.
CommandKey readCommandKey(Context& ctx) {
  // NumLock is forced so the number pad gives digits, which isCursorKey takes as moves.
  platform::forceNumLock(ctx.pf);
  uint8_t code = ui::readKeyUpper(ctx);
  const bool extended = code == 0;
  if (extended) code = ui::readKeyUpper(ctx);
  return {code, extended};
}

// 71 to 81 are the scan codes of the keypad's arrows and page keys; 76 (the centre key) is left
// out, as is the digit 5.
bool isCursorKey(uint8_t code) {
  switch (code) {
    case '1':
    case '2':
    case '3':
    case '4':
    case '6':
    case '7':
    case '8':
    case '9':
    case '+':
    case '-':
    case '*':
    case ' ':
    case 71:
    case 72:
    case 73:
    case 75:
    case 77:
    case 79:
    case 80:
    case 81: return true;
    default: return false;
  }
}

// The key is read from ctx.draw.key, not passed in, so this must follow readCommandKey.
bool moveByCursorKey(Context& ctx) {
  if (!isCursorKey(ctx.draw.key) && !screen::isTypedMoveKey(ctx)) return false;
  screen::moveCursorKey(ctx);
  return true;
}

void toggleCursor(Context& ctx) { screen::drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y); }

// The anchor is set first so the odometers start at zero from the cursor's place.
bool takeFirstPoint(Context& ctx) {
  ctx.draw.anchorPoint = ctx.draw.cursorPos;
  screen::showOdometers(ctx);
  for (uint8_t key = 0; key != key::kEnter;) {
    key = readCommandKey(ctx).code;
    toggleCursor(ctx);
    if (key == key::kEsc) {
      screen::replayPlan(ctx);
      return false;
    }
    // Enter is not a cursor key, so the key that takes the point moves nothing; the loop ends with
    // the cursor drawn again.
    moveByCursorKey(ctx);
    toggleCursor(ctx);
    screen::showOdometers(ctx);
  }
  return true;
}

void beepIfCtrlOrAlt(Context& ctx) {
  if (platform::ctrlHeld(ctx.pf) || platform::altHeld(ctx.pf)) platform::beep(ctx.pf);
}

// Showing and erasing must happen with the same promptsOn value, or lines are left on screen or
// erased unshown.
void showPrompt(Context& ctx, const Prompt& p) {
  if (ctx.draw.promptsOn) ui::showPromptLines(ctx, p.l1, p.l2, p.l3, ctx.config.promptColour);
}

void erasePrompt(Context& ctx, const Prompt& p) {
  if (ctx.draw.promptsOn) ui::showPromptLines(ctx, p.l1, p.l2, p.l3, 0);
}

}  // namespace kavo::commands
