// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the program crashes (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS), the plan is written to a recovery file before the process dies,
// if that can be done safely: the table is checked first, and only calls
// that are safe in a signal handler are made (no allocation). The file is
// written without a name and linked under its name when whole, so a kill
// on the way leaves nothing behind rather than a cut-off plan. Then the
// signal goes on to whoever handled it before (a sanitizer, or the default:
// the end).
#pragma once

#include "3_screen/context.h"

namespace kavo::files {

// Installs the handlers for the life of the guard; one guard at a time.
class CrashSave {
 public:
  explicit CrashSave(const Context& ctx);
  ~CrashSave();
  CrashSave(const CrashSave&) = delete;
  CrashSave& operator=(const CrashSave&) = delete;
};

}  // namespace kavo::files
