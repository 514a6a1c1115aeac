// Runs the whole program headless from start-up on a key script, then lets a
// test look at everything: the plan, the drawing state, the sounds, the screen.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "context.h"
#include "platform/backend_headless.h"
#include "screen/program.h"

namespace kavo::test {

struct Session {
  explicit Session(std::string_view script) : backend(script), platform(backend), ctx(platform) {}

  RunResult run() { return result = runProgram(ctx); }

  const plan::PlanElement& element(int i) const { return ctx.plan.slot(i); }
  int elements() const { return ctx.plan.nextSlot - 1; }
  uint8_t pixel(int x, int y) const { return platform.display.screen.at(x, y); }
  int beeps() const { return count(100, 60); }
  int chirps() const { return count(600, 35); }
  int count(int frequency_hz, int length_ms) const;

  platform::HeadlessBackend backend;
  platform::Platform platform;
  Context ctx;
  RunResult result;
};

// Runs each test in a fresh empty directory, for the files the program writes.
class InTempDir {
 public:
  InTempDir();
  ~InTempDir();
  std::filesystem::path path;

 private:
  std::filesystem::path previous_;
};

}  // namespace kavo::test
