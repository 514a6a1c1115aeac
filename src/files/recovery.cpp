/*
 * Saves the current plan as a recovery file. It tries the current directory first, then the user's
 * data directory, then the temporary directory. In each place writeInto walks RECOV000.PLN to
 * RECOV999.PLN, writing with Create::kNewOnly, so a taken name only moves it on to the next
 * number. The records are built once by planRecords and reused for every attempt. Each place's
 * failure is appended to `error`, so a total failure names every directory tried.
 */
#include "files/recovery.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/plan_file.h"

namespace kavo::files {

namespace {

std::string fromEnv(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable and one set to the empty string both give "".
  return v && *v ? v : "";
}

// $XDG_DATA_HOME/kavo, or ~/.local/share/kavo; made if missing.
std::string dataDirectory() {
  std::string base = fromEnv("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = fromEnv("HOME");
    // With neither variable set there is no data directory; the caller then skips it.
    if (home.empty()) return "";
    base = home + "/.local/share";
  }
  const std::string dir = base + "/kavo";
  std::error_code ignored;  // a directory that cannot be made fails the write, which says why
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

std::string tempDirectory() {
  const std::string t = fromEnv("TMPDIR");
  return t.empty() ? "/tmp" : t;
}

// Tries the free names in `dir` ("" for the current directory). Returns 0,
// or the errno that stopped it.
int writeInto(const std::string& dir, const std::vector<plan::PlanElement>& records, const FileCalls& calls,
              std::string& path) {
  for (int i = 0; i < 1000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "RECOV%03d.PLN", i);
    const std::string candidate = dir.empty() ? name : dir + "/" + name;
    const int failure = writeRecords(candidate, records, Create::kNewOnly, calls);
    if (failure == 0) {
      path = candidate;
      return 0;
    }
    // Only EEXIST means the name is taken. Any other errno, such as no permission or a full disk,
    // would stop every name in this directory too, so the search ends here.
    if (failure != EEXIST) return failure;
  }
  // All 1000 names are taken.
  return EEXIST;
}

}  // namespace

bool writeRecoveryPlan(const Context& ctx, std::string& path, std::string& error) {
  const auto records = planRecords(ctx.plan, ctx.config.measureSystem);
  int failure = writeInto("", records, ctx.fileCalls, path);
  if (failure == 0) return true;
  error = "in the current directory: " + std::string(std::strerror(failure));
  // Both directories are worked out before the loop, so dataDirectory creates its directory even
  // when the write then goes elsewhere.
  for (const std::string& dir : {dataDirectory(), tempDirectory()}) {
    if (dir.empty()) continue;
    failure = writeInto(dir, records, ctx.fileCalls, path);
    if (failure == 0) return true;
    error += "; in " + dir + ": " + std::strerror(failure);
  }
  return false;
}

}  // namespace kavo::files
