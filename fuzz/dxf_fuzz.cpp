// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the DXF export: any plan loaded, then drawn into a DXF drawing,
// erases cutting what they cover. dxflib writes into one private
// temporary directory, removed at the end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "1_platform/backend_headless.h"
#include "5_commands/export_dxf.h"
#include "plan_fuzzing.h"
#include "plan_mutator.h"

namespace {

// A directory of this process's own, removed when the fuzzer ends. Its
// name is never freed, so the exit handler can still read it.
const std::string& workDir() {
  static const std::string* dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavo-dxf-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return new std::string(pattern);
  }();
  static const bool removedAtExit = [] {
    return std::atexit([] {
             std::error_code ec;
             std::filesystem::remove_all(*dir, ec);
           }) == 0;
  }();
  (void)removedAtExit;
  return *dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  static platform::HeadlessBackend backend;
  static platform::Platform platform(backend);
  Context ctx(platform);
  if (!fuzz::loadPlan(ctx, data, size)) return 0;
  std::string error;
  const std::string dxf = exporting::dxfOfPlan(ctx.plan, workDir(), error);
  if (dxf.empty() == error.empty()) std::abort();  // a drawing, or a reason why not
  return 0;
}
