// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mode numbers and page factors each printer, orientation, port and
// scale gives, and the files the print job and the drivers pass each other.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "2_plan/text_fit.h"
#include "3_screen/windows.h"
#include "4_services/cups_printer.h"
#include "4_services/devices.h"
#include "4_services/driver_files.h"
#include "5_commands/print_job.h"
#include "print_fixture.h"
#include "text_screen_fixture.h"

namespace kavo {
namespace {

using test::TextScreen;

class PrintSettings : public test::PrintTest {};

// Each case picks a printer code, quality and port with or without scale mode and checks the mode
// number and the page factors that choosePrinter leaves in the context. Full-size factors are
// plain numbers. To-scale factors are the full-size ones times the USA or Metric factor below.
TEST_F(PrintSettings, ModesAndFactors) {
  struct Case {
    const char* name;
    int code, quality, port;
    bool landscape, scaled, metric;
    int mode;
    double scaleX, scaleY;
  };
  // The to-scale factors for the USA and the Metric measure system, the same two that
  // EachScaleUsesItsOwnFactor checks.
  constexpr double kUsa = 0.6698666, kMetric = 0.6329113;
  const Case cases[] = {
      {"24-pin portrait full size LPT 1", 2, 2, 1, false, false, false, 128, 2.25, 2.25},
      {"9-pin landscape full size LPT 2", 1, 2, 2, true, false, false, 177, 2.25, 1.875},
      {"laser 150 dpi portrait to scale USA", 3, 2, 1, false, true, false, 2, 2.34 * kUsa, 2.34 * kUsa},
      {"laser 75 dpi to scale Metric COM 1", 3, 1, 3, false, true, true, 8, 1.17 * kMetric, 1.17 * kMetric},
      {"9-pin wide portrait full size COM 2", 4, 2, 4, false, false, false, 172, 1.875 * 1.3397332,
       2.25 * 1.3397332},
      {"24-pin wide landscape", 5, 2, 1, true, false, false, 148, 2.8125, 2.8125},
      {"X24 portrait full size", 6, 2, 1, false, false, false, 128, 2.25, 2.25},
      {"X24 wide landscape LPT 2", 7, 2, 2, true, false, false, 178, 2.8125, 2.8125},
      {"DeskJet 75 dpi landscape to scale USA", 8, 1, 1, true, true, false, 16, 1.17 * kUsa, 1.17 * kUsa},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextScreen s;
    s.ctx.print.scaleMode = c.scaled;
    s.ctx.config.measureSystem = c.metric ? ui::kMetric : ui::kUsa;
    // The port is passed here, so it changes the mode number as well as the factors. Compare 128
    // on LPT 1 with 177 for the 9-pin landscape case on LPT 2.
    test::choosePrinter(s.ctx, c.code, c.landscape, c.quality, c.port);
    EXPECT_EQ(s.ctx.print.graphMode, c.mode);
    EXPECT_NEAR(s.ctx.units.printScaleX, c.scaleX, 1e-9);
    EXPECT_NEAR(s.ctx.units.printScaleY, c.scaleY, 1e-9);
  }
}

TEST_F(PrintSettings, EachScaleUsesItsOwnFactor) {
  TextScreen s;
  s.ctx.print.scaleMode = true;
  // USA is used again after Metric, so a Metric factor left over from the previous call would fail
  // the third check.
  const double factors[] = {0.6698666, 0.6329113, 0.6698666};  // USA, then Metric, then USA again
  for (int i = 0; i < 3; ++i) {
    s.ctx.config.measureSystem = i == 1 ? ui::kMetric : ui::kUsa;
    test::choosePrinter(s.ctx, print::kLaserJet, false, 2, 1);
    EXPECT_NEAR(s.ctx.units.printScaleX, 2.34 * factors[i], 1e-9) << i;
  }
}

// The laser is chosen twice around the 24-pin, once at quality 1 and once at quality 7. Only two
// driver names may end up in the device list, so choosing a driver again must reuse its first
// slot.
TEST_F(PrintSettings, ADriverIsInstalledOnceAndAnotherQualityKeepsTheMode) {
  TextScreen s;
  test::choosePrinter(s.ctx, print::kLaserJet, false, 1, 1);
  const int laser = s.ctx.print.graphDriver;
  test::choosePrinter(s.ctx, print::kDotMatrix24, false);
  EXPECT_NE(s.ctx.print.graphDriver, laser);
  test::choosePrinter(s.ctx, print::kLaserJet, false, 7, 1);
  // The driver number from the first laser choice comes back, which shows that the driver was not
  // installed a second time.
  EXPECT_EQ(s.ctx.print.graphDriver, laser);
  EXPECT_EQ(s.ctx.print.devices.names.size(), 2u);
  // The quality-7 laser choice leaves graphMode as the 24-pin choice set it.
  EXPECT_EQ(s.ctx.print.graphMode, 128 + 32);  // the 24-pin's on LPT 2, left as it was
}

TEST_F(PrintSettings, TheStatusFileIsReadOnceAndItsValuesAreLittleEndian) {
  uint32_t a = 1, b = 1;
  uint16_t c = 1;
  // With no status file the read fails with -1 and clears all three outputs. They start at 1 each,
  // so the sum going from 3 to 0 proves each one was written.
  EXPECT_EQ(print::readDriverStatus(a, b, c), -1);
  EXPECT_EQ(a + b + c, 0u);
  ASSERT_TRUE(print::writeDriverStatus({print::kKept, 0x01020304, 70000, 0xabcd}));
  // Each multi-byte value is stored lowest byte first. For example, 0x01020304 appears as 04 03 02
  // 01 right after the first byte.
  EXPECT_EQ(test::fileBytes(print::kDriverStatusFile),
            std::string("\x01\x04\x03\x02\x01\x70\x11\x01\x00\xcd\xab", 11));
  EXPECT_EQ(print::readDriverStatus(a, b, c), print::kKept);
  EXPECT_EQ(a, 0x01020304u);
  EXPECT_EQ(b, 70000u);
  EXPECT_EQ(c, 0xabcd);
  // A successful read deletes the file, so a second read would fail again.
  EXPECT_FALSE(std::filesystem::exists(print::kDriverStatusFile));
}

TEST_F(PrintSettings, DriverFilesMustBeOursAndNameTheirDriver) {
  EXPECT_EQ(print::checkDriverFile("X24"), print::kOpened);
  std::filesystem::remove("X24.BGI");
  EXPECT_EQ(print::checkDriverFile("X24"), print::kDriverFileMissing);
  // The lower-case name is still found for "X24", as the foreign result rather than a missing one
  // shows. Its header is not the form this program's drivers carry.
  std::ofstream("x24.bgi") << "pk\x08\x08BGI Device Driver (X24) 1.0";  // someone else's driver
  EXPECT_EQ(print::checkDriverFile("X24"), print::kForeignDriverFile);
  std::filesystem::copy_file("DJ500B.BGI", "X24.BGI", std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove("x24.bgi");
  // The file has the right form, but its description names the DeskJet, not X24, so it is still
  // rejected.
  EXPECT_EQ(print::checkDriverFile("X24"), print::kForeignDriverFile);  // the DeskJet's description
}

TEST_F(PrintSettings, UnknownModesDoNotOpen) {
  // pageSetup gives nothing for a mode number the named driver does not know. Only a mode it knows
  // yields a page with orientation, port and size.
  EXPECT_FALSE(print::pageSetup("EP9PIN", 128));
  EXPECT_FALSE(print::pageSetup("X24", 132));
  EXPECT_FALSE(print::pageSetup("HPLJ2", 1));
  const auto wide = print::pageSetup("EP24PIN", 132 + 16 + 40);
  ASSERT_TRUE(wide);
  EXPECT_TRUE(wide->landscape);
  EXPECT_EQ(wide->port, print::Port::kCom2);
  EXPECT_EQ(wide->widthPx(), 1980);  // 11 inches down the paper, now across the page
  EXPECT_EQ(wide->heightPx(), 2520);
}

// The load-failure text names the file a driver lives in, or no file.
TEST_F(PrintSettings, LoadFailureNamesTheMissingFile) {
  struct Case {
    int code;
    const char* file;  // removed first
    const char* line;
  };
  const Case cases[] = {
      {print::kDeskJet500, "DJ500B.BGI", " DJ500B.BGI must be in the Kavo Directory."},
      {print::kProprinterX24Wide, "X24.BGI", " X24.BGI must be in the Kavo Directory."},
      {print::kDotMatrix24, nullptr, " the selected driver must be in the Kavo Directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.file) std::filesystem::remove(c.file);
    // With no keys scripted, the job stops by throwing ScriptEnded as soon as the error text waits
    // for a key. That lets the screen be read at that moment.
    TextScreen s;  // no key: the script ends while the text waits for one
    test::choosePrinter(s.ctx, c.code, false);
    // This is set after choosePrinter, so the job meets a model the driver lacks rather than a
    // missing file.
    if (!c.file) s.ctx.print.graphMode = 130;  // a model the 24-pin driver lacks
    EXPECT_THROW(print::printJob(s.ctx), platform::ScriptEnded);
    // In the print job's inner window, whose interior starts at (4, 4).
    EXPECT_EQ(s.row(5, 5, 34), "Unable to load Printer Driver.");
    // row takes inclusive columns, so 4 to 3 + length reads exactly the expected text. For
    // example, columns 5 to 34 give the 30 characters of the first line.
    EXPECT_EQ(s.row(7, 4, 3 + static_cast<int>(std::strlen(c.line))), c.line);
    EXPECT_EQ(s.row(8, 4, 48), "Contact KAVO for any missing printer drivers.");
    EXPECT_EQ(s.beeps(), 1);
    // A failed load leaves neither the PDF nor the driver configuration file behind.
    EXPECT_FALSE(std::filesystem::exists("KAVO.PDF"));
    EXPECT_FALSE(std::filesystem::exists(print::kDriverConfigFile));
  }
}

TEST(PrinterTrouble, ThePrintersStateGivesTheTroubleText) {
  struct Case {
    int state;
    bool accepting;
    const char* reasons;
    int trouble;
  };
  // These states are the standard IPP printer states: 3 idle, 4 processing, 5 stopped. A media
  // reason gives 1 even when paused is also listed. Paused alone or offline-report gives 2, a door
  // error gives 3, and a printer not accepting jobs gives 4. A warning and an empty reason list
  // both give 0.
  const Case cases[] = {
      {3, true, "none", 0},
      {4, true, "", 0},
      {3, true, "media-empty-error", 1},
      {5, true, "media-needed,paused", 1},
      {5, true, "paused", 2},
      {3, true, "offline-report", 2},
      {3, false, "none", 4},
      {3, true, "toner-empty-warning", 0},
      {3, true, "door-open-error", 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(print::troubleOf({"p", c.state, c.accepting, c.reasons}), c.trouble) << c.reasons;
}

// On 9-pin paper a dot is 1.2 times as wide as it is tall: fitted text takes
// fewer dots across, so that it keeps its shape on paper.
TEST(FitFont, TextKeepsItsShapeOnOblongDots) {
  gfx::Graphics g;
  gfx::Surface square(400, 200), oblong(400, 200);
  // The oblong surface's xAsp sets dots 1.2 times as wide as tall. The square surface keeps its
  // default.
  oblong.xAsp = 12000;
  int widths[2];
  for (gfx::Surface* s : {&square, &oblong}) {
    gfx::attach(g, *s);
    g.text.font = gfx::kSmallFont;
    plan::fitFontToHeight(g, 60);
    EXPECT_NEAR(gfx::textHeight(g, "H"), 60, 1);
    // Index 0 holds the square surface's width and index 1 the oblong one's.
    widths[s == &oblong] = gfx::textWidth(g, "HHHHHHHHHH");
  }
  // At the same height, the oblong text needs about 1.2 times fewer dots across, within 2 %.
  EXPECT_NEAR(widths[1] * 1.2, widths[0], widths[0] * 0.02);
  // A box half the oblong width forces the font smaller than the 60-dot height alone would. The
  // fit must keep the text inside that width.
  plan::fitFontToBox(g, 60, widths[1] / 2, "HHHHHHHHHH");
  EXPECT_LE(gfx::textWidth(g, "HHHHHHHHHH"), widths[1] / 2);
}

}  // namespace
}  // namespace kavo
