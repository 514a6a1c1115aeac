// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: random keys over every screen of the program (menus, file
// selection, every command, the alter-plan functions, printing to files, the
// colour menu, the tutorial), with the table's invariants checked every time
// the program waits for a key. A bounded run here; for a long one:
//
//   KAVO_MONKEY_KEYS=2000000 KAVO_MONKEY_SEED=7 ./build/tests/kavo_tests --gtest_filter=Monkey.*
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "alter_plans.h"
#include "machine_printer.h"
#include "session.h"

namespace kavo {
namespace {

// Keys by weight: the cursor and the commands' own keys often, leaving and
// quitting seldom.
struct Weighted {
  std::vector<const char*> keys;
  int weight;
};
const Weighted kKeys[] = {
    {{"KP1", "KP2", "KP3", "KP4", "KP6", "KP7", "KP8", "KP9", "KP*", "KP+", "KP-", "Up", "Down", "Left",
      "Right", "Space"},
     30},
    {{"Enter", "Enter", "Shift+Enter", "Ctrl+Enter", "Tab", "Backspace", "Ins", "Del", "Home", "End", "PgUp",
      "PgDn", "Ctrl+Home", "Ctrl+End", "Ctrl+Left", "Ctrl+Right"},
     14},
    {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0",  "e", "l", "r", "f", "s", "n",
      "b", "c", "h", "p", "F", "R", "=", "[", "]", "\\", "/", ".", "+", "-", "*"},
     20},
    {{"Alt+R",        "Alt+C",
      "Alt+D",        "Alt+W",
      "Alt+F",        "Shift+Alt+F",
      "Alt+U",        "Shift+Alt+U",
      "Alt+9",        "Alt+0",
      "Alt+S",        "Alt+L",
      "Alt+N",        "Alt+A",
      "Alt+P",        "Shift+Alt+P",
      "F1",           "F2",
      "F5",           "F9",
      "F3",           "Ctrl+D",
      "Ctrl+F10",     "Ctrl+F1",
      "Ctrl+F2",      "Ctrl+F3",
      "Ctrl+F4",      "Ctrl+F5",
      "Ctrl+F6",      "Ctrl+Backspace",
      "Shift+Ctrl+W", "Pause:300 Space"},
     10},
    {{"@", "@", "'", "\"", "<", ","}, 4},  // typed moves, with the digits and signs above
    {{"Esc"}, 3},
    {{"a", "y"}, 1},
    {{"Alt+X"}, 1},
};

// Types a random key whenever the program waits for one, after checking
// what must always hold.
class Monkey : public platform::HeadlessBackend {
 public:
  Monkey(unsigned seed, long keys) : rng_(seed), keysLeft_(keys) {
    for (const Weighted& w : kKeys) total_ += w.weight;
  }
  bool waitForKey(const platform::Display& d, std::deque<platform::KeyByte>& keys, int timeout_ms) override {
    if (ctx) check(*ctx);
    if (::testing::Test::HasFailure()) throw platform::ScriptEnded{};  // stop at the first fault
    if (keysLeft() == 0 && keysLeft_-- > 0) {
      const std::string key = randomKey();
      recent_.push_back(key);
      if (recent_.size() > 60) recent_.erase(recent_.begin());
      append(key);
    }
    return HeadlessBackend::waitForKey(d, keys, timeout_ms);
  }
  // The keys typed last, to reproduce a fault by hand.
  std::string recentKeys() const {
    std::string keys;
    for (const std::string& k : recent_) keys += k + " ";
    return keys;
  }
  const Context* ctx = nullptr;
  long checks = 0;
  int largestPlan = 0;

 private:
  std::string randomKey() {
    int pick = static_cast<int>(rng_() % static_cast<unsigned>(total_));
    for (const Weighted& w : kKeys) {
      if (pick < w.weight) return w.keys[rng_() % w.keys.size()];
      pick -= w.weight;
    }
    return "Esc";
  }
  void check(const Context& c) {
    ++checks;
    const plan::PlanState& p = c.plan;
    largestPlan = std::max(largestPlan, p.nextSlot - 1);
    if (p.slotCount == 0) return;  // before start-up's element store
    ASSERT_GE(p.nextSlot, 1);
    ASSERT_LE(p.nextSlot, plan::kMaxNextSlot);
    ASSERT_LE(p.slotCount, plan::kLastSlot);
    if (p.allocated[plan::kLastSlot]) {
      ASSERT_EQ(p.slot(plan::kLastSlot).kind, plan::kind::kEndMarker);
    }
    ASSERT_EQ(p.slot(p.nextSlot).kind, plan::kind::kEndMarker);
    for (int i = 1; i < p.nextSlot; ++i) ASSERT_LE(p.slot(i).textLength, plan::kTextCapacity) << "slot " << i;
    ASSERT_GE(c.draw.cursorPos.x, 0);
    ASSERT_LE(c.draw.cursorPos.x, 639);
    ASSERT_GE(c.draw.cursorPos.y, 0);
    ASSERT_LE(c.draw.cursorPos.y, 469);
  }
  std::mt19937 rng_;
  std::vector<std::string> recent_;
  long keysLeft_;
  int total_ = 0;
};

long fromEnv(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v ? std::atol(v) : fallback;
}

TEST(Monkey, RandomKeysKeepThePlanSound) {
  test::InTempDir dir;
  // The monkey prints too: none of its pages may reach a printer of the machine.
  test::MachinePrinter machine;
  // Plans to load: every kind, and a full one of them over and over.
  const std::vector<plan::PlanElement> mixed = test::mixedPlan();
  test::writePlanFile("ALLKINDS", mixed);
  std::vector<plan::PlanElement> full;
  while (full.size() < plan::kMaxElements) full.push_back(mixed[full.size() % mixed.size()]);
  test::writePlanFile("FULL", full);
  const long keys = fromEnv("KAVO_MONKEY_KEYS", 50000);
  const unsigned seed = static_cast<unsigned>(fromEnv("KAVO_MONKEY_SEED", 1));
  Monkey monkey(seed, keys);
  long runs = 0;
  // On a thread of its own, as a program started now: see runFresh.
  test::MachinePrinter::runFresh([&] {
    for (;;) {  // each run ends when the monkey quits the program, until its keys run out
      ++runs;
      // Two runs in three start on a loaded plan: every kind, or a full plan.
      static const char* kStarts[] = {"", "Esc 2 Enter", "Esc 2 Right Enter"};
      monkey.append(kStarts[runs % 3]);
      platform::Platform platform(monkey);
      Context ctx(platform);
      monkey.ctx = &ctx;
      const RunResult r = runProgram(ctx);
      monkey.ctx = nullptr;
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "the last keys: " << monkey.recentKeys();
        break;
      }
      if (r.scriptEnded) break;
    }
  });
  EXPECT_GT(monkey.checks, keys / 2);
  if (machine.running()) {
    EXPECT_EQ(machine.jobs(), 0);
  }
  int pagesKept = 0;
  for (const auto& f : std::filesystem::directory_iterator(".")) pagesKept += f.path().extension() == ".PDF";
  std::printf("monkey: %ld keys, %ld runs, %ld checks, plans of up to %d elements, %d pages printed\n", keys,
              runs, monkey.checks, monkey.largestPlan, pagesKept);
}

}  // namespace
}  // namespace kavo
