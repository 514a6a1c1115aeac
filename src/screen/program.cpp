/*
 * Starts the drawing screen on a fresh plan and runs its key loop until an exception ends it.
 * ProgramExit carries the code from exitProgram or endAtOnce, while a script's end and a close
 * request come from the platform. runProgram turns each into a RunResult. A modified plan goes to
 * a recovery file on a close request or a lost display, and the display hook is removed on every
 * way out.
 */
#include "screen/program.h"

#include <cstdio>

#include "files/recovery.h"
#include "screen/cursor.h"
#include "screen/key_loop.h"
#include "screen/status_bar.h"

namespace kavo {

namespace screen {

namespace {

constexpr char kClosingMessage[] = "Thank you for using Kavo products";

// Until the opening menu exists the program starts on a new, empty plan as
// the menu's "new plan" would leave it.
void openNewPlan(Context& ctx) {
  plan::clearPlan(ctx.plan, ctx.units.scaleFactor);
  ctx.plan.planModified = false;
  openDrawingScreen(ctx);
  resetSpeed(ctx);
}

}  // namespace

void startProgram(Context& ctx) {
  // The scale factor is set before the element store and the new plan are built from it.
  ctx.units.scaleFactor = 1;
  plan::initElementStore(ctx.plan, ctx.units.scaleFactor);
  ctx.draw.dimensionsInMm = ctx.metric();
  ctx.units.printScaleX = ctx.units.printScaleY = 1.0;
  platform::forceNumLock(ctx.pf);
  openNewPlan(ctx);
  // The cursor starts near the middle of a 640 by 480 screen.
  ctx.draw.cursorPos = {319, 239};
  drawCursor(ctx, ctx.draw.cursorPos.x, ctx.draw.cursorPos.y);
  runDrawingLoop(ctx);
}

void exitProgram(Context& ctx, int code) {
  console::Console& c = ctx.pf.display.console;
  platform::enterText(ctx.pf);
  c.attr = 7;
  console::setCursorShape(c, 6, 7);
  console::window(c, 1, 1, 80, 25);
  console::clrScr(c);
  console::gotoXY(c, 18, 14);
  console::writeLn(c, kClosingMessage);
  std::printf("%s\n", kClosingMessage);
  std::fflush(stdout);
  // Throwing is the only way out of the endless drawing loop, and runProgram catches it.
  throw ProgramExit{code};
}

void endAtOnce(Context& ctx, int code) {
  platform::enterText(ctx.pf);
  throw ProgramExit{code};
}

}  // namespace screen

int saveUnsavedWork(Context& ctx) {
  // Returns 1 only when a modified plan could not be saved; an unmodified plan writes nothing.
  if (!ctx.plan.planModified) return 0;
  std::string name, error;
  if (!files::writeRecoveryPlan(ctx, name, error)) {
    std::fprintf(stderr, "kavo: the plan could not be saved on closing: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "kavo: the unsaved plan was written to %s\n", name.c_str());
  return 0;
}

RunResult runProgram(Context& ctx) {
  // A lost display ends the process where it is found; the plan is saved first.
  platform::setDisplayLostHook(ctx.pf, [&ctx] { saveUnsavedWork(ctx); });
  // The destructor clears the hook on return and during unwinding, so the lambda never outlives
  // ctx.
  struct Unhook {
    platform::Platform& pf;
    ~Unhook() { platform::setDisplayLostHook(pf, nullptr); }
  } unhook{ctx.pf};
  try {
    screen::startProgram(ctx);
  } catch (const ProgramExit& e) {
    return {e.code, false};
  } catch (const platform::ScriptEnded&) {
    return {0, true};
  } catch (const platform::CloseRequested&) {
    return {saveUnsavedWork(ctx), false};
  }
}

RunResult runProgram(platform::Platform& p) {
  Context ctx(p);
  return runProgram(ctx);
}

}  // namespace kavo
