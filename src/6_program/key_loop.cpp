// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key tables of the drawing screen. Plain keys are dispatched by their
// upper-cased character, extended keys by their scan code; a key missing from
// its table beeps. Each command reads the key that started it from the
// shared key variable.
#include "6_program/key_loop.h"

#include <span>

#include "1_platform/key_codes.h"
#include "2_plan/undo.h"
#include "3_screen/cursor.h"
#include "3_screen/exit_program.h"
#include "3_screen/keys.h"
#include "3_screen/menu.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "5_commands/alter_menu.h"
#include "5_commands/arcs.h"
#include "5_commands/area.h"
#include "5_commands/circle.h"
#include "5_commands/clone.h"
#include "5_commands/delete_area.h"
#include "5_commands/dimension.h"
#include "5_commands/door.h"
#include "5_commands/figure_placement.h"
#include "5_commands/lines.h"
#include "5_commands/plan_full.h"
#include "5_commands/print_job.h"
#include "5_commands/rectangle.h"
#include "5_commands/text.h"
#include "5_commands/walls.h"
#include "6_program/help_screen.h"
#include "6_program/opening_menu.h"
#include "6_program/plan_keys.h"
#include "6_program/program.h"
#include "6_program/tutorial.h"

namespace kavo::screen {

namespace {

using Command = void (*)(Context&);

// How the loop frames a command: most commands run with the status bar's
// help reminder hidden, and the interactive ones start with the cursor shown.
enum class Frame : uint8_t {
  kNone,
  kHelpOff,  // help reminder off, the command, help reminder on
  kCommand,  // the same, with the cursor drawn again before the command
};

struct KeyBinding {
  uint8_t code;
  Command run;
  Frame frame = Frame::kNone;
};

// An option turned on chirps, turned off beeps.
void toggleOption(Context& ctx, bool& option) {
  option = !option;
  option ? platform::chirp(ctx.pf) : platform::beep(ctx.pf);
}

void toggleWallCornerSwap(Context& ctx) {
  if (!platform::shiftHeld(ctx.pf)) return;  // Ctrl+W alone does nothing, silently
  toggleOption(ctx, ctx.draw.wallCornerSwap);
}

void togglePrompts(Context& ctx) { toggleOption(ctx, ctx.draw.promptsOn); }

// Esc first drops a pending line; only then does it ask to leave (never in
// the tutorial, which ends with End).
void escapeKey(Context& ctx) {
  if (ctx.draw.linePending) {
    ctx.draw.linePending = false;
    return clearOdometers(ctx);
  }
  if (ctx.draw.tutorialActive) return;
  hideHelpReminder(ctx);
  ui::closeAllWindows(ctx);
  leaveQuestion(ctx);
}

// Home, PgUp, End and PgDn turn the tutorial's pages; otherwise they move
// the cursor one pixel diagonally.
void pageKey(Context& ctx) {
  DrawingState& d = ctx.draw;
  if (!d.tutorialActive) return moveCursorKey(ctx);
  switch (d.key) {
    case 81: return tutorialStep(ctx, true);                         // PgDn
    case 73: d.tutorialScreen -= 2; return tutorialStep(ctx, true);  // PgUp
    case 71: d.tutorialScreen = 0; return tutorialStep(ctx, true);   // Home
    default: return tutorialStep(ctx, false);                        // End
  }
}

void helpKey(Context& ctx) {
  showHelpScreen(ctx);
  if (ctx.draw.tutorialActive) showTutorialPageAgain(ctx);
}

void dimensionUnitsKey(Context& ctx) {
  platform::chirp(ctx.pf);
  ctx.draw.dimensionsInMm = !ctx.draw.dimensionsInMm;
  replayPlan(ctx);
}

void printKey(Context& ctx) {
  ctx.draw.printerCheck = !platform::shiftHeld(ctx.pf);
  print::printPlan(ctx);
}

void undoKey(Context& ctx) {
  const bool redo = platform::shiftHeld(ctx.pf);
  if (redo && ctx.plan.undoHeld && commands::refuseWhenFull(ctx)) return;
  if (!(redo ? plan::redo : plan::undo)(ctx.canvas(), ctx.plan)) platform::beep(ctx.pf);
}

// clang-format off
constexpr KeyBinding kPlainKeys[] = {
    {'1', moveCursorKey},  {'2', moveCursorKey},  {'3', moveCursorKey},  {'4', moveCursorKey},
    {'6', moveCursorKey},  {'7', moveCursorKey},  {'8', moveCursorKey},  {'9', moveCursorKey},
    {'+', moveCursorKey},  {'-', moveCursorKey},  {'*', moveCursorKey},    // speed, centre
    {' ', moveCursorKey},                                                  // the next line type
    {'@', moveCursorKey},                                                  // a typed move
    {13, commands::lineKey},  {'L', commands::lineKey},                    // Enter, L: line start or end
    {'E', commands::lineKey},                                              // erase-line start or end
    {'=', commands::cloneCommand, Frame::kHelpOff},                        // clone the last element
    {'\\', commands::doorCommand, Frame::kCommand},                        // a door
    {'/', commands::doorCommand, Frame::kCommand},
    {'[', commands::areaCommand, Frame::kHelpOff},                         // area calculation
    {']', commands::areaCommand, Frame::kHelpOff},
    {4, deleteFileKey},                                                    // Ctrl+D: delete a plan file
    {23, toggleWallCornerSwap},                                            // Ctrl+W, with Shift
    {127, togglePrompts},                                                  // Ctrl+Backspace
    {key::kEsc, escapeKey},
};

constexpr KeyBinding kExtendedKeys[] = {
    {59, helpKey},                                                         // F1: the command keys
    {60, loadKey},         {38, loadKey},                                  // F2, Alt+L: load a plan
    {63, toggleCrossHairs},                                                // F5
    {67, dimensionUnitsKey},                                               // F9
    {72, moveCursorKey},   {80, moveCursorKey},                            // Up, Down: one pixel
    {75, moveCursorKey},   {77, moveCursorKey},                            // Left, Right
    {71, pageKey},         {73, pageKey},                                  // Home, PgUp: diagonally, or
    {79, pageKey},         {81, pageKey},                                  // End, PgDn: the tutorial's pages
    {19, commands::rectangleCommand, Frame::kCommand},                     // Alt+R: rectangle, framing, double
    {46, commands::circleCommand, Frame::kCommand},                        // Alt+C: circle or oval, double
    {17, commands::wallCommand, Frame::kHelpOff},                          // Alt+W: wall spacing, then walls
    {32, commands::dimensionCommand, Frame::kCommand},                     // Alt+D: a dimension
    {128, commands::arcCommand, Frame::kCommand},                          // Alt+9, Alt+0: an arc
    {129, commands::arcCommand, Frame::kCommand},
    {82, commands::textCommand, Frame::kHelpOff},                          // Ins: a line of text
    {83, commands::deleteAreaCommand, Frame::kCommand},                    // Del: delete an area
    {33, commands::figureKey},                                             // Alt+F: figures; Shift: copy, move
    {22, undoKey},                                                         // Alt+U undo, Shift+Alt+U redo
    {31, saveKey},                                                         // Alt+S
    {25, printKey},                                                        // Alt+P; Shift: no printer check
    {49, newPlanKey},      {30, newPlanKey},                               // Alt+N, Alt+A: a new plan
    {45, leaveQuestion},                                                   // Alt+X
    {119, abandonKey},                                                     // Ctrl+Home: abandon the plan
    {103, alter::alterPlanKey},                                            // Ctrl+F10: the alter-plan menu
    {94, alter::alterPlanKey},  {95, alter::alterPlanKey},                 // Ctrl+F1 to Ctrl+F6: its
    {96, alter::alterPlanKey},  {97, alter::alterPlanKey},                 // functions directly
    {98, alter::alterPlanKey},  {99, alter::alterPlanKey},
};
// clang-format on

void dispatch(Context& ctx, std::span<const KeyBinding> table, uint8_t code) {
  for (const KeyBinding& k : table) {
    if (k.code != code) continue;
    if (k.frame != Frame::kNone) hideHelpReminder(ctx);
    if (k.frame == Frame::kCommand) drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y);
    k.run(ctx);
    if (k.frame != Frame::kNone) showHelpReminder(ctx);
    return;
  }
  platform::beep(ctx.pf);
}

}  // namespace

void handleOneKey(Context& ctx) {
  DrawingState& d = ctx.draw;
  if (d.tutorialActive) tutorialKeyFilter(ctx);
  const uint8_t first = ui::readKeyUpper(ctx);
  platform::forceNumLock(ctx.pf);
  drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
  try {
    if (first == 0)
      dispatch(ctx, kExtendedKeys, ui::readKeyRaw(ctx));
    else
      dispatch(ctx, kPlainKeys, first);
  } catch (const ui::BackToOpeningMenu&) {  // N to a menu's quit question
    ui::openingMenu(ctx);
  }
  drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
  if (d.linePending) {
    showOdometers(ctx);
    showLengthAngle(ctx,
                    lengthAngleText(ctx, d.anchorPoint.x, d.anchorPoint.y, d.cursorPos.x, d.cursorPos.y));
  } else {
    showModeBox(ctx);
  }
  // A real key 232 ends the program at once. Menus that substitute 232 for a
  // refused key keep it to themselves, so it never ends a plan unasked.
  if (d.key == key::kExit) endAtOnce(ctx, 0);
}

void runDrawingLoop(Context& ctx) {
  for (;;) handleOneKey(ctx);
}

}  // namespace kavo::screen
