// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "6_program/program.h"

#include <cstdio>

#include "1_platform/key_codes.h"
#include "3_screen/configuration.h"
#include "3_screen/cursor.h"
#include "3_screen/exit_program.h"
#include "3_screen/keys.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"
#include "4_services/crash_save.h"
#include "4_services/recovery.h"
#include "6_program/key_loop.h"
#include "6_program/opening_menu.h"

namespace kavo {

namespace screen {

namespace {

constexpr int kRed = 4, kBlue = 1, kGrey = 7;

void writeAt(console::Console& c, int x, int y, std::string_view text) {
  console::gotoXY(c, x, y);
  console::write(c, text);
}

}  // namespace

// Each window is opened and then cleared with grey as the background before its text is written.
void titleScreen(Context& ctx) {
  console::Console& c = ctx.pf.display.console;
  console::textBackground(c, 0);
  console::clrScr(c);
  ui::openWindow(ctx, 2, 1, 79, 9, kGrey, kRed, "");
  console::textBackground(c, kGrey);
  console::clrScr(c);
  console::textColour(c, kRed);
  writeAt(c, 34, 1, "KAVO");
  console::textColour(c, kBlue);
  writeAt(c, 69, 1, "Ver 2.7");
  writeAt(c, 13, 2, "A  quick and easy way to Draw & Print Floor Plans");
  writeAt(c, 12, 5, "Supports dot matrix 24 & 9 pin and HP Laser compatibles");
  writeAt(c, 26, 6, "Color VGA monitors only!");
  ui::openWindow(ctx, 2, 20, 79, 24, kGrey, kRed, "");
  console::textBackground(c, kGrey);
  console::clrScr(c);
  console::textColour(c, kBlue);
  writeAt(c, 35, 3, "Hit Esc");
  // Any key but Esc is read and thrown away; closeAllWindows then takes down both windows
  // together.
  while (ui::readKeyRaw(ctx) != key::kEsc) {
  }
  ui::closeAllWindows(ctx);
}

// Text mode is entered first so the message goes to the text screen; the failure text is added
// only when it is not empty.
void showVideoRequirement(Context& ctx, std::string_view failure) {
  console::Console& c = ctx.pf.display.console;
  platform::enterText(ctx.pf);
  console::clrScr(c);
  ui::paintBackdrop(ctx);
  writeAt(c, 18, 10, "     In order to make decent floor plans,     ");
  writeAt(c, 18, 11, "  this program requires a 640x480 VGA mode    ");
  // The screen is always the VGA driver in its 640 x 480 mode here.
  writeAt(c, 5, 16, "   The detected Video Graphics Driver is: VGA... GraphMode is: 640 x 480  ");
  writeAt(c, 18, 23, "  Esc returns to DOS.....Enter to Continue  ");
  if (!failure.empty()) writeAt(c, 30, 21, failure);
  console::setCursorShape(c, 32, 0);
  // Only Enter or Esc is accepted: Enter returns to the caller, and Esc ends the program with exit
  // code 1.
  if (ui::readKeyFromSet(ctx, ui::keySet({key::kEnter, key::kEsc})) == key::kEsc) exitProgram(ctx, 1);
}

// The order matters: the window stack must exist before the title opens windows, the scale factor
// must be set before the element store is built with it, and the configuration must be read before
// metric() decides dimensionsInMm.
void startProgram(Context& ctx, const std::string& planFile, const files::PlanRefusal& refused) {
  ui::initWindowStack(ctx);
  ctx.startupAttr = ctx.pf.display.console.attr;
  if (planFile.empty()) titleScreen(ctx);
  ui::readConfiguration(ctx);
  ctx.units.scaleFactor = 1;
  plan::initElementStore(ctx.plan, ctx.units.scaleFactor);
  ctx.draw.dimensionsInMm = ctx.metric();
  ctx.units.printScaleX = ctx.units.printScaleY = 1.0;
  platform::forceNumLock(ctx.pf);
  if (!refused.name.empty()) files::showNotLoaded(ctx, refused);
  if (planFile.empty())
    ui::openingMenu(ctx);
  else
    ui::openPlanAtStart(ctx, planFile);
  ctx.draw.cursorPos = {319, 239};
  drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y);
  // Nothing comes back here: startProgram is declared noreturn, so the run ends by an exception
  // that runProgram handles.
  runDrawingLoop(ctx);
}

}  // namespace screen

int saveUnsavedWork(Context& ctx) {
  // A plan with no unkept changes returns 0 at once and leaves no recovery file.
  if (!plan::hasUnkeptChanges(ctx.plan)) return 0;
  std::string path, error;
  if (!files::writeRecoveryPlan(ctx, path, error)) {
    std::fprintf(stderr, "kavo: the unsaved plan could not be kept (%s)\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "kavo: the unsaved plan was written to %s\n", path.c_str());
  return 0;
}

RunResult runProgram(Context& ctx, const std::string& planFile, const files::PlanRefusal& refused) {
  // A lost display ends the process where it is found; the plan is saved first.
  platform::setDisplayLostHook(ctx.pf, [&ctx] { saveUnsavedWork(ctx); });
  // Clears the display-lost hook on every way out of this function, exceptions included, so the
  // lambda holding ctx by reference is never called after the run.
  struct Unhook {
    platform::Platform& pf;
    ~Unhook() { platform::setDisplayLostHook(pf, nullptr); }
  } unhook{ctx.pf};
  // Crash handlers stay in place for the length of the run; the destructor restores the ones that
  // were there before.
  const files::CrashSave crashSave(ctx);
  files::removeStaleTemporaries();
  // Exceptions end the run. ProgramExit carries the exit code, a finished key script gives 0 with
  // scriptEnded set, and a close request first writes unsaved work and returns that result as the
  // code. Any other exception passes on to the caller.
  try {
    screen::startProgram(ctx, planFile, refused);
  } catch (const ProgramExit& e) {
    return {e.code, false};
  } catch (const platform::ScriptEnded&) {
    return {0, true};
  } catch (const platform::CloseRequested&) {
    return {saveUnsavedWork(ctx), false};
  }
}

RunResult runProgram(platform::Platform& p, const std::string& planFile, const files::PlanRefusal& refused) {
  Context ctx(p);
  return runProgram(ctx, planFile, refused);
}

}  // namespace kavo
