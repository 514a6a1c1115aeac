// The key tables of the drawing screen. Plain keys are dispatched by their
// upper-cased character, extended keys by their scan code; a key missing from
// its table beeps. Commands that are not built yet beep too.
#include "screen/key_loop.h"

#include <span>

#include "commands/lines.h"
#include "plan/undo.h"
#include "screen/cursor.h"
#include "screen/program.h"
#include "screen/status_bar.h"
#include "ui/questions.h"

namespace kavo::screen {

namespace {

using Command = void (*)(Context&, uint8_t code);

struct KeyBinding {
  uint8_t code;
  Command run;
};

constexpr uint8_t kEsc = 27;
constexpr uint8_t kExitKey = 232;

void notBuiltYet(Context& ctx, uint8_t) { platform::beep(ctx.pf); }

void moveKey(Context& ctx, uint8_t code) { moveCursorKey(ctx, code); }
void lineTypeKey(Context& ctx, uint8_t) { cycleLineType(ctx); }
void lineKey(Context& ctx, uint8_t) { commands::lineKey(ctx, false); }
void eraseLineKey(Context& ctx, uint8_t) { commands::lineKey(ctx, true); }

// An option turned on chirps, turned off beeps.
void toggleOption(Context& ctx, bool& option) {
  option = !option;
  option ? platform::chirp(ctx.pf) : platform::beep(ctx.pf);
}

void toggleWallCornerSwap(Context& ctx, uint8_t) {
  if (!platform::shiftHeld(ctx.pf)) return;  // Ctrl+W alone does nothing, silently
  toggleOption(ctx, ctx.draw.wallCornerSwap);
}

void togglePrompts(Context& ctx, uint8_t) { toggleOption(ctx, ctx.draw.promptsOn); }

// Saving before leaving arrives with the plan files; until then S returns
// to the plan like Esc, with a beep.
void leaveQuestion(Context& ctx) {
  clearDrawingArea(ctx);
  const uint8_t answer = ui::askLeaveDrawing(ctx);
  if (answer == 'A' || answer == 'X') exitProgram(ctx, 0);
  if (answer == 'S') platform::beep(ctx.pf);
  replayPlan(ctx);
  showHelpReminder(ctx);
}

void escapeKey(Context& ctx, uint8_t) {
  if (ctx.draw.linePending) {
    ctx.draw.linePending = false;
    clearOdometers(ctx);
    return;
  }
  if (ctx.draw.tutorialActive) return;
  hideHelpReminder(ctx);
  leaveQuestion(ctx);
}

void leaveKey(Context& ctx, uint8_t) {
  hideHelpReminder(ctx);
  leaveQuestion(ctx);
}

void crossHairsKey(Context& ctx, uint8_t) { toggleCrossHairs(ctx); }

void dimensionUnitsKey(Context& ctx, uint8_t) {
  platform::chirp(ctx.pf);
  ctx.draw.dimensionsInMm = !ctx.draw.dimensionsInMm;
  replayPlan(ctx);
}

void arrowKey(Context& ctx, uint8_t code) { moveCursorKey(ctx, code); }

// In the tutorial these page through its screens (they arrive with it).
void diagonalKey(Context& ctx, uint8_t code) {
  if (ctx.draw.tutorialActive) return notBuiltYet(ctx, code);
  moveCursorKey(ctx, code);
}

void undoKey(Context& ctx, uint8_t) {
  if (platform::shiftHeld(ctx.pf))
    plan::redo(ctx);
  else
    plan::undo(ctx);
}

// clang-format off
constexpr KeyBinding kPlainKeys[] = {
    {'1', moveKey},        {'2', moveKey},      {'3', moveKey},    {'4', moveKey},
    {'6', moveKey},        {'7', moveKey},      {'8', moveKey},    {'9', moveKey},
    {'+', moveKey},        {'-', moveKey},      {'*', moveKey},
    {' ', lineTypeKey},
    {13, lineKey},         {'L', lineKey},      {'E', eraseLineKey},
    {'=', notBuiltYet},    // clone the last command
    {'\\', notBuiltYet},   {'/', notBuiltYet},  // doors
    {'[', notBuiltYet},    {']', notBuiltYet},  // area calculation
    {4, notBuiltYet},      // Ctrl+D: delete a plan file
    {23, toggleWallCornerSwap},                 // Ctrl+W, with Shift
    {127, togglePrompts},  // Ctrl+Backspace
    {kEsc, escapeKey},
};

constexpr KeyBinding kExtendedKeys[] = {
    {59, notBuiltYet},                          // F1: help screen
    {60, notBuiltYet},     {38, notBuiltYet},   // F2, Alt+L: load a plan
    {63, crossHairsKey},                        // F5
    {67, dimensionUnitsKey},                    // F9
    {72, arrowKey},        {80, arrowKey},      {75, arrowKey},    {77, arrowKey},
    {71, diagonalKey},     {73, diagonalKey},   {79, diagonalKey}, {81, diagonalKey},
    {82, notBuiltYet},                          // Ins: text
    {83, notBuiltYet},                          // Del: delete an area
    {19, notBuiltYet},                          // Alt+R: rectangles
    {46, notBuiltYet},                          // Alt+C: circles and ovals
    {32, notBuiltYet},                          // Alt+D: dimensions
    {17, notBuiltYet},                          // Alt+W: walls
    {128, notBuiltYet},    {129, notBuiltYet},  // Alt+9, Alt+0: arcs
    {33, notBuiltYet},                          // Alt+F: figures
    {22, undoKey},                              // Alt+U, Shift+Alt+U
    {31, notBuiltYet},                          // Alt+S: save
    {25, notBuiltYet},                          // Alt+P: print
    {49, notBuiltYet},     {30, notBuiltYet},   // Alt+N, Alt+A: new plan
    {45, leaveKey},                             // Alt+X
    {119, notBuiltYet},                         // Ctrl+Home: abandon the plan
    {103, notBuiltYet},                         // Ctrl+F10: alter-plan menu
    {94, notBuiltYet},     {95, notBuiltYet},   {96, notBuiltYet}, // Ctrl+F1 to Ctrl+F6
    {97, notBuiltYet},     {98, notBuiltYet},   {99, notBuiltYet},
};
// clang-format on

void dispatch(Context& ctx, std::span<const KeyBinding> table, uint8_t code) {
  for (const KeyBinding& k : table)
    if (k.code == code) return k.run(ctx, code);
  platform::beep(ctx.pf);
}

}  // namespace

void handleOneKey(Context& ctx) {
  DrawingState& d = ctx.draw;
  const uint8_t first = ui::readKeyUpper(ctx);
  platform::forceNumLock(ctx.pf);
  drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
  if (first == 0)
    dispatch(ctx, kExtendedKeys, ui::readKeyRaw(ctx));
  else
    dispatch(ctx, kPlainKeys, first);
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
  if (d.key == kExitKey) endAtOnce(ctx, 0);
}

void runDrawingLoop(Context& ctx) {
  for (;;) handleOneKey(ctx);
}

}  // namespace kavo::screen
