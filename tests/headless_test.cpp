// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "1_platform/backend_headless.h"

namespace kavo::platform {
namespace {

// A script and the platform reading it.
struct Keyboard {
  explicit Keyboard(std::string_view script) : backend(script), p(backend) {}
  // Reads while keys are waiting, as a loop that empties the keyboard does.
  int discardWaiting() {
    int n = 0;
    while (keyPressed(p)) readKey(p), ++n;
    return n;
  }
  HeadlessBackend backend;
  Platform p;
};

TEST(Headless, ScriptKeysArriveAsDosBytes) {
  Keyboard k("a A Enter Alt+U Shift+Alt+U Ctrl+Home F5 KP6 + Up \u00E9 Alt+Enter x");
  const std::vector<int> expected = {'a', 'A', 13, 0, 22, 0, 22, 0, 119, 0, 63, '6', '+', 0, 72, 130, 'x'};
  std::vector<int> got;
  for (size_t i = 0; i < expected.size(); ++i) got.push_back(readKey(k.p));
  EXPECT_EQ(got, expected);  // Alt+Enter switches the window and gives nothing
  EXPECT_FALSE(keyPressed(k.p));
  EXPECT_THROW(readKey(k.p), ScriptEnded);
}

TEST(Headless, CloseAndBadTokens) {
  Keyboard k("x &Close");
  EXPECT_EQ(readKey(k.p), 'x');
  EXPECT_THROW(readKey(k.p), CloseRequested);
  for (const char* bad : {"Enter Hyper+Q", "Pause:0", "Pause:x", "&Pause:50", "Ctrl+\u00E9"})
    EXPECT_THROW(HeadlessBackend{bad}, std::invalid_argument) << bad;
}

// Keys come one at a time as the program waits; a poll sees only those typed
// ahead, so emptying the keyboard cannot eat the rest of the script.
TEST(Headless, PollsSeeOnlyKeysTypedAhead) {
  Keyboard k("a &b &c d");
  EXPECT_FALSE(keyPressed(k.p));
  EXPECT_EQ(readKey(k.p), 'a');
  EXPECT_EQ(k.discardWaiting(), 2);  // b and c came in a burst with a
  EXPECT_EQ(k.discardWaiting(), 0);
  EXPECT_EQ(readKey(k.p), 'd');

  Keyboard ahead("&F1 &x y");  // typed before the program first looks
  EXPECT_TRUE(keyPressed(ahead.p));
  EXPECT_EQ(ahead.discardWaiting(), 3);  // F1's two bytes and x
  EXPECT_EQ(readKey(ahead.p), 'y');
}

TEST(Headless, TimedWaitsTimeOutOnlyDuringPauses) {
  Keyboard k("a Pause:250 b Pause:100 c");
  EXPECT_TRUE(waitForKey(k.p, 100));  // a is typed at once
  EXPECT_EQ(readKey(k.p), 'a');
  EXPECT_FALSE(waitForKey(k.p, 100));
  EXPECT_FALSE(waitForKey(k.p, 100));
  EXPECT_TRUE(waitForKey(k.p, 100));  // the pause ends at 250 ms
  EXPECT_EQ(k.backend.waitedMs, 250);
  EXPECT_EQ(readKey(k.p), 'b');
  EXPECT_FALSE(waitForKey(k.p, 10));  // the next pause has begun
  waitMs(k.p, 200);                   // and passes in any wait
  EXPECT_TRUE(waitForKey(k.p, 10));
  EXPECT_EQ(readKey(k.p), 'c');
  EXPECT_THROW(waitForKey(k.p, 100), ScriptEnded);  // never a loop for ever

  Keyboard blocking("Pause:500 z");
  EXPECT_EQ(readKey(blocking.p), 'z');  // a blocking read sits the pause out
  EXPECT_EQ(blocking.backend.waitedMs, 500);
}

// Each key is judged by the modifiers held when it went down, typed ahead or not.
TEST(Headless, ModifiersBelongToTheKeyLastRead) {
  Keyboard k("Shift+Alt+U &b Ctrl+Home");
  EXPECT_FALSE(shiftHeld(k.p));  // none before the first key
  EXPECT_EQ(readKey(k.p), 0);
  EXPECT_EQ(readKey(k.p), 22);
  EXPECT_TRUE(shiftHeld(k.p) && altHeld(k.p) && !ctrlHeld(k.p));
  EXPECT_EQ(readKey(k.p), 'b');
  EXPECT_FALSE(shiftHeld(k.p) || altHeld(k.p));
  EXPECT_EQ(readKey(k.p), 0);
  EXPECT_EQ(readKey(k.p), 119);
  EXPECT_TRUE(ctrlHeld(k.p));
  pushKey(k.p, 119, 0);  // pushed back, it reads the same again
  readKey(k.p);
  readKey(k.p);
  EXPECT_TRUE(ctrlHeld(k.p));
}

TEST(Headless, PushedKeysComeFirstInOrderAndSoundsAreRecorded) {
  Keyboard k("z");
  pushKey(k.p, 59, 0);
  pushKey(k.p, 0, 'q');
  EXPECT_EQ(readKey(k.p), 0);
  EXPECT_EQ(readKey(k.p), 59);
  EXPECT_EQ(readKey(k.p), 'q');
  EXPECT_EQ(readKey(k.p), 'z');
  beep(k.p);
  chirp(k.p);
  highTone(k.p);
  waitMs(k.p, 5);
  const std::vector<Tone>& tones = k.backend.tones;
  ASSERT_EQ(tones.size(), 5u);
  EXPECT_EQ(tones[0].frequency_hz, 100);
  EXPECT_EQ(tones[0].length_ms, 60);
  EXPECT_EQ(tones[2].frequency_hz, 600);
  EXPECT_EQ(tones[4].frequency_hz, 900);
  EXPECT_EQ(tones[4].length_ms, 250);
  EXPECT_EQ(k.backend.waitedMs, 60 + 185 + 250 + 5);
}

}  // namespace
}  // namespace kavo::platform
