// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/typed_move.h"

#include <string>
#include <string_view>
#include <vector>

#include "1_platform/key_codes.h"
#include "2_plan/typed_distance.h"
#include "3_screen/cursor.h"
#include "3_screen/exit_program.h"
#include "3_screen/keys.h"
#include "3_screen/status_bar.h"

namespace kavo::screen {

namespace {

// The characters an entry is made of; any other key beeps.
constexpr std::string_view kEntryCharacters = "0123456789.'\"<,-+ mMcC";

std::string refusal(plan::TypedMoveFault fault) {
  switch (fault) {
    case plan::TypedMoveFault::kTooShort: return "Too short";
    case plan::TypedMoveFault::kNotAlong: return "Not straight";
    case plan::TypedMoveFault::kOutside: return "Off the plan";
    default: return "Unreadable";
  }
}

// Reads the entry until Enter gives a move that can be made (true) or Esc
// takes it away (false).
bool readEntry(Context& ctx, MoveDirections directions, MoveRange range) {
  DrawingState& d = ctx.draw;
  const gfx::ViewPort& area = ctx.g().viewport;
  plan::TypedMoveLimits limits{.maxX = area.x2 - area.x1,
                               .maxY = area.y2 - area.y1,
                               .alongAxes = directions == MoveDirections::kAlongAxes};
  if (range == MoveRange::kAnywhere) limits.minX = limits.minY = -32768, limits.maxX = limits.maxY = 32767;
  std::string text;
  std::string word;  // a refusal, shown until the next key
  for (;;) {
    showModeBoxText(ctx, word.empty() ? "@ " + text : word);
    word.clear();
    const uint8_t code = ui::readKeyRaw(ctx);
    if (code == 0) {  // no extended key edits the entry
      ui::readKeyRaw(ctx);
      platform::beep(ctx.pf);
    } else if (code == key::kExit) {
      endAtOnce(ctx, 0);
    } else if (code == key::kEsc) {
      return false;
    } else if (code == key::kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (code == key::kEnter) {
      const plan::TypedMove move =
          plan::resolveTypedMove(text, ctx.units, ctx.metric(), d.cursorPos, d.typedAngle_deg, limits);
      if (move.fault == plan::TypedMoveFault::kNone) {
        d.cursorPos = move.to;
        d.typedAngle_deg = move.angle_deg;
        return true;
      }
      platform::beep(ctx.pf);
      word = refusal(move.fault);
    } else if (kEntryCharacters.find(static_cast<char>(code)) != std::string_view::npos &&
               fitsModeBox(ctx, "@ " + text + static_cast<char>(code))) {
      text += static_cast<char>(code);
    } else {
      platform::beep(ctx.pf);
    }
  }
}

}  // namespace

bool isTypedMoveKey(const Context& ctx) { return ctx.draw.key == kTypedMoveKey && !ctx.draw.keyExtended; }

bool typedMoveKey(Context& ctx, MoveDirections directions, MoveRange range) {
  if (!isTypedMoveKey(ctx)) return false;
  // The cursor shows where the move starts while the entry is typed; the
  // caller draws it again where it ends.
  const Point start = ctx.draw.cursorPos;
  drawCursor(ctx, start.x, start.y);
  const std::vector<uint8_t> modeBox = saveModeBox(ctx);
  readEntry(ctx, directions, range);
  restoreModeBox(ctx, modeBox);
  drawCursor(ctx, start.x, start.y);
  ctx.draw.key = kTypedMoveKey;
  ctx.draw.keyExtended = ctx.draw.scanCodeNext = false;
  return true;
}

}  // namespace kavo::screen
