// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/exit_program.h"

#include <cstdio>

#include "3_screen/windows.h"

namespace kavo::screen {

namespace {

// Ends the program. exitProgram returns to text mode with the start-up attribute, closes up to
// kMaxWindows windows, clears the whole screen and prints the closing message both there and on
// standard output. endAtOnce only returns to text mode. Both then throw ProgramExit with the code.
constexpr char kClosingMessage[] = "Thank you for using Kavo products";

}  // namespace

void exitProgram(Context& ctx, int code) {
  console::Console& c = ctx.pf.display.console;
  platform::enterText(ctx.pf);
  c.attr = ctx.startupAttr;
  for (int i = 0; i < ui::kMaxWindows; ++i) ui::closeWindow(ctx);
  console::setCursorShape(c, 6, 7);
  console::window(c, 1, 1, 80, 25);
  console::clrScr(c);
  console::gotoXY(c, 18, 14);
  console::writeLn(c, kClosingMessage);
  std::printf("%s\n", kClosingMessage);
  std::fflush(stdout);
  throw ProgramExit{code};
}

void endAtOnce(Context& ctx, int code) {
  platform::enterText(ctx.pf);
  throw ProgramExit{code};
}

}  // namespace kavo::screen
