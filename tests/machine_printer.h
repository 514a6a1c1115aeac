// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printers of the machine the tests run on, and the setting that keeps
// the suite away from them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "cups_daemon.h"
#include "print_fixture.h"

namespace kavo::test {

// A default printer as a user's desktop sets one up: a queue of a CUPS
// server of the test's own, named as the print server in the user's
// ~/.cups/client.conf (HOME is a temporary directory meanwhile). The suite's
// own setting stays in force; jobs() counts what reached the queue.
class MachinePrinter {
 public:
  MachinePrinter();
  ~MachinePrinter();
  MachinePrinter(const MachinePrinter&) = delete;
  MachinePrinter& operator=(const MachinePrinter&) = delete;

  bool running() const { return cups_.running(); }
  int jobs();
  // Runs `program` as a program started now would: on a thread of its own,
  // since the CUPS library reads HOME and client.conf once per thread.
  static void runFresh(const std::function<void()>& program);

 private:
  CupsDaemon cups_;
  std::string previousHome_;
  bool hadHome_ = false;
};

}  // namespace kavo::test
