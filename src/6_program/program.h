// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the end of the program, and the run as a whole.
#pragma once

#include <string>
#include <string_view>

#include "3_screen/context.h"
#include "4_services/plan_file.h"

namespace kavo {

struct RunResult {
  int exitCode = 0;
  bool scriptEnded = false;  // headless: the key script ran out
};

// Writes the plan to a recovery file, naming it on standard error, when it
// differs from what was last saved, loaded or started. Returns the exit
// code: 0, or 1 when the plan could not be written.
int saveUnsavedWork(Context& ctx);

// Runs the program from start-up to its end, first removing the temporary
// files a run killed on the way left behind. A window close (or SIGTERM,
// SIGHUP, SIGINT, SIGQUIT) first writes a modified plan to a recovery file. With
// `planFile` (a plan in the current directory, "HOUSE.PLN") the program
// starts on that plan, without the title and the opening menu.
RunResult runProgram(Context& ctx, const std::string& planFile = {}, const files::PlanRefusal& refused = {});
// Without a plan, `refused` names one asked for that could not be opened:
// a window says why after the title.
RunResult runProgram(platform::Platform& p, const std::string& planFile = {},
                     const files::PlanRefusal& refused = {});

namespace screen {

[[noreturn]] void startProgram(Context& ctx, const std::string& planFile = {},
                               const files::PlanRefusal& refused = {});
// The title, until Esc.
void titleScreen(Context& ctx);
// Shown when the graphics screen cannot be opened (`failure` says why):
// Enter goes on, Esc ends the program with exit code 1.
void showVideoRequirement(Context& ctx, std::string_view failure);

}  // namespace screen
}  // namespace kavo
