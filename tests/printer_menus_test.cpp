// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer menus on the text screen: their items and marks, with and
// without the driver files, the choices they make, their help and Esc.
#include "5_commands/printer_menus.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "1_platform/frame.h"
#include "3_screen/menu.h"
#include "print_fixture.h"
#include "test_support.h"
#include "text_screen_fixture.h"

namespace kavo {
namespace {

using test::TextScreen;

// The screen as rows of characters, to look for texts anywhere on it.
std::string screenText(const TextScreen& s) {
  std::string all;
  // Rows run from 1 to kRows and are joined with newlines, so a text split across two rows is not
  // found by shows.
  for (int y = 1; y <= console::kRows; ++y) all += s.row(y) + "\n";
  return all;
}

bool shows(const TextScreen& s, const std::string& text) {
  return screenText(s).find(text) != std::string::npos;
}

// The item lines of the menu on the screen ("3: ..."), by number.
std::vector<std::string> items(const TextScreen& s) {
  // Only columns 14 to 70 are read. A row counts as an item only if it starts with the next
  // expected digit and a colon. Items must therefore be numbered from 1 without gaps, and a stray
  // row starting with a digit is taken only if its number comes next.
  std::vector<std::string> found;
  for (int y = 1; y <= console::kRows; ++y) {
    const std::string r = s.row(y, 14, 70);
    if (r.size() > 3 && r[0] == static_cast<char>('1' + found.size()) && r[1] == ':')
      found.push_back(r.substr(3));
  }
  return found;
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || static_cast<uint8_t>(s.back()) == 186)) s.pop_back();
  return s;
}

class PrinterMenus : public test::PrintTest {
 protected:
  // Both optional driver files are deleted from the working directory, so the menus are drawn as
  // if neither was supplied.
  void withoutDriverFiles() {
    std::filesystem::remove("X24.BGI");
    std::filesystem::remove("DJ500B.BGI");
  }
};

TEST_F(PrinterMenus, DataMenuHasMoreDriversOnlyWithADriverFile) {
  for (bool files : {false, true}) {
    // The case without files runs first. Its removal makes sure the copy in the second case does
    // not meet an existing X24.BGI, which would make copy_file fail.
    if (!files)
      withoutDriverFiles();
    else
      std::filesystem::copy_file(std::filesystem::path(KAVO_SOURCE_DIR) / "drivers/X24.BGI", "X24.BGI");
    TextScreen s;
    EXPECT_THROW(print::printerDataMenu(s.ctx), platform::ScriptEnded);
    const auto shown = items(s);
    // With a driver file present, a ninth item for more drivers is added after the eight fixed
    // ones.
    ASSERT_EQ(shown.size(), files ? 9u : 8u);
    EXPECT_EQ(trimmed(shown[0]), "Accept these settings");
    if (files) {
      EXPECT_EQ(trimmed(shown[8]), "   MORE DRIVERS....");
    }
  }
}

TEST_F(PrinterMenus, TheCurrentPrinterPortAndOrientationAreMarked) {
  struct Case {
    int code, port, orientation;
    // For printer codes 8 and 6 no item from 2 to 6 is marked. Those printers are chosen from the
    // more-drivers menu instead.
    int markedItem;  // of items 2 to 6; 0 for none
    const char* portItem;
  };
  const Case cases[] = {
      {3, 1, 0, 2, "<< LPT 1 >>     LPT 2       COM 1       COM 2"},
      {1, 2, 1, 3, "   LPT 1     << LPT 2 >>    COM 1       COM 2"},
      {4, 3, 0, 4, "   LPT 1        LPT 2    << COM 1 >>    COM 2"},
      {2, 4, 5, 5, "   LPT 1        LPT 2       COM 1    << COM 2 >>"},
      {5, 1, 0, 6, "<< LPT 1 >>     LPT 2       COM 1       COM 2"},
      {8, 1, 0, 0, "<< LPT 1 >>     LPT 2       COM 1       COM 2"},
      {6, 1, 0, 0, "<< LPT 1 >>     LPT 2       COM 1       COM 2"},
  };
  // Indexed by item number, so entries 0 and 1 are unused and item 2 takes marks[2].
  const char* marks[] = {"",
                         "",
                         "<< HP LASER JET/DESK JET >>     & Compatibles",
                         "<< 9 PIN DOT MATRIX >>",
                         "<< 9 PIN DOT MATRIX >>          Wide Carriage",
                         "<< EPSON 24  PIN DOT MATRIX >>",
                         "<< EPSON 24  PIN DOT MATRIX >>  Wide Carriage"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TextScreen s;
    s.ctx.config.printerDriver = static_cast<uint8_t>(c.code);
    s.ctx.config.printerPort = static_cast<uint8_t>(c.port);
    s.ctx.config.orientation = static_cast<uint8_t>(c.orientation);
    EXPECT_THROW(print::printerDataMenu(s.ctx), platform::ScriptEnded);
    const auto shown = items(s);
    ASSERT_GE(shown.size(), 8u);
    for (int i = 2; i <= 6; ++i) {
      EXPECT_EQ(shown[i - 1].find("<<") != std::string::npos, i == c.markedItem) << "item " << i;
      if (i == c.markedItem) {
        EXPECT_EQ(trimmed(shown[i - 1]), marks[i]);
      }
    }
    // Any nonzero orientation counts as landscape. The case with orientation 5 therefore expects
    // the landscape mark.
    EXPECT_EQ(trimmed(shown[6]), c.orientation ? "<< LANDSCAPE MODE >>            Portrait Mode"
                                               : "   Landscape Mode            << PORTRAIT MODE >>");
    EXPECT_EQ(trimmed(shown[7]), c.portItem);
  }
}

TEST_F(PrinterMenus, DataMenuChoicesChangeTheSettings) {
  struct Case {
    const char* keys;
    int choice, code, port, orientation;
  };
  // Each key string is fed to the menu in order. Item 8 steps the port, so four presses bring LPT
  // 1 back and one press gives LPT 2.
  const Case cases[] = {
      {"8 8 8 8 1", 1, 3, 1, 0},  // the port four times round
      {"8 1", 1, 3, 2, 0},
      {"7 5 1", 1, 2, 1, 1},
      {"4 Esc", ui::kMenuEsc, 4, 1, 0},  // the change stays, Esc or not
      {"9 3 1", 1, 6, 1, 0},             // more drivers: X24, save and exit
      {"9 2 Esc", ui::kMenuEsc, 8, 1, 0},
      {"F1 Esc 6 1", 1, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TextScreen s(c.keys);
    EXPECT_EQ(print::printerDataMenu(s.ctx), c.choice);
    EXPECT_EQ(s.ctx.config.printerDriver, c.code);
    EXPECT_EQ(s.ctx.config.printerPort, c.port);
    EXPECT_EQ(s.ctx.config.orientation, c.orientation);
    // No keys may be left over, so the menu must read exactly the keys given and no more.
    EXPECT_EQ(s.backend.keysLeft(), 0u);
  }
}

TEST_F(PrinterMenus, MoreDriversNamesTheMissingFile) {
  // Only the DeskJet file is removed, so item 2 names it as missing while the X24 items stay. The
  // wide item is marked because the current driver is the wide X24.
  std::filesystem::remove("DJ500B.BGI");
  TextScreen s;
  s.ctx.config.printerDriver = print::kProprinterX24Wide;
  EXPECT_THROW(print::moreDriversMenu(s.ctx), platform::ScriptEnded);
  const auto shown = items(s);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(trimmed(shown[1]), "   Deskjet 500 driver \"DJ500B.BGI\" is MISSING!");
  EXPECT_EQ(trimmed(shown[2]), "   IBM Proprinter X24");
  EXPECT_EQ(trimmed(shown[3]), "<< IBM PROPRINTER X24 >>   WIDE CARRIAGE");
  // Once X24.BGI is gone as well, item 4 names that file instead of offering the wide X24.
  std::filesystem::remove("X24.BGI");
  TextScreen none;
  EXPECT_THROW(print::moreDriversMenu(none.ctx), platform::ScriptEnded);
  EXPECT_EQ(trimmed(items(none)[3]), "   IBM Proprinter Driver \"X24.BGI\" is MISSING!");
}

TEST_F(PrinterMenus, ScaleMenuNumbersAreRightAligned) {
  struct Case {
    bool metric;
    int scaleFactor;
    const char* item;
  };
  // The scale number is padded to a fixed width. Factor 1 shows 8 as "  8", and factor 29 shows 8
  // × 29 = 232 and 100 × 29 = 2900 in the same columns.
  const Case cases[] = {
      {false, 1, " Printout will be scaled to 1/  8\" per Ft."},
      {false, 29, " Printout will be scaled to 1/232\" per Ft."},
      {true, 1, " Printout will be scaled to 1: 100 mm"},
      {true, 2, " Printout will be scaled to 1: 200 mm"},
      {true, 29, " Printout will be scaled to 1:2900 mm"},
  };
  for (const Case& c : cases) {
    TextScreen s;
    s.ctx.config.measureSystem = c.metric ? ui::kMetric : ui::kUsa;
    s.ctx.units.scaleFactor = static_cast<uint8_t>(c.scaleFactor);
    EXPECT_THROW(print::printScaleMenu(s.ctx), platform::ScriptEnded);
    const auto shown = items(s);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(trimmed(shown[1]), c.item);
  }
}

TEST_F(PrinterMenus, ScaleMenuEscMeansFullSize) {
  struct Case {
    const char* keys;
    bool scaleMode;
  };
  for (const Case& c : {Case{"2", true}, Case{"1", false}, Case{"Esc", false}, Case{"F1 Esc 2", true}}) {
    TextScreen s(c.keys);
    // scaleMode starts opposite to the expected result, so each case proves the menu wrote it. Esc
    // alone leaves full size. In "F1 Esc 2" the Esc closes the help, and 2 then picks the scale.
    s.ctx.print.scaleMode = !c.scaleMode;
    print::printScaleMenu(s.ctx);
    EXPECT_EQ(s.ctx.print.scaleMode, c.scaleMode) << c.keys;
  }
}

TEST_F(PrinterMenus, LaserModeSetsTheQuality) {
  // Item 1 gives quality 2 and item 2 gives quality 1. Esc leaves the quality at 2, which is also
  // its starting value.
  for (auto [keys, quality] : {std::pair{"1", 2}, {"2", 1}, {"Esc", 2}}) {
    TextScreen s(keys);
    s.ctx.config.printQuality = 2;
    print::laserModeMenu(s.ctx);
    EXPECT_EQ(s.ctx.config.printQuality, quality) << keys;
  }
}

TEST_F(PrinterMenus, ConfirmPrinterLeadsToTheDataMenuAndBack) {
  // N refuses the current selection and leads to the data menu. There 3 picks the 9-pin and 1
  // accepts, and Y then confirms and returns 0.
  TextScreen s("N 3 1 Y");
  EXPECT_EQ(print::confirmPrinter(s.ctx), 0);
  EXPECT_EQ(s.ctx.config.printerDriver, print::kDotMatrix9);
  TextScreen esc("N Esc");
  EXPECT_EQ(print::confirmPrinter(esc.ctx), ui::kMenuEsc);
  // No keys are scripted, so the question screen stays up when the script ends and its summary
  // lines can be read.
  TextScreen shown;
  shown.ctx.config.printerDriver = print::kDeskJet500;
  shown.ctx.config.printerPort = 3;
  shown.ctx.config.orientation = 1;
  EXPECT_THROW(print::confirmPrinter(shown.ctx), platform::ScriptEnded);
  EXPECT_TRUE(shows(shown, "Default Printer Driver:    DeskJet 500 series"));
  EXPECT_TRUE(shows(shown, " Default Printer Port  :    Com 1"));
  EXPECT_TRUE(shows(shown, " Print Orientation     :   Landscape Mode"));
  EXPECT_TRUE(shows(shown, " Use The Current Printer Selection?   <Y> or N"));
}

TEST_F(PrinterMenus, HelpWindows) {
  struct Case {
    int (*menu)(Context&);
    bool metric;
    const char* line;
  };
  const Case cases[] = {
      {print::printerDataMenu, false, " Use Item 8 to select your Printer Port. ( USUALLY LPT 1 )"},
      {print::moreDriversMenu, false, " The X24 is an IBM 24 pin dot matrix printer."},
      {print::laserModeMenu, false, "  . ...... only you can decide.           Hit Esc"},
      {print::printScaleMenu, true, " Item 2. prints the Plan at a scale of 1: 100 mm"},
      {print::printScaleMenu, false, " Item 2. prints the Plan at a scale of 1/  8\" per ft."},
  };
  for (const Case& c : cases) {
    // F1 opens each menu's help. The script ends while the help waits for a key, and only then is
    // the screen searched.
    TextScreen s("F1");
    s.ctx.config.measureSystem = c.metric ? ui::kMetric : ui::kUsa;
    EXPECT_THROW(c.menu(s.ctx), platform::ScriptEnded);
    EXPECT_TRUE(shows(s, c.line)) << c.line << "\n" << screenText(s);
  }
}

TEST_F(PrinterMenus, LookRight) {
  struct Case {
    const char* golden;
    int (*menu)(Context&);
  };
  // Every screen below is captured with DJ500B.BGI absent, which changes what the more-drivers
  // menu lists.
  std::filesystem::remove("DJ500B.BGI");
  for (const Case& c :
       {Case{"printer_data_menu", print::printerDataMenu}, Case{"more_drivers_menu", print::moreDriversMenu},
        Case{"confirm_printer", print::confirmPrinter}, Case{"print_scale_menu", print::printScaleMenu}}) {
    TextScreen s;
    EXPECT_THROW(c.menu(s.ctx), platform::ScriptEnded);
    EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), c.golden), "") << c.golden;
  }
}

}  // namespace
}  // namespace kavo
