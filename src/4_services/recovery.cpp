// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/recovery.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "4_services/plan_file.h"

namespace kavo::files {

namespace {

std::string fromEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : "";
}

// $XDG_DATA_HOME/kavo, or ~/.local/share/kavo; made if missing and `make`.
std::string dataDirectory(bool make) {
  std::string base = fromEnv("XDG_DATA_HOME");
  if (base.empty()) {
    const std::string home = fromEnv("HOME");
    if (home.empty()) return "";
    base = home + "/.local/share";
  }
  const std::string dir = base + "/kavo";
  if (!make) return dir;
  std::error_code ignored;  // a directory that cannot be made fails the write, which says why
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

std::string tempDirectory() {
  const std::string t = fromEnv("TMPDIR");
  return t.empty() ? "/tmp" : t;
}

// Writes the plan once, then gives it the first free name in `dir` ("" for
// the current directory). Returns 0, or the errno that stopped it.
int writeInto(const std::string& dir, const std::vector<plan::PlanElement>& records, const FileCalls& calls,
              std::string& path) {
  PendingFile file;
  // Readable by the user only: the directory may be a shared one.
  int failure =
      prepareFile(dir.c_str(), records.data(), records.size() * sizeof(plan::PlanElement), 0600, file, calls);
  if (failure) return failure;
  failure = EEXIST;
  for (int i = 0; i < 1000 && failure == EEXIST; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "RECOV%03d.PLN", i);
    path = dir.empty() ? name : dir + "/" + name;
    failure = nameFile(file, path.c_str(), calls);
  }
  const int finished = finishFile(file, calls);
  return failure ? failure : finished;
}

}  // namespace

bool writeRecoveryPlan(const Context& ctx, std::string& path, std::string& error) {
  const auto records = planRecords(ctx.plan, ctx.config.measureSystem);
  int failure = writeInto("", records, ctx.fileCalls, path);
  if (failure == 0) return true;
  error = "in the current directory: " + std::string(std::strerror(failure));
  for (const std::string& dir : {dataDirectory(true), tempDirectory()}) {
    if (dir.empty()) continue;
    failure = writeInto(dir, records, ctx.fileCalls, path);
    if (failure == 0) return true;
    error += "; in " + dir + ": " + std::strerror(failure);
  }
  return false;
}

void removeStaleTemporaries() {
  removeStaleTemporaries(std::string());
  for (const std::string& dir : {dataDirectory(false), tempDirectory()})
    if (!dir.empty()) removeStaleTemporaries(dir);
}

}  // namespace kavo::files
