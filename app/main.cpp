// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kavo in a real window, or on the command line without one (export, help,
// version; see src/6_program/command_line.h).
#include <cstdio>
#include <string_view>
#include <vector>

#include "1_platform/backend_sdl.h"
#include "6_program/command_line.h"
#include "6_program/program.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  kavo::exporting::Command command = kavo::exporting::parseCommandLine(args);
  if (const auto code = kavo::exporting::runCommandLine(command, stdout, stderr)) return *code;
  std::string error;
  auto backend = kavo::platform::createSdlBackend(error);
  if (!backend) {
    std::fprintf(stderr, "kavo: cannot open the window: %s\n", error.c_str());
    return 1;
  }
  kavo::platform::Platform platform(*backend);
  return kavo::runProgram(platform, command.plan, command.refused).exitCode;
}
