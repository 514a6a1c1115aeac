// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read by getopt_long: options may come before
// or after the files, a long option may be shortened to any start that is
// no other's, and "--" ends the options.
//
//   kavo                  the title, then the opening menu
//   kavo --documents      the same in the Kavo folder of the user's documents
//   kavo PLAN.PLN         that plan on the drawing screen at once
//   kavo export PLAN.PLN OUT.png|OUT.pdf|OUT.svg [--scale] [--landscape] [--dpi N]
//   kavo export --thumbnail SIZE PLAN OUT.png   the drawing alone, for file managers
//   kavo --help | --version
//
// Exit codes of everything but the window: 0 done, 1 a file could not be
// written (the help or version text included), 2 a wrong command line, a plan that is no plan file (not a
// regular file, or shorter than one record) or cannot be read whole, or an
// export whose file to write is the plan itself.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "4_services/plan_file.h"
#include "5_commands/export_page.h"

namespace kavo::exporting {

struct Command {
  enum Kind { kStart, kExport, kHelp, kVersion, kWrong };
  Kind kind = kStart;
  std::string plan;          // kStart: the plan to open, or empty
  bool inDocuments = false;  // kStart from the desktop: work in the documents' Kavo folder
  // kStart from the desktop with a plan that cannot be opened: the window
  // starts as without one and says why, since no terminal shows it.
  files::PlanRefusal refused;
  ExportRequest request;  // kExport
  std::string error;      // kWrong: what is wrong
};

// `args` without the program's name.
Command parseCommandLine(std::span<const std::string_view> args);

std::string helpText();
std::string versionText();

// Whether `name` ("house.pln") is a name Kavo gives plans: up to eight
// characters and the extension .PLN, in any case.
bool isPlanFileName(std::string_view name);

// Carries out what needs no window: help, version, an export, a wrong
// command line. A plan to open is checked, and its directory becomes the
// current one, where Kavo keeps its files; `command.plan` is then its name
// in upper case. Without a plan, `inDocuments` makes the Kavo folder of the
// user's documents the current directory. Returns the exit code, or nothing
// when the program should start. Messages go to `out` and `err`.
std::optional<int> runCommandLine(Command& command, std::FILE* out, std::FILE* err);

}  // namespace kavo::exporting
