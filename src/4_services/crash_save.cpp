// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/crash_save.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "1_platform/safe_write.h"

namespace kavo::files {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

const Context* gContext = nullptr;
struct sigaction gPrevious[sizeof kSignals / sizeof kSignals[0]];
volatile sig_atomic_t gEntered = 0;
// Where to try, worked out when the handlers are installed: the current
// directory (empty), the data directory, the temporary directory.
char gDirectories[3][kPathMax];
char gAltStack[64 * 1024];  // a crash may come from a stack overflow
stack_t gPreviousStack;     // the thread's own, put back when the handlers go

void copyString(char* to, const char* from) {
  size_t i = 0;
  for (; from && from[i] && i + 1 < kPathMax; ++i) to[i] = from[i];
  to[i] = '\0';
}

void appendString(char* to, const char* from) { copyString(to + std::strlen(to), from); }

void say(const char* text) {
  const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

// Whether the plan is sound enough to be written, and differs from what was
// last kept; both read without allocating.
bool worthWriting(const Context& ctx) {
  const plan::PlanState& plan = ctx.plan;
  if (plan.nextSlot < 1 || plan.nextSlot > plan::kMaxNextSlot) return false;
  const size_t elements = static_cast<size_t>(plan.nextSlot - 1);
  if (elements != plan.lastKept.size()) return true;
  return elements &&
         std::memcmp(&plan.elementTable[1], plan.lastKept.data(), elements * sizeof(plan::PlanElement));
}

// The records written: the header, the elements and an end record.
plan::PlanElement gRecords[plan::kMaxNextSlot + 1];
// The file being written, kept out of the stack the handler may be short of.
PendingFile gFile;

// Writes the plan to a file without a name and links it under the first free
// name: the file is there whole or not at all, even when the process is
// killed on the way.
bool writePlan(const Context& ctx, char* path) {
  const plan::PlanState& plan = ctx.plan;
  const size_t elements = static_cast<size_t>(plan.nextSlot - 1);
  gRecords[0] = plan.elementTable[0];
  gRecords[0].x1 = ctx.config.measureSystem == 1 ? 1 : 0;
  std::memcpy(&gRecords[1], &plan.elementTable[1], elements * sizeof(plan::PlanElement));
  gRecords[elements + 1] = plan::PlanElement{};
  gRecords[elements + 1].kind = plan::kind::kEndMarker;
  const size_t size = (elements + 2) * sizeof(plan::PlanElement);
  for (const char* dir : gDirectories) {
    // Readable by the user only: the directory may be a shared one.
    if (prepareFile(dir, gRecords, size, 0600, gFile) != 0) continue;
    int failure = EEXIST;
    for (int i = 0; i < 1000 && failure == EEXIST; ++i) {
      char name[] = "RECOV000.PLN";
      name[5] = static_cast<char>('0' + i / 100), name[6] = static_cast<char>('0' + i / 10 % 10);
      name[7] = static_cast<char>('0' + i % 10);
      path[0] = '\0';
      if (dir[0]) appendString(path, dir), appendString(path, "/");
      appendString(path, name);
      failure = nameFile(gFile, path);
    }
    if (finishFile(gFile) == 0 && failure == 0) return true;
  }
  return false;
}

void onCrash(int sig) {
  if (!gEntered) {
    gEntered = 1;
    static char path[kPathMax + 16];
    if (gContext && worthWriting(*gContext)) {
      if (writePlan(*gContext, path)) {
        say("kavo: the program failed; the unsaved plan was written to ");
        say(path);
        say("\n");
      } else {
        say("kavo: the program failed, and the unsaved plan could not be written\n");
      }
    }
  }
  // On to the handler before ours, which ends the process.
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
    if (kSignals[i] == sig) ::sigaction(sig, &gPrevious[i], nullptr);
  ::raise(sig);
}

void dataDirectory(char* out) {
  out[0] = '\0';
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg) {
    copyString(out, xdg);
  } else if (home && *home) {
    copyString(out, home);
    appendString(out, "/.local/share");
  } else {
    return;
  }
  appendString(out, "/kavo");
}

}  // namespace

CrashSave::CrashSave(const Context& ctx) {
  gContext = &ctx;
  gEntered = 0;
  gDirectories[0][0] = '\0';
  dataDirectory(gDirectories[1]);
  const char* tmp = std::getenv("TMPDIR");
  copyString(gDirectories[2], tmp && *tmp ? tmp : "/tmp");
  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  ::sigaltstack(&stack, &gPreviousStack);
  struct sigaction action {};
  action.sa_handler = onCrash;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
    ::sigaction(kSignals[i], &action, &gPrevious[i]);
}

CrashSave::~CrashSave() {
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
    ::sigaction(kSignals[i], &gPrevious[i], nullptr);
  ::sigaltstack(&gPreviousStack, nullptr);
  gContext = nullptr;
}

}  // namespace kavo::files
