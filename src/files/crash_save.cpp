/*
 * Writes the plan to a new recovery file when SIGSEGV, SIGABRT or SIGBUS arrives, then hands the
 * signal to the handler that was there before. The CrashSave constructor stores the Context in a
 * global, works out the candidate directories and installs the handlers on an alternative stack.
 * The destructor puts the earlier handlers back and drops the Context, so the Context must outlive
 * the object. A recovery file has the plan file's layout: header, elements, end marker.
 */
#include "files/crash_save.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kavo::files {

namespace {

// gPrevious keeps each signal's earlier action at the same index as in this array.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS};
constexpr size_t kPathMax = 4096;

const Context* gContext = nullptr;
struct sigaction gPrevious[sizeof kSignals / sizeof kSignals[0]];
// Set on the first entry to onCrash, so a crash during the write itself skips writing and goes
// straight to the earlier handler.
volatile sig_atomic_t gEntered = 0;
// Where to try, worked out when the handlers are installed: the current
// directory (empty), the data directory, the temporary directory.
char gDirectories[3][kPathMax];
char gAltStack[64 * 1024];  // a crash may come from a stack overflow

// Copies at most kPathMax - 1 characters and always ends the result with a null; a null `from`
// gives an empty string.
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

// Loops over partial writes and retries on EINTR; it fails on any other error or on a write of
// zero bytes.
bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n, size -= static_cast<size_t>(n);
  }
  return true;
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

// Tries RECOV000.PLN to RECOV999.PLN in each directory; O_EXCL never overwrites, so a taken name
// moves to the next number. Any other open failure, or a failed write, moves to the next
// directory. For i = 42 the digits are 0, 4 and 2, giving RECOV042.PLN.
bool writePlan(const Context& ctx, char* path) {
  const plan::PlanState& plan = ctx.plan;
  for (const char* dir : gDirectories) {
    for (int i = 0; i < 1000; ++i) {
      char name[] = "RECOV000.PLN";
      name[5] = static_cast<char>('0' + i / 100), name[6] = static_cast<char>('0' + i / 10 % 10);
      name[7] = static_cast<char>('0' + i % 10);
      path[0] = '\0';
      if (dir[0]) appendString(path, dir), appendString(path, "/");
      appendString(path, name);
      const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) break;  // the next directory
      plan::PlanElement header = plan.elementTable[0];
      // As in a saved file, x1 is 1 when the measure system is 1 and 0 otherwise; fsync pushes the
      // data to the disk before the process ends.
      header.x1 = ctx.config.measureSystem == 1 ? 1 : 0;
      plan::PlanElement end{};
      end.kind = plan::kind::kEndMarker;
      const bool ok = writeAll(fd, &header, sizeof header) &&
                      writeAll(fd, &plan.elementTable[1], (plan.nextSlot - 1) * sizeof(plan::PlanElement)) &&
                      writeAll(fd, &end, sizeof end) && ::fsync(fd) == 0;
      ::close(fd);
      if (ok) return true;
      ::unlink(path);
      break;
    }
  }
  return false;
}

void onCrash(int sig) {
  if (!gEntered) {
    gEntered = 1;
    // Static, so the path takes no room on the alternative stack.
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

// With neither variable set, the entry stays empty and the current directory is tried a second
// time.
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
  // getenv is called here rather than in the handler, which runs on gAltStack because of
  // SA_ONSTACK.
  gEntered = 0;
  gDirectories[0][0] = '\0';
  dataDirectory(gDirectories[1]);
  const char* tmp = std::getenv("TMPDIR");
  copyString(gDirectories[2], tmp && *tmp ? tmp : "/tmp");
  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  ::sigaltstack(&stack, nullptr);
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
  gContext = nullptr;
}

}  // namespace kavo::files
