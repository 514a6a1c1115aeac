// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file selection screen and plan files: listing, choosing and typing
// names, saving whole or not at all, and loading damaged files safely.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "4_services/file_selection.h"
#include "4_services/plan_file.h"
#include "session.h"
#include "text_screen_fixture.h"

namespace kavo {
namespace {

using files::FileOperation;
using plan::PlanElement;

// Writes `bytes` bytes of 0x0b, replacing any file of that name. At the default of 83 this is one
// record whose first byte is 11, like the header byte planBytes writes. Zero gives an empty file.
void touchFile(const std::string& name, size_t bytes = 83) {
  std::ofstream(name, std::ios::binary) << std::string(bytes, '\x0b');
}

class Files : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

// Expected list: upper case, sorted, without ".PLN". "toolongname", with eleven letters, is left
// out, as are the name with a space, the bare ".PLN", notes.txt and the directory DIR.PLN.
// findFile and pathForSaving return the spelling already on disk, so saving HOUSE reuses
// house.pln, while a new name keeps the typed case.
TEST_F(Files, ListsPlanFilesWhateverTheirCaseAndOnlyTypeableNames) {
  for (const char* n :
       {"house.pln", "GARAGE.PLN", "Shed.Pln", "toolongname.PLN", "notes.txt", "a b.PLN", ".PLN"})
    touchFile(n);
  std::filesystem::create_directory("DIR.PLN");
  EXPECT_EQ(files::planFileNames("."), (std::vector<std::string>{"GARAGE", "HOUSE", "SHED"}));
  EXPECT_EQ(files::findFile("HOUSE.PLN"), "house.pln");
  EXPECT_TRUE(files::fileExists("shed.PLN"));
  EXPECT_FALSE(files::fileExists("DIR.PLN"));
  EXPECT_EQ(files::pathForSaving("HOUSE.PLN"), "house.pln");
  EXPECT_EQ(files::pathForSaving("NEW.PLN"), "NEW.PLN");
}

TEST_F(Files, CursorKeysMoveOverTheGrid) {
  for (int i = 0; i < 10; ++i) touchFile("F" + std::to_string(i) + ".PLN");
  struct Case {
    const char* keys;
    const char* answer;
  };
  // Ten files F0..F9 fill rows of eight: F0–F7, then F8 and F9. Down from F0 lands on F8, End goes
  // to the row's end (F7), and PgDn goes to the last file. Esc answers the current name without
  // ".PLN", which choosesAFile rejects, so it selects nothing.
  const Case cases[] = {
      {"Enter", "F0.PLN"},
      {"Right Right Down Enter", "F2.PLN"},  // nothing below column 3
      {"Down Enter", "F8.PLN"},
      {"Down End Enter", "F9.PLN"},
      {"PgDn Enter", "F9.PLN"},
      {"PgDn PgUp Enter", "F0.PLN"},
      {"Right Right Right Home Enter", "F0.PLN"},
      {"End Enter", "F7.PLN"},
      {"Esc", "F0"},
  };
  for (const Case& c : cases) {
    test::TextScreen t(c.keys);
    EXPECT_EQ(files::runFileSelection(t.ctx, FileOperation::kLoad), c.answer) << c.keys;
  }
}

TEST_F(Files, SixteenFilesPageDownToTheEndOfRowTwo) {
  // Sorted F10..F25 are exactly two full rows of eight, so PgDn lands on F25, the last cell of row
  // two.
  for (int i = 10; i < 26; ++i) touchFile("F" + std::to_string(i) + ".PLN");
  test::TextScreen t("PgDn Enter");
  EXPECT_EQ(files::runFileSelection(t.ctx, FileOperation::kLoad), "F25.PLN");
}

TEST_F(Files, TypedNames) {
  touchFile("OLD.PLN");
  struct Case {
    const char* keys;
    FileOperation op;
    const char* answer;
  };
  // Letters are upper-cased, and an eighth letter or a '.' ends the name at once. Saving over OLD
  // asks: N returns to the list, where Esc answers "OLD". Loading a missing name shows a notice
  // that any key dismisses. A key that dismisses a notice is not typed into the next name.
  const Case cases[] = {
      {"h o u s e Enter", FileOperation::kSave, "HOUSE.PLN"},
      {"a b c d e f g h", FileOperation::kSave, "ABCDEFGH.PLN"},  // eight letters end the name
      {"a b . c", FileOperation::kSave, "AB.PLN"},
      {"a Backspace Backspace Up b Enter", FileOperation::kSave, "B.PLN"},
      {"o l d Esc", FileOperation::kSave, ""},
      {"o l d Enter N Esc", FileOperation::kSave, "OLD"},  // not overwritten: the list again
      {"o l d Enter Y", FileOperation::kSave, "OLD.PLN"},
      {"O L D Enter", FileOperation::kLoad, "OLD.PLN"},
      {"n e w Enter Up Esc", FileOperation::kLoad, "OLD"},  // not here: any key, the list again
      {"n e w Enter x Enter", FileOperation::kDelete, "OLD.PLN"},
  };
  for (const Case& c : cases) {
    test::TextScreen t(c.keys);
    EXPECT_EQ(files::runFileSelection(t.ctx, c.op), c.answer) << c.keys;
  }
}

TEST_F(Files, ShowsTheGridAndMarksTheCurrentPlan) {
  for (const char* n : {"A.PLN", "B.PLN", "C.PLN"}) touchFile(n);
  // An empty script throws ScriptEnded when the keys run out, so the screen is checked as drawn
  // while waiting for a key.
  test::TextScreen t("");
  t.ctx.files.planName = "B";
  EXPECT_THROW(files::runFileSelection(t.ctx, FileOperation::kSave), platform::ScriptEnded);
  EXPECT_EQ(t.row(1, 13, 68), " \x1B SAVING File..     Esc to Leave without selecting   \x1A ");
  EXPECT_EQ(t.row(2, 2, 22), "A         B         C");
  // Attributes are foreground plus 16 times background. Column 12 of row 2 is B, the current plan,
  // in colour 5 on 7; A at column 2 is 0 on 7.
  EXPECT_EQ(t.attr(12, 2), 5 + 16 * 7);  // the current plan
  EXPECT_EQ(t.attr(2, 2), 0 + 16 * 7);
  EXPECT_EQ(t.row(25, 2, 20), " Use Arrow Keys..Ho");
}

// The hint row is written whole on the paper colour, whatever the screen
// showed before: the opening menu's backdrop or a cleared screen.
TEST_F(Files, TheHintRowIsTheSameOverAnyScreen) {
  touchFile("A.PLN");
  test::TextScreen overBackdrop("");
  ui::paintBackdrop(overBackdrop.ctx);
  test::TextScreen overBlank("");
  for (test::TextScreen* t : {&overBackdrop, &overBlank})
    EXPECT_THROW(files::runFileSelection(t->ctx, FileOperation::kLoad), platform::ScriptEnded);
  // Every cell of row 25 must match between the two screens, with background 7 (the high nibble).
  for (int x = 1; x <= console::kColumns; ++x) {
    const console::Cell& cell = console::cellAt(overBackdrop.console(), x, 25);
    EXPECT_EQ(cell, console::cellAt(overBlank.console(), x, 25)) << x;
    EXPECT_EQ(cell.attr >> 4, 7) << x;
  }
  EXPECT_EQ(overBlank.row(25),
            "  Use Arrow Keys..Home..End..PgUp..PgDn & Press Enter ....or Type a File Name   ");
}

TEST_F(Files, AnEmptyDirectoryIsExplained) {
  test::TextScreen shown("");
  EXPECT_THROW(files::runFileSelection(shown.ctx, FileOperation::kSave), platform::ScriptEnded);
  // With no files the list is replaced by this notice, and typing a name is the only way on.
  EXPECT_EQ(shown.row(4, 2, 40), " There are no .PLN files to be found in");
  EXPECT_EQ(shown.row(6, 42, 64), "Please Type a File Name");
}

// Enter with nothing to choose beeps and keeps the screen: its answer is
// never ".PLN", a file no operation can use.
TEST_F(Files, EnterWithoutANameOnlyBeeps) {
  struct Case {
    const char* keys;
    FileOperation op;
    const char* answer;
    int beeps;
  };
  // Each Enter with an empty name adds one beep and changes nothing. A typed letter after it still
  // works, and "a Backspace" leaves the name empty again.
  const Case cases[] = {
      {"Enter Esc", FileOperation::kSave, "", 1},
      {"Enter Enter Esc", FileOperation::kLoad, "", 2},
      {"Enter Up Esc", FileOperation::kDelete, "", 1},
      {"Enter h Enter", FileOperation::kSave, "H.PLN", 1},
      {"a Backspace Enter . Esc", FileOperation::kSave, "", 2},
      {"a Backspace Enter b Enter", FileOperation::kSave, "B.PLN", 1},
  };
  for (const Case& c : cases) {
    test::TextScreen t(c.keys);
    EXPECT_EQ(files::runFileSelection(t.ctx, c.op), c.answer) << c.keys;
    EXPECT_EQ(t.beeps(), c.beeps) << c.keys;
  }
  for (const char* answer : {".PLN", "", "HOUSE", ".PLN.PLN"})
    EXPECT_FALSE(files::choosesAFile(answer)) << answer;
  EXPECT_TRUE(files::choosesAFile("HOUSE.PLN"));
  // A file named ".PLN" exists on disk, yet fileExists still says no.
  touchFile(".PLN");
  EXPECT_FALSE(files::fileExists(".PLN"));  // a hidden file is no plan of any name
}

// A typed name of something that is there but is no plan file says what it is.
TEST_F(Files, ATypedNameOfWhatIsNoPlanSaysWhatItIs) {
  namespace fs = std::filesystem;
  // Lower-case "dir.pln" is found by the typed DIR. The FIFO and the link to /dev/zero are special
  // files that a load or delete must name rather than open.
  fs::create_directory("dir.pln");
  ASSERT_EQ(::mkfifo("FIFO.PLN", 0600), 0);
  fs::create_symlink("/dev/zero", "ZERO.PLN");
  struct Case {
    const char* keys;
    FileOperation op;
    const char* line;
  };
  const Case cases[] = {
      {"d i r Enter", FileOperation::kLoad, " DIR.PLN is a directory ..Hit any key"},
      {"f i f o Enter", FileOperation::kLoad, " FIFO.PLN is a FIFO ..Hit any key"},
      {"z e r o Enter", FileOperation::kDelete, " ZERO.PLN is a device ..Hit any key"},
      {"n o n e Enter", FileOperation::kLoad, " NONE.PLN not here ..Hit any key"},
  };
  for (const Case& c : cases) {
    test::TextScreen t(c.keys);
    EXPECT_THROW(files::runFileSelection(t.ctx, c.op), platform::ScriptEnded) << c.keys;
    // The notice starts at column 21 of row 19; its length fixes the last column read.
    EXPECT_EQ(t.row(19, 21, 20 + static_cast<int>(std::strlen(c.line))), c.line) << c.keys;
  }
}

// A plan file of the given records, each a fresh element of `kind`.
std::string planBytes(int elements, uint8_t kind = plan::kind::kLine) {
  // Layout: an 83-byte header whose first byte is 11 and the rest zero, then each element's 83
  // in-memory bytes, then an all-zero record of kind kEndMarker. planBytes(3) is 5 × 83 = 415
  // bytes.
  std::string bytes(83, '\0');
  bytes[0] = 11;
  for (int i = 0; i < elements; ++i) {
    PlanElement e = plan::makeElement(kind, i, i, i + 5, i + 5, 0);
    bytes.append(reinterpret_cast<const char*>(&e), 83);
  }
  PlanElement end{};
  end.kind = plan::kind::kEndMarker;
  return bytes.append(reinterpret_cast<const char*>(&end), 83);
}

TEST_F(Files, DamagedPlanFilesLoadWhatIsSafe) {
  struct Case {
    const char* name;
    std::function<std::string()> bytes;
    int elements;
    std::function<bool(const files::LoadDamage&)> reported;
  };
  // Record 2 at offset 2 × 83 is the second element, since record 0 is the header. It is copied
  // out, changed and written back.
  auto withElement = [](std::function<void(PlanElement&)> spoil) {
    return [=] {
      std::string b = planBytes(3);
      PlanElement e;
      std::memcpy(&e, b.data() + 2 * 83, 83);
      spoil(e);
      std::memcpy(b.data() + 2 * 83, &e, 83);
      return b;
    };
  };
  // Counts traced: 4 × 83 + 20 keeps three elements plus 20 stray bytes. planBytes(2) plus
  // planBytes(5) without its header puts 6 × 83 bytes behind the first end record. Cutting
  // planBytes(1001) at 1002 × 83 + 5 leaves 1001 elements, of which the first 1000 load, 1 is left
  // out and 5 bytes are partial.
  const Case cases[] = {
      {"sound", [] { return planBytes(3); }, 3, [](auto& d) { return d.describe().empty(); }},
      {"a cut-off record", [] { return planBytes(3).substr(0, 4 * 83 + 20); }, 3,
       [](auto& d) { return d.partialBytes == 20; }},
      {"no end record", [] { return planBytes(3).substr(0, 4 * 83); }, 3,
       [](auto& d) { return d.noEndRecord; }},
      {"more than a plan holds", [] { return planBytes(1200); }, 1000,
       [](auto& d) { return d.elementsLeftOut == 200; }},
      {"a text length beyond the field", withElement([](PlanElement& e) { e.textLength = 250; }), 3,
       [](auto& d) { return d.textsCut == 1; }},
      {"coordinates at the ends of their range",
       withElement([](PlanElement& e) { e.x2 = 32767, e.y1 = -32768; }), 3,
       [](auto& d) { return d.describe().empty(); }},
      {"records after an embedded end record",
       [] {
         std::string b = planBytes(2);
         return b + planBytes(5).substr(83);
       },
       2, [](auto& d) { return d.bytesAfterEnd == 6 * 83 && d.describe().size() == 1; }},
      {"bytes after the end record", [] { return planBytes(2) + "xyz"; }, 2,
       [](auto& d) { return d.bytesAfterEnd == 3; }},
      {"exactly a full plan", [] { return planBytes(1000); }, 1000,
       [](auto& d) { return d.describe().empty(); }},
      {"more than a plan holds, without an end record",
       [] { return planBytes(1001).substr(0, 1002 * 83 + 5); }, 1000,
       [](auto& d) { return d.elementsLeftOut == 1 && d.partialBytes == 5 && d.noEndRecord; }},
      {"a bad scale",
       [] {
         std::string b = planBytes(1);
         b[0] = 0;
         return b;
       },
       1, [](auto& d) { return d.scaleRepaired; }},
  };
  for (const Case& c : cases) {
    const std::string b = c.bytes();
    std::ofstream("X.PLN", std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    test::TextScreen t;
    files::LoadDamage damage;
    std::string refusal;
    // Each file is read both from disk and from the same bytes in memory. Both readings must
    // report the same damage.
    ASSERT_TRUE(files::readPlanFile("X.PLN", t.ctx.plan, damage, refusal)) << c.name << ": " << refusal;
    files::LoadDamage fromBytes;
    test::TextScreen u;
    ASSERT_TRUE(files::readPlan(b, u.ctx.plan, fromBytes)) << c.name;
    EXPECT_EQ(fromBytes.describe(), damage.describe()) << c.name;
    const plan::PlanState& p = t.ctx.plan;
    // Slots count from 1, so n loaded elements leave nextSlot at n + 1. Every slot after them must
    // hold an end marker, and every loaded text length must be at most 71.
    EXPECT_EQ(p.nextSlot, c.elements + 1) << c.name;
    EXPECT_TRUE(c.reported(damage)) << c.name;
    for (int i = p.nextSlot; i <= p.slotCount; ++i)
      ASSERT_EQ(p.slot(i).kind, plan::kind::kEndMarker) << c.name << " slot " << i;
    for (int i = 1; i < p.nextSlot; ++i) ASSERT_LE(p.slot(i).textLength, 71) << c.name;
    EXPECT_GE(plan::headerScaleFactor(p), 1) << c.name;
  }
}

TEST_F(Files, WhatIsNoPlanFileIsRefusedWithoutWaiting) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void()> make;  // makes X.PLN
    const char* refusal;
  };
  const Case cases[] = {
      {"missing", [] {}, "No such file"},
      {"shorter than a record", [] { touchFile("X.PLN", 40); }, "shorter than one record"},
      {"empty", [] { touchFile("X.PLN", 0); }, "shorter than one record"},
      {"a directory", [] { fs::create_directory("X.PLN"); }, "a directory"},
      {"a FIFO without a writer", [] { ASSERT_EQ(::mkfifo("X.PLN", 0600), 0); }, "a FIFO"},
      {"a link to an endless device", [] { fs::create_symlink("/dev/zero", "X.PLN"); }, "a device"},
      {"a link to a directory", [] { fs::create_directory_symlink(".", "X.PLN"); }, "a directory"},
      {"a link to nothing", [] { fs::create_symlink("NOTHING", "X.PLN"); }, "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // X.PLN is removed first, because a case's make step fails if the previous case left one.
    fs::remove("X.PLN");
    c.make();
    test::TextScreen t;
    plan::initElementStore(t.ctx.plan, 1);
    // A sentinel value: a refused file must leave the caller's table untouched, and must record no
    // damage.
    t.ctx.plan.nextSlot = 7;  // the table as the caller left it
    files::LoadDamage damage;
    std::string refusal;
    EXPECT_FALSE(files::readPlanFile("X.PLN", t.ctx.plan, damage, refusal));
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    // planFileRefusal gives the same text as a failed readPlanFile. The FIFO case expects an
    // answer with no writer, so nothing may block opening it.
    EXPECT_EQ(files::planFileRefusal("X.PLN"), refusal);
    EXPECT_EQ(t.ctx.plan.nextSlot, 7);
    EXPECT_TRUE(damage.describe().empty());
  }
}

// A file of 4 GiB of zeros (sparse: it takes no room on the disk) is a header
// with a bad scale and a table's worth of empty elements; the rest is counted
// from the file's length, not read.
TEST_F(Files, AHugeFileIsReadOnlyAsFarAsAPlanGoes) {
  // 4 << 30 is 4,294,967,296 bytes, enough to overflow a 32-bit length.
  constexpr long kBytes = 4L << 30;
  const int fd = ::open("BIG.PLN", O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  // ftruncate extends the new file with zeros without writing them.
  ASSERT_EQ(::ftruncate(fd, kBytes), 0);
  ::close(fd);
  test::TextScreen t;
  files::LoadDamage damage;
  std::string refusal;
  ASSERT_TRUE(files::readPlanFile("BIG.PLN", t.ctx.plan, damage, refusal)) << refusal;
  EXPECT_EQ(t.ctx.plan.nextSlot, plan::kMaxNextSlot);
  // 1001 × 83 covers the header and 1000 elements. The remaining 4,294,884,213 bytes make
  // 51,745,592 whole records left out and 77 bytes over. The zero first byte is the bad scale, and
  // no record is an end marker.
  EXPECT_EQ(damage.elementsLeftOut, (kBytes - 1001 * 83) / 83);
  EXPECT_EQ(damage.partialBytes, (kBytes - 1001 * 83) % 83);
  EXPECT_TRUE(damage.noEndRecord);
  EXPECT_TRUE(damage.scaleRepaired);
  EXPECT_EQ(damage.describe().size(), 3u);
}

}  // namespace
}  // namespace kavo
