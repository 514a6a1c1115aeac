// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target, the quick one: a plan file loaded and put through every
// alter-plan function, without drawing, so that many more plans a second
// reach the arithmetic on their records.
#include <cstddef>
#include <cstdint>

#include "1_platform/backend_headless.h"
#include "plan_fuzzing.h"
#include "plan_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  static platform::HeadlessBackend backend;
  static platform::Platform platform(backend);
  Context ctx(platform);
  if (!fuzz::loadPlan(ctx, data, size)) return 0;
  fuzz::alterEverything(ctx);
  fuzz::purgeEverything(ctx.plan);
  return 0;
}
