// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-program sessions through the text screens: start-up, the opening
// and option menus, and saving, loading and deleting plans.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "3_screen/configuration.h"
#include "session.h"
#include "test_support.h"

namespace kavo {
namespace {

using test::Session;

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string row(const Session& s, int y, int x1, int x2) {
  std::string out;
  for (int x = x1; x <= x2; ++x)
    out += static_cast<char>(console::cellAt(s.platform.display.console, x, y).ch);
  return out;
}

class PlanSession : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

// Two lines, saved as HOUSE: Alt+S, the name, Enter.
constexpr std::string_view kDrawAndSave = "Enter 6 6 Enter 2 Enter 4 Enter Alt+S h o u s e Enter ";

TEST_F(PlanSession, SavedPlansLoadBackTheSame) {
  Session saved(kDrawAndSave);
  saved.run();
  ASSERT_EQ(saved.elements(), 2);
  const std::string bytes = fileBytes("HOUSE.PLN");
  ASSERT_EQ(bytes.size(), 4u * 83);  // header, two elements, end record
  EXPECT_EQ(bytes[0], 11);
  EXPECT_EQ(std::memcmp(bytes.data() + 83, &saved.element(1), 83), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 166, &saved.element(2), 83), 0);
  EXPECT_EQ(bytes[3 * 83], plan::kind::kEndMarker);
  EXPECT_EQ(saved.ctx.files.planName, "HOUSE");

  // From the opening menu: load, the first file of the list.
  Session loaded("Esc ", "2 Enter");
  loaded.run();
  ASSERT_EQ(loaded.elements(), 2);
  EXPECT_EQ(std::memcmp(&loaded.element(2), &saved.element(2), 83), 0);
  EXPECT_TRUE(loaded.ctx.plan.planModified);
  EXPECT_EQ(loaded.ctx.plan.nextSlot, 3);
  EXPECT_EQ(loaded.platform.display.mode, platform::DisplayMode::kGraphics);
}

TEST_F(PlanSession, OverwriteAsksFirst) {
  Session first(kDrawAndSave);
  first.run();
  const std::string before = fileBytes("HOUSE.PLN");
  // Three lines saved as HOUSE again: N brings the list back (Esc leaves it), Y replaces.
  constexpr std::string_view kThreeLines = "Enter 6 Enter Enter 2 Enter Enter 4 Enter Alt+S h o u s e Enter ";
  Session no(std::string(kThreeLines) + "N Esc");
  no.run();
  EXPECT_EQ(fileBytes("HOUSE.PLN"), before);
  EXPECT_EQ(no.elements(), 3);
  Session yes(std::string(kThreeLines) + "Y");
  yes.run();
  EXPECT_EQ(fileBytes("HOUSE.PLN").size(), 5u * 83);
}

// Files may grow to 100 bytes while it lives: a disk that fills up mid-write.
class SmallDisk {
 public:
  SmallDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = 100;
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallDisk() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(PlanSession, AFailedSaveKeepsTheOldFileAndThePlanAndSaysSo) {
  Session first(kDrawAndSave);
  first.run();
  const std::string before = fileBytes("HOUSE.PLN");
  constexpr std::string_view kSaveThreeLines =
      "Enter 6 Enter Enter 2 Enter Enter 4 Enter Alt+S h o u s e Enter Y ";
  {
    SmallDisk disk;
    Session shown(kSaveThreeLines);  // the script ends on the message
    shown.run();
    EXPECT_EQ(shown.count(900, 250), 2);
    EXPECT_NE(row(shown, 8, 4, 76).find("The Plan was NOT saved"), std::string::npos);
    EXPECT_NE(row(shown, 10, 4, 76).find("HOUSE.PLN could not be written"), std::string::npos);
    Session after(std::string(kSaveThreeLines) + "Esc");
    after.run();
    EXPECT_EQ(after.elements(), 3);
    EXPECT_EQ(after.platform.display.mode, platform::DisplayMode::kGraphics);
  }
  EXPECT_EQ(fileBytes("HOUSE.PLN"), before);
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// With no plan files, Enter on the save screen has nothing to save to: it
// beeps, and no file is written (not even a hidden ".PLN").
TEST_F(PlanSession, SavingToAnEmptyListWritesNothing) {
  for (const char* keys : {"Enter 6 Enter Alt+S Enter Esc", "Enter 6 Enter Alt+S a Backspace Enter Esc"}) {
    Session s(keys);
    s.run();
    EXPECT_EQ(s.beeps(), 1) << keys;
    EXPECT_EQ(s.elements(), 1) << keys;
    EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kGraphics) << keys;
    EXPECT_TRUE(std::filesystem::is_empty(".")) << keys;
  }
}

// A plan chosen that cannot be loaded says why, and the list comes back.
TEST_F(PlanSession, APlanThatCannotBeLoadedSaysWhy) {
  std::ofstream("SHORT.PLN") << "a plan file is longer";
  std::filesystem::create_directory("DIR.PLN");
  Session chosen("Esc ", "2 Enter");
  chosen.run();
  EXPECT_EQ(chosen.count(900, 250), 1);
  EXPECT_NE(row(chosen, 8, 4, 76).find(" The Plan was NOT loaded "), std::string::npos);
  EXPECT_EQ(row(chosen, 10, 5, 36), " SHORT.PLN could not be loaded: ");
  EXPECT_EQ(row(chosen, 11, 5, 46), " not a plan file: shorter than one record ");
  Session again("Esc ", "2 Enter Esc");
  again.run();
  EXPECT_NE(row(again, 1, 1, 80).find("LOADING File.."), std::string::npos);  // the list again
  Session typed("Esc ", "2 d i r Enter");
  typed.run();
  EXPECT_EQ(row(typed, 19, 21, 57), " DIR.PLN is a directory ..Hit any key");
}

TEST_F(PlanSession, QuitQuestionOfTheOpeningMenu) {
  Session stay("Esc ", "Esc N Esc Y");
  stay.run();
  EXPECT_EQ(stay.result.exitCode, 0);
  EXPECT_FALSE(stay.result.scriptEnded);
  EXPECT_EQ(row(stay, 14, 18, 50), "Thank you for using Kavo products");
}

TEST_F(PlanSession, OptionMenuTogglesTheModeAndSavesIt) {
  Session s("Esc ", "4 2 1");
  s.run();
  EXPECT_TRUE(s.ctx.metric());
  EXPECT_TRUE(s.ctx.draw.dimensionsInMm);
  ASSERT_TRUE(std::filesystem::exists(ui::kConfigFileName));
  EXPECT_EQ(fileBytes(ui::kConfigFileName)[57], 1);
  std::filesystem::remove(ui::kConfigFileName);
  Session twice("Esc ", "4 2 2 Esc");
  twice.run();
  EXPECT_FALSE(twice.ctx.metric());
  EXPECT_FALSE(std::filesystem::exists(ui::kConfigFileName));  // Esc writes nothing
  EXPECT_EQ(twice.ctx.draw.cursorSpeed, 0);
}

TEST_F(PlanSession, AModeMismatchIsAskedAfterLoading) {
  Session usa(kDrawAndSave);
  usa.run();
  std::ofstream(ui::kConfigFileName, std::ios::binary)
          .write(reinterpret_cast<const char*>(&usa.ctx.config), 57)
      << '\x01';  // a short settings file in Metric mode
  Session enter("Esc ", "2 Enter Enter");
  enter.run();
  EXPECT_EQ(enter.elements(), 2);
  EXPECT_EQ(enter.platform.display.mode, platform::DisplayMode::kGraphics);
  Session esc("Esc ", "2 Enter Esc");
  esc.run();
  EXPECT_EQ(esc.platform.display.mode, platform::DisplayMode::kText);  // the opening menu again
  EXPECT_EQ(row(esc, 10, 13, 69).find("Do you want to:"), 20u);
}

TEST_F(PlanSession, DeletingAsksYesOrNo) {
  Session saved(kDrawAndSave);
  saved.run();
  Session no(std::string(kDrawAndSave) + "Ctrl+D Enter N");
  no.run();
  EXPECT_TRUE(std::filesystem::exists("HOUSE.PLN"));
  Session yes("Ctrl+D Enter Y");
  yes.run();
  EXPECT_FALSE(std::filesystem::exists("HOUSE.PLN"));
}

TEST_F(PlanSession, ACancelledSaveNeverLosesThePlan) {
  for (const char* keys : {"Enter 6 Enter Esc S Esc", "Enter 6 Enter Alt+N S Esc",
                           "Enter 6 Enter Ctrl+Home S Esc", "Enter 6 Enter F2 S Esc"}) {
    Session s(keys);
    s.run();
    EXPECT_EQ(s.elements(), 1) << keys;
    EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kGraphics) << keys;
  }
}

TEST_F(PlanSession, NewPlanAndAbandonAnswers) {
  Session fresh("Enter 6 Enter Alt+N A + Enter");
  fresh.run();
  EXPECT_EQ(fresh.elements(), 0);
  EXPECT_EQ(fresh.ctx.plan.header().kind, 12);  // scale 2 chosen
  EXPECT_EQ(fresh.ctx.draw.wallSpacing, 2);
  Session keep("Enter 6 Enter Alt+N Esc");
  keep.run();
  EXPECT_EQ(keep.elements(), 1);
  Session abandon("Enter 6 Enter Ctrl+Home A");
  abandon.run();
  EXPECT_EQ(abandon.elements(), 0);
  EXPECT_EQ(abandon.platform.display.mode, platform::DisplayMode::kText);
}

TEST_F(PlanSession, TextScreensLookRight) {
  for (const char* n : {"HOUSE.PLN", "GARAGE.PLN", "cabin.pln", "SHED.PLN", "BARN.PLN", "LOFT.PLN",
                        "STUDIO.PLN", "ANNEX.PLN", "OFFICE.PLN", "POOL.PLN"})
    std::ofstream(n) << std::string(83, '\x0b');
  struct Case {
    const char* prefix;
    const char* keys;
    const char* golden;
  };
  const Case cases[] = {
      {"", "", "title_screen"},
      {"Esc ", "", "opening_menu"},
      {"Esc ", "Down Down Up", "opening_menu_after_arrows"},  // rows the highlight left
      {"Esc ", "2 Right Down", "file_selection"},
      {"Esc ", "1 Enter Alt+S Enter", "overwrite_question"},  // the list's ANNEX, which is there
      {"Esc ", "4 3 2", "colours_drawing"},
      {"Esc ", "4 3 3", "colours_menus"},
      {"Esc ", "4 3 4", "colours_help"},
  };
  for (const Case& c : cases) {
    Session s(c.prefix, c.keys);
    s.run();
    EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), c.golden), "") << c.golden;
  }
}

}  // namespace
}  // namespace kavo

namespace kavo {
namespace {

// The option menu's colour menu: Esc on the opening menu's title, 4 options, 3 colours.
constexpr std::string_view kToColours = "Esc 4 3 ";

TEST_F(PlanSession, ColourGroupsAreKeptWithEnterAndTakenBackWithEsc) {
  struct Case {
    const char* keys;
    uint8_t drawFore, promptColour, menuBack, helpBack;
    bool written;
  };
  const Case cases[] = {
      {"2 F F Enter", 3, 4, 1, 7, true},
      {"2 F P C B Esc", 1, 4, 1, 7, false},
      {"2 F F F F F F F F F F F F F F F F Enter", 1, 4, 1, 7, true},  // sixteen steps come round
      {"3 2 2 2 2 2 2 2 Enter", 1, 4, 0, 7, true},                    // a menu background stops at 7
      {"4 B Enter", 1, 4, 1, 0, true},
      {"4 B Esc", 1, 4, 1, 7, false},
      {"2 Up Left x F Enter", 2, 4, 1, 7, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(ui::kConfigFileName);
    Session s(kToColours, c.keys);
    s.run();
    const ui::Configuration& cfg = s.ctx.config;
    EXPECT_EQ(cfg.drawFore, c.drawFore) << c.keys;
    EXPECT_EQ(cfg.promptColour, c.promptColour) << c.keys;
    EXPECT_EQ(cfg.menuBack, c.menuBack) << c.keys;
    EXPECT_EQ(cfg.helpBack, c.helpBack) << c.keys;
    EXPECT_EQ(std::filesystem::exists(ui::kConfigFileName), c.written) << c.keys;
  }
  Session quiet(kToColours, "2 Up Left");
  quiet.run();
  EXPECT_EQ(quiet.beeps(), 0);  // arrows are passed over silently
}

TEST_F(PlanSession, FactoryColoursAreSavedByteForByte) {
  Session changed(kToColours, "2 F B P H C Enter 5");
  changed.run();
  const std::string bytes = fileBytes(ui::kConfigFileName);
  ASSERT_EQ(bytes.size(), 104u);
  const ui::Configuration factory;
  EXPECT_EQ(std::memcmp(bytes.data() + 59, reinterpret_cast<const char*>(&factory) + 59, 11), 0);
  // A colour kept and saved is there at the next start.
  Session kept(kToColours, "2 F Enter 1");
  kept.run();
  Session next("Esc", "");
  next.run();
  EXPECT_EQ(next.ctx.config.drawFore, 2);
}

}  // namespace
}  // namespace kavo
