// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine_printer.h"

#include <cups/cups.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "print_fixture.h"

namespace kavo::test {

namespace {

// Before any test: the whole suite prints nowhere, whatever the
// environment of the run says, so a developer's printers never see a job.
const bool kPrintingNowhere = [] {
  useCupsServer(kNoPrintServer);
  return true;
}();

}  // namespace

MachinePrinter::MachinePrinter() {
  if (const char* home = std::getenv("HOME")) previousHome_ = home, hadHome_ = true;
  const std::filesystem::path home = cups_.dir / "home";
  std::filesystem::create_directories(home / ".cups");
  std::ofstream(home / ".cups/client.conf") << "ServerName " << cups_.socket << "\n";
  ::setenv("HOME", home.c_str(), 1);
  useCupsServer(kNoPrintServer);
}

MachinePrinter::~MachinePrinter() {
  if (hadHome_)
    ::setenv("HOME", previousHome_.c_str(), 1);
  else
    ::unsetenv("HOME");
}

void MachinePrinter::runFresh(const std::function<void()>& program) { std::thread(program).join(); }

int MachinePrinter::jobs() {
  useCupsServer(cups_.socket);
  const int n = cups_.jobCount();
  useCupsServer(kNoPrintServer);
  return n;
}

}  // namespace kavo::test
