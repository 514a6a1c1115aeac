#include <gtest/gtest.h>

#include "platform/backend_headless.h"

namespace kavo::platform {
namespace {

TEST(Headless, ScriptKeysArriveAsDosBytes) {
  HeadlessBackend backend("a A Enter Alt+U Shift+Alt+U Ctrl+Home F5 KP6 + Up");
  Platform p(backend);
  const std::vector<int> expected = {'a', 'A', 13, 0, 22, 0, 22, 0, 119, 0, 63, '6', '+', 0, 72};
  std::vector<int> got;
  for (size_t i = 0; i < expected.size(); ++i) {
    got.push_back(readKey(p));
    if (got.size() == 7) {
      EXPECT_TRUE(shiftHeld(p));  // Shift+Alt+U is still held when read
      EXPECT_TRUE(altHeld(p));
    }
  }
  EXPECT_EQ(got, expected);
  EXPECT_FALSE(keyPressed(p));
  EXPECT_THROW(readKey(p), ScriptEnded);
}

TEST(Headless, CloseAndBadTokens) {
  HeadlessBackend backend("x Close");
  Platform p(backend);
  EXPECT_EQ(readKey(p), 'x');
  EXPECT_THROW(readKey(p), CloseRequested);
  EXPECT_THROW(HeadlessBackend("Enter Hyper+Q"), std::invalid_argument);
}

TEST(Headless, PushedKeysComeFirstInOrderAndSoundsAreRecorded) {
  HeadlessBackend backend("z");
  Platform p(backend);
  pushKey(p, 59, 0);
  pushKey(p, 0, 'q');
  EXPECT_EQ(readKey(p), 0);
  EXPECT_EQ(readKey(p), 59);
  EXPECT_EQ(readKey(p), 'q');
  EXPECT_EQ(readKey(p), 'z');
  beep(p);
  chirp(p);
  highTone(p);
  waitMs(p, 5);
  ASSERT_EQ(backend.tones.size(), 5u);
  EXPECT_EQ(backend.tones[0].frequency_hz, 100);
  EXPECT_EQ(backend.tones[0].length_ms, 60);
  EXPECT_EQ(backend.tones[2].frequency_hz, 600);
  EXPECT_EQ(backend.tones[4].frequency_hz, 900);
  EXPECT_EQ(backend.tones[4].length_ms, 250);
  EXPECT_EQ(backend.waitedMs, 60 + 185 + 250 + 5);
}

}  // namespace
}  // namespace kavo::platform
