// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the whole program headless from start-up on a key script, then lets a
// test look at everything: the plan, the drawing state, the sounds, the screen.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "1_platform/backend_headless.h"
#include "3_screen/context.h"
#include "6_program/program.h"

namespace kavo::test {

// The keys from start-up to a new, empty plan at the default size: Esc past
// the title, the opening menu's "new plan", Enter for the default size.
constexpr std::string_view kToANewPlan = "Esc 1 Enter ";

struct Session {
  // `script` runs on the drawing screen of a new plan.
  explicit Session(std::string_view script) : Session(kToANewPlan, script) {}
  // `script` runs from start-up, after `prefix`.
  Session(std::string_view prefix, std::string_view script)
      : backend(std::string(prefix) + std::string(script)), platform(backend), ctx(platform) {}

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

// Sets an environment variable (or, given nothing, removes it) for one
// scope, and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace kavo::test
