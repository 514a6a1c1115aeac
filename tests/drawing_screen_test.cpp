// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-program sessions on the drawing screen: key script in, plan and
// screen out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "4_services/crash_save.h"
#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using plan::kind::kEraseLine;
using plan::kind::kLine;
using test::Session;

constexpr int kDrawFore = 1;  // the built-in drawing colour

TEST(Startup, OpensAnEmptyPlanWithTheCursorInTheMiddle) {
  Session s("");
  s.run();
  EXPECT_TRUE(s.result.scriptEnded);
  EXPECT_EQ(s.ctx.plan.nextSlot, 1);
  EXPECT_EQ(s.ctx.plan.slotCount, 51);
  EXPECT_FALSE(s.ctx.plan.planModified);
  EXPECT_EQ(s.ctx.draw.cursorPos.x, 319);
  EXPECT_EQ(s.ctx.draw.cursorPos.y, 239);
  EXPECT_EQ(s.ctx.draw.cursorSpeed, 11);  // two speed steps up in USA mode
  EXPECT_TRUE(s.ctx.draw.crossHairsOn);
  EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kGraphics);
  EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "drawing_screen_start"), "");
}

TEST(Lines, EnterMoveEnterAppendsALine) {
  Session s("Enter 6 6 3 Enter");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  const plan::PlanElement& e = s.element(1);
  EXPECT_EQ(e.kind, kLine);
  EXPECT_EQ(+e.x1, 319);
  EXPECT_EQ(+e.y1, 239);
  EXPECT_EQ(+e.x2, 319 + 36);
  EXPECT_EQ(+e.y2, 239 + 12);
  EXPECT_EQ(+e.style, 0);
  EXPECT_EQ(e.textLength, 0);
  EXPECT_TRUE(s.ctx.plan.planModified);
  EXPECT_FALSE(s.ctx.draw.linePending);
  EXPECT_EQ(s.pixel(325, 241), kDrawFore);  // on the line, away from cursor and cross hairs
}

TEST(Lines, TheSecondKeyDecidesTheKindAndTheTypeAtItCounts) {
  struct Case {
    const char* script;
    uint8_t kind;
    uint16_t style;
  };
  const Case cases[] = {
      {"L 6 E", kEraseLine, 0},
      {"E 6 Enter", kLine, 0},
      {"l 6 l", kLine, 0},
      {"Enter 6 Space Enter", kLine, 1},
      {"Enter Space 6 Space Enter", kLine, 2},
      {"Space Space Space Enter 6 Enter", kLine, 0},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.script;
    EXPECT_EQ(s.element(1).kind, c.kind) << c.script;
    EXPECT_EQ(+s.element(1).style, +c.style) << c.script;
  }
}

TEST(Lines, EscCancelsOnlyThePendingStart) {
  Session s("Enter 6 Esc Enter");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  EXPECT_TRUE(s.ctx.draw.linePending);  // the second Enter started a new line
  EXPECT_EQ(s.ctx.draw.anchorPoint.x, 319 + 12);
}

TEST(Lines, EraseLinesAloneLeaveThePlanUnmodified) {
  Session s("E 6 E E 2 E");
  s.run();
  EXPECT_EQ(s.elements(), 2);
  EXPECT_FALSE(s.ctx.plan.planModified);
}

TEST(Lines, AZeroLengthLineIsAppended) {
  Session s("Enter Enter");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(+s.element(1).x1, +s.element(1).x2);
}

TEST(Lines, AnEraseLineHidesTheLineBeneath) {
  Session s("8 8 8 Enter 6 6 6 Enter 4 4 4 E 6 6 6 E F5");
  s.run();
  ASSERT_EQ(s.elements(), 2);
  const int y = s.element(1).y1;
  EXPECT_EQ(s.pixel(330, y), 0);
}

TEST(Undo, TakesOffAndPutsBack) {
  Session s("Enter 6 Enter Enter 2 Enter Alt+U Alt+U Shift+Alt+U Shift+Alt+U");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(+s.element(1).x2, 319 + 12);  // the first line came back
  EXPECT_EQ(+s.element(1).y2, 239);
  EXPECT_EQ(s.beeps(), 1);  // the second redo
  EXPECT_EQ(s.element(2).kind, plan::kind::kEndMarker);
}

TEST(Undo, OnAnEmptyPlanBeepsAndChangesNothing) {
  Session s("Alt+U");
  s.run();
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_EQ(s.ctx.plan.nextSlot, 1);
  EXPECT_FALSE(s.ctx.plan.undoHeld);
}

TEST(Undo, PaintsOverAndLeavesAGapUntilTheNextReplay) {
  // A horizontal line crossed by a vertical one; undoing the vertical wipes
  // the crossing pixel of the horizontal until F9 replays the plan.
  Session s("8 8 8 4 4 4 Enter 6 6 6 6 6 6 Enter 4 4 4 8 Enter 2 2 Enter Alt+U");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  const int y = s.element(1).y1, x = 319 - 36 + 36;
  EXPECT_EQ(s.pixel(x, y), 0);
  Session t("8 8 8 4 4 4 Enter 6 6 6 6 6 6 Enter 4 4 4 8 Enter 2 2 Enter Alt+U F9");
  t.run();
  EXPECT_EQ(t.pixel(x, y), kDrawFore);
}

TEST(Undo, OfAnEraseLineDrawsTheLineBack) {
  Session s("8 8 E 6 6 E Alt+U");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  EXPECT_EQ(s.pixel(325, 239 - 24), kDrawFore);
}

TEST(Keys, UnlistedKeysBeepAndToggleKeysSound) {
  struct Case {
    const char* script;
    int beeps, chirps;
  };
  const Case cases[] = {
      {"5", 1, 0},            // the keypad 5 is not the centring key
      {"q F12 Alt+K", 3, 0},  // unlisted
      {"Ctrl+W", 0, 0},       // needs Shift
      {"Shift+Ctrl+W Shift+Ctrl+W", 1, 1},
      {"Ctrl+Backspace Ctrl+Backspace", 1, 1},
      {"F9", 0, 1},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.beeps(), c.beeps) << c.script;
    EXPECT_EQ(s.chirps(), c.chirps) << c.script;
  }
}

TEST(Keys, TogglesChangeTheirState) {
  Session s("Shift+Ctrl+W Ctrl+Backspace F9 F5");
  s.run();
  EXPECT_FALSE(s.ctx.draw.wallCornerSwap);
  EXPECT_FALSE(s.ctx.draw.promptsOn);
  EXPECT_TRUE(s.ctx.draw.dimensionsInMm);
  EXPECT_FALSE(s.ctx.draw.crossHairsOn);
}

TEST(Cursor, KeysMoveItByTheSpeedOrOnePixel) {
  struct Case {
    const char* script;
    int x, y, speed;
  };
  const Case cases[] = {
      {"6", 331, 239, 11},    {"7", 307, 227, 11},      {"Right Down", 320, 240, 11},
      {"Home", 318, 238, 11}, {"PgDn", 320, 240, 11},   {"*", 319, 234, 11},
      {"+ 6", 337, 239, 17},  {"- - - 6", 320, 239, 0}, {"KP6 KP6", 343, 239, 11},
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorSpeed, c.speed) << c.script;
  }
}

TEST(Cursor, ExclusiveOrLeavesNoTraceBehind) {
  // Moving away and back, toggling the cross hairs twice: the screen is as it was.
  Session a("");
  a.run();
  Session b("6 6 3 F5 F5 4 4 7 Up Down");
  b.run();
  EXPECT_EQ(a.platform.display.screen.pixels, b.platform.display.screen.pixels);
}

TEST(Cursor, ClampsAtTheEdges) {
  Session s("+ + + + + + + + + + 6 6 6 6 6 6 6 2 2 2 2 2 2 2 2");
  s.run();
  EXPECT_EQ(s.ctx.draw.cursorSpeed, 59);
  EXPECT_EQ(s.ctx.draw.cursorPos.x, 639);
  EXPECT_EQ(s.ctx.draw.cursorPos.y, 469);
}

TEST(Leaving, EscAsksAndAEndsTheProgram) {
  Session s("Enter Esc Esc A");
  s.run();
  EXPECT_FALSE(s.result.scriptEnded);
  EXPECT_EQ(s.result.exitCode, 0);
  EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kText);
  const console::Console& c = s.platform.display.console;
  std::string row;
  for (int x = 18; x < 18 + 33; ++x) row += static_cast<char>(console::cellAt(c, x, 14).ch);
  EXPECT_EQ(row, "Thank you for using Kavo products");
}

TEST(Leaving, EscAtTheQuestionReturnsToThePlan) {
  Session s("Enter 6 Enter Alt+X q Esc");
  s.run();
  EXPECT_TRUE(s.result.scriptEnded);
  EXPECT_EQ(s.beeps(), 1);  // q is not an answer
  EXPECT_EQ(s.elements(), 1);
  EXPECT_EQ(s.pixel(322, 239), kDrawFore);  // replayed
}

TEST(Leaving, AltXThenXEnds) {
  Session s("Alt+X X Enter");
  s.run();
  EXPECT_FALSE(s.result.scriptEnded);
  EXPECT_EQ(s.backend.keysLeft(), 1u);
}

class Recovery : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

TEST_F(Recovery, ClosingWithUnsavedWorkWritesAFreshPlanFile) {
  std::ofstream("RECOV000.PLN") << "someone else's file";
  Session s("Enter 6 Enter Enter 2 Enter Close");
  s.run();
  EXPECT_EQ(s.result.exitCode, 0);
  EXPECT_EQ(std::filesystem::file_size("RECOV000.PLN"), 19u);  // untouched
  ASSERT_TRUE(std::filesystem::exists("RECOV001.PLN"));
  std::ifstream in("RECOV001.PLN", std::ios::binary);
  std::vector<plan::PlanElement> records(5);
  in.read(reinterpret_cast<char*>(records.data()), 5 * sizeof(plan::PlanElement));
  EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(4 * 83));  // header, two lines, end record
  EXPECT_EQ(records[0].kind, 11);
  EXPECT_EQ(records[1].kind, kLine);
  EXPECT_EQ(+records[2].y2, 239 + 12);
  EXPECT_EQ(records[3].kind, plan::kind::kEndMarker);
}

// Whether closing keeps the plan follows the table, not the plan's flag: an
// erase line is work (the flag stays unset), a plan undone back to empty is not.
TEST_F(Recovery, ClosingKeepsThePlanExactlyWhenItDiffersFromTheStart) {
  struct Case {
    const char* script;
    bool kept;
  };
  const Case cases[] = {
      {"Close", false},
      {"E 6 E Close", true},
      {"Enter 6 Enter Alt+U Close", false},
      {"Enter 6 Enter Alt+U Shift+Alt+U Close", true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("RECOV000.PLN");
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.result.exitCode, 0) << c.script;
    EXPECT_EQ(std::filesystem::exists("RECOV000.PLN"), c.kept) << c.script;
  }
}

// A current directory that cannot be written (here: removed under the
// program) sends the plan to the data directory, then to the temporary one.
TEST_F(Recovery, FallsBackToTheDataThenTheTemporaryDirectory) {
  const std::filesystem::path data = dir.path / "data", temp = dir.path / "temp";
  std::filesystem::create_directories(temp);
  const std::filesystem::path gone = dir.path / "gone";
  struct Case {
    std::string dataHome;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {data.string(), data / "kavo" / "RECOV000.PLN"},
      {"/dev/null/nowhere", temp / "RECOV000.PLN"},
  };
  for (const Case& c : cases) {
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    ::setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
    ::setenv("TMPDIR", temp.c_str(), 1);
    Session s("Enter 6 Enter Close");
    testing::internal::CaptureStderr();
    s.run();
    const std::string said = testing::internal::GetCapturedStderr();
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("TMPDIR");
    std::filesystem::current_path(dir.path);
    EXPECT_EQ(s.result.exitCode, 0) << c.dataHome;
    EXPECT_EQ(std::filesystem::file_size(c.expected), 3u * 83) << c.dataHome;
    EXPECT_NE(said.find(c.expected.string()), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace kavo

namespace kavo {
namespace {

TEST(HelpScreen, ShowsTheKeysUntilAKeyThenThePlanAgain) {
  test::Session shown("Enter 6 6 Enter F1");
  shown.run();
  EXPECT_EQ(test::compareWithGolden(platform::compose(shown.platform.display), "help_screen"), "");
  struct Case {
    const char* keys;
    int beeps;
  };
  for (const Case& c : {Case{"Enter 6 6 Enter F1 x", 0}, Case{"Enter 6 6 Enter F1 Up", 1}}) {
    test::Session s(c.keys);
    s.run();
    EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
    EXPECT_EQ(s.elements(), 1) << c.keys;
    EXPECT_EQ(s.pixel(335, 239), 1) << c.keys;         // the line drawn again
    EXPECT_EQ(s.pixel(3, 3), 0) << c.keys;             // the help frame gone
    EXPECT_EQ(s.ctx.draw.cursorPos.x, 343) << c.keys;  // the key did nothing else
  }
}

// Each column's texts keep 8 pixels clear of the line on their right: the
// divider (x = 347 to 349) and the frame (its inner line shows at x = 635,
// the column's cleared viewport reaching to 634).
TEST(HelpScreen, TextsKeepClearOfTheDividerAndTheFrame) {
  test::Session s("F1");
  s.run();
  const int text = s.ctx.config.promptColour;
  EXPECT_EQ(s.pixel(348, 200), 12);
  EXPECT_EQ(s.pixel(635, 200), 12);
  for (int y = 5; y <= 439; ++y)
    for (int x : {339, 340, 341, 342, 343, 344, 345, 346, 627, 628, 629, 630, 631, 632, 633, 634})
      ASSERT_NE(s.pixel(x, y), text) << x << ", " << y;
}

}  // namespace
}  // namespace kavo

namespace kavo {
namespace {

class CrashRecovery : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

// Killed by the signal, or ended by a sanitizer's handler that took it on.
bool diedOfIt(int status) { return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0); }

// The death tests run the program in a child process that then crashes;
// its plan must be in a recovery file, and the signal must still end it.
TEST_F(CrashRecovery, ACrashWritesTheUnsavedPlan) {
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
    std::filesystem::remove("RECOV000.PLN");
    EXPECT_EXIT(
        {
          test::Session s("Enter 6 Enter");
          s.run();
          const files::CrashSave save(s.ctx);
          std::raise(sig);
        },
        diedOfIt, "written to RECOV000.PLN")
        << sig;
    EXPECT_EQ(std::filesystem::file_size("RECOV000.PLN"), 3u * 83) << sig;
    // Readable by the user only: it may be in a shared temporary directory.
    EXPECT_EQ(std::filesystem::status("RECOV000.PLN").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << sig;
  }
  std::filesystem::remove("RECOV000.PLN");
  EXPECT_EXIT(  // nothing to keep: no file
      {
        test::Session s("");
        s.run();
        const files::CrashSave save(s.ctx);
        std::raise(SIGABRT);
      },
      diedOfIt, "");
  EXPECT_FALSE(std::filesystem::exists("RECOV000.PLN"));
}

}  // namespace
}  // namespace kavo
