// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print command from the drawing screen: its Esc paths, the files it
// leaves, the option menu's printer settings, and real printing through a
// CUPS server of the test's own.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include "1_platform/frame.h"
#include "4_services/driver_files.h"
#include "4_services/pdf_page.h"
#include "cups_daemon.h"
#include "pdf_reader.h"
#include "print_fixture.h"
#include "test_support.h"

namespace kavo {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::Session;

// A line, then the keys.
std::string afterALine(std::string_view keys) { return "Enter 6 6 Enter " + std::string(keys); }

std::string consoleText(const Session& s) { return test::consoleText(s.platform.display); }

class PrintJob : public test::PrintTest {};

TEST_F(PrintJob, EscInAnyMenuPrintsAndWritesNothing) {
  for (const char* keys : {"Alt+P Esc", "Alt+P 2 Esc", "Alt+P 1 N Esc", "Alt+P 1 N 9 Esc", "Alt+P 1 Y Esc"}) {
    SCOPED_TRACE(keys);
    Session s(afterALine(keys));
    s.run();
    EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kGraphics);
    EXPECT_EQ(s.elements(), 1);
    EXPECT_EQ(s.pixel(319 + 6, 239), 1);  // the plan is drawn again
    int written = 0;
    for (const auto& f : fs::directory_iterator(".")) written += f.path().extension() != ".BGI";
    EXPECT_EQ(written, 0);
  }
}

TEST_F(PrintJob, PagesAreKeptUnderFreeNames) {
  std::ofstream("bgicnf.$$$") << "an old configuration entry";
  std::ofstream("KAVO1.PRN") << "someone else's";
  Session s(afterALine("Alt+P 1 Y 1 Enter Alt+P 1 Y 2 Enter Alt+P 2 Y 1"));
  s.run();
  // The driver's configuration was written anew, its progress placed at
  // column 18, row 10 of the inner window (see the test below), and removed
  // once the driver had read it.
  EXPECT_FALSE(fs::exists("bgicnf.$$$"));
  EXPECT_EQ(test::pdfPageSize("KAVO.PDF"), "612 x 792");
  EXPECT_EQ(fileBytes("KAVO.PRN").substr(0, 2),
            "\x1b"
            "E");  // PCL
  EXPECT_EQ(fileBytes("KAVO1.PRN"), "someone else's");
  EXPECT_FALSE(fs::exists("KAVO1.PDF"));
  EXPECT_TRUE(fs::exists("KAVO2.PDF"));
  EXPECT_TRUE(fs::exists("KAVO3.PRN"));
  EXPECT_FALSE(fs::exists("BGISTAT.$$$"));  // read and removed
  // The settings were stored before the printout: the laser, LPT 1, portrait, high quality.
  EXPECT_EQ(fileBytes("Kavo25.Cfg").substr(0, 4), std::string("\x03\x01\x00\x02", 4));
  // LPT 1 found no print service: the third page waits for the key under
  // the window that says so and names the files.
  const std::string shown = consoleText(s);
  EXPECT_NE(shown.find("The print service is not running: the page is kept as KAVO3.PDF"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find("and, for the printer, as KAVO3.PRN, in this directory."), std::string::npos) << shown;
}

// The row `y` of the text screen from column `x`, `n` characters.
std::string textAt(const Session& s, int x, int y, size_t n) {
  return consoleText(s).substr(static_cast<size_t>(y - 1) * (console::kColumns + 1) + x - 1, n);
}

// Once the page is done the window says that the job ended and where the
// page went, above the key to press, every line from the driver's column;
// nothing says it is still printing.
TEST_F(PrintJob, TheEndedJobSaysWhereThePageWent) {
  Session s(afterALine("Alt+P 2 Y 1"));
  s.ctx.config.printerPort = 2;
  s.run();
  const std::string shown = consoleText(s);
  EXPECT_EQ(textAt(s, 32, 1, 16), " Printing ended ") << shown;
  EXPECT_EQ(shown.find("Please"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("stand by"), std::string::npos) << shown;
  // The inner window's interior starts at (4, 4); the driver's lines at its
  // column 18, row 10, where the configuration entry put them.
  const int x = 4 + 17;
  EXPECT_EQ(textAt(s, x, 11, 35), "To Lpt 2: the page is kept as files");
  EXPECT_EQ(textAt(s, x, 13, 17), "Drawing the plan:");
  EXPECT_EQ(textAt(s, x, 16, 46), "The page is kept in this directory as KAVO.PDF");
  EXPECT_EQ(textAt(s, x, 17, 34), "and, for the printer, as KAVO.PRN.");
  EXPECT_EQ(textAt(s, x, 19, 24), "Press a key to continue.");
  EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "print_job_ended"), "");
  EXPECT_TRUE(fs::exists("KAVO.PDF"));
  EXPECT_EQ(s.count(900, 250), 0);  // no trouble
}

// A directory that takes no files, for root too: read-only, or full.
int readOnly(const char*, int, mode_t) {
  errno = EROFS;
  return -1;
}
ssize_t full(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}

TEST_F(PrintJob, APageThatCannotBeKeptIsReported) {
  struct Case {
    const char* directory;
    int error;
    void (*makeIt)(files::FileCalls&);
  };
  const Case cases[] = {{"read-only", EROFS, [](files::FileCalls& c) { c.open = readOnly; }},
                        {"full", ENOSPC, [](files::FileCalls& c) { c.write = full; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    // The settings cannot be saved either: Enter passes their message.
    Session s(afterALine("Alt+P 2 Y 1 Enter"));
    c.makeIt(s.ctx.fileCalls);
    s.run();
    const std::string shown = consoleText(s);
    EXPECT_NE(shown.find("The Page was NOT kept"), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::strerror(c.error)), std::string::npos) << shown;
    for (const auto& f : fs::directory_iterator(".")) EXPECT_EQ(f.path().extension(), ".BGI") << f.path();
  }
}

TEST_F(PrintJob, ASavedPlanPrintsUnderItsName) {
  Session s(afterALine("Alt+S h o u s e Enter Alt+P 1 Y 1 Enter"));
  s.run();
  EXPECT_TRUE(fs::exists("HOUSE.PDF"));
  EXPECT_TRUE(fs::exists("HOUSE.PRN"));
}

// A plan named in code page 437 (opened from the command line) prints, its
// PDF whole and titled in UTF-8.
TEST_F(PrintJob, ANameThatIsNotUtf8Prints) {
  const std::string name = "\x90T\x90";
  fs::copy_file(fs::path(KAVO_SOURCE_DIR) / "tests" / "fixtures" / "HOUSE.PLN", name + ".PLN");
  Session s("", "Alt+P 1 Y 1 Enter");
  s.result = runProgram(s.ctx, name + ".PLN");
  EXPECT_TRUE(s.result.scriptEnded);
  ASSERT_TRUE(fs::exists(name + ".PDF"));
  EXPECT_GT(fs::file_size(name + ".PDF"), 1000u);
  EXPECT_EQ(test::pdfTitle(name + ".PDF"), "Kavo plan \xC3\x89T\xC3\x89");
}

// A page whose PDF cannot be made is neither sent nor kept: no empty file.
TEST_F(PrintJob, APageThatCannotBeMadeLeavesNoFile) {
  test::Screen s;
  test::addMixedPlan(s);
  test::choosePrinter(s.ctx, print::kLaserJet, false);
  const auto page = test::printedPage(s.ctx);
  ASSERT_TRUE(page);
  page->surface = gfx::Surface(0, 0);
  print::closePrinterDevice(s.ctx, *page);
  for (const auto& f : fs::directory_iterator("."))
    EXPECT_TRUE(f.path().extension() == ".BGI" || f.path().filename() == "BGISTAT.$$$") << f.path();
  uint32_t v1, v2;
  uint16_t v3;
  EXPECT_EQ(print::readDriverStatus(v1, v2, v3), print::kFailed);
  std::string error;
  EXPECT_FALSE(print::pdfOfPage(print::PageBitmap(0, 0), 150, 150, 8.5, 11, "empty", error));
  EXPECT_NE(error, "");
}

TEST_F(PrintJob, ShiftAltPSkipsThePrinterCheck) {
  Session shifted(afterALine("Shift+Alt+P Esc"));
  shifted.run();
  EXPECT_FALSE(shifted.ctx.draw.printerCheck);
  Session plain(afterALine("Alt+P Esc"));
  plain.run();
  EXPECT_TRUE(plain.ctx.draw.printerCheck);
}

TEST_F(PrintJob, OptionMenuSetsThePrinter) {
  Session esc("Esc ", "4 4 Esc");  // the option menu, the printer data menu, Esc
  esc.run();
  EXPECT_FALSE(fs::exists("Kavo25.Cfg"));
  Session chosen("Esc ", "4 4 3 7 1");  // 9-pin, landscape, accept
  chosen.run();
  EXPECT_EQ(fileBytes("Kavo25.Cfg").substr(0, 3), std::string("\x01\x01\x01", 3));
  EXPECT_EQ(chosen.ctx.print.graphMode, 129 + 16);
}

// Runs `hook` when the program waits for the key `keysLeft` keys before
// the end of the script.
class HookedBackend : public platform::HeadlessBackend {
 public:
  HookedBackend(std::string_view script, size_t keysLeft, std::function<void()> hook)
      : HeadlessBackend(script), at_(keysLeft), hook_(std::move(hook)) {}
  bool waitForKey(const platform::Display& d, std::deque<platform::KeyByte>& keys, int timeout_ms) override {
    if (hook_ && keysLeft() == at_) std::exchange(hook_, nullptr)();
    return HeadlessBackend::waitForKey(d, keys, timeout_ms);
  }

 private:
  size_t at_;
  std::function<void()> hook_;
};

class CupsPrint : public test::PrintTest {
 protected:
  test::CupsDaemon cups;
};

TEST_F(CupsPrint, AltPPrintsAPdfOnTheDefaultPrinter) {
  ASSERT_TRUE(cups.running());
  Session s(afterALine("Alt+P 1 Y 1 Enter"));
  s.run();
  const std::string job = cups.waitForJob();
  ASSERT_NE(job, "");
  EXPECT_EQ(test::pdfPageSize(job), "612 x 792");
  EXPECT_FALSE(fs::exists("KAVO.PDF"));  // nothing kept: it was printed
  EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kGraphics);
}

TEST_F(CupsPrint, AStoppedPrinterShowsTroubleAndEnterRetries) {
  ASSERT_TRUE(cups.running());
  cups.stopQueue();
  // Esc: back to the plan, nothing printed.
  Session esc(afterALine("Alt+P Esc"));
  esc.run();
  EXPECT_EQ(esc.platform.display.mode, platform::DisplayMode::kGraphics);
  EXPECT_EQ(cups.jobCount(), 0);
  // Enter after the printer was started again prints. The hook runs while
  // the trouble text waits for Enter, and keeps that screen.
  platform::Frame seen;
  std::unique_ptr<platform::Platform> pf;
  const std::string script = std::string(test::kToANewPlan) + afterALine("Alt+P Enter 1 Y 1 Enter");
  HookedBackend backend(script, 5, [&] {
    seen = platform::compose(pf->display);
    cups.startQueue();
  });
  pf = std::make_unique<platform::Platform>(backend);
  Context ctx(*pf);
  runProgram(ctx);
  EXPECT_EQ(test::compareWithGolden(seen, "printer_trouble"), "");
  // Its first three lines (Triplex size 3 from y = 239, 23 pixels apart:
  // capitals of 16, descenders of 6, one blank row) never touch.
  for (int y : {239 + 22, 239 + 45})
    for (int x = 0; x < seen.width; ++x) ASSERT_EQ(seen.pixels[y * seen.width + x], 0) << x << ", " << y;
  ASSERT_NE(cups.waitForJob(), "");
  EXPECT_EQ(cups.jobCount(), 1);
  cups.stopQueue();
  // Other ports are never asked: the page is kept.
  fs::remove("Kavo25.Cfg");  // the printout's settings, read at start-up
  Session lpt2(afterALine("Alt+P 1 Y 1 Enter"));
  lpt2.ctx.config.printerPort = 2;
  lpt2.run();
  EXPECT_TRUE(fs::exists("KAVO.PDF"));
}

TEST_F(CupsPrint, ShiftAltPPrintsWithoutAsking) {
  ASSERT_TRUE(cups.running());
  cups.stopQueue();
  Session s(afterALine("Shift+Alt+P 1 Y 1 Enter"));
  s.run();
  EXPECT_EQ(cups.jobCount(), 1);  // queued while the printer is stopped
}

}  // namespace
}  // namespace kavo
