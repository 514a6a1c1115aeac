// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LPT 1 prints on the system's default printer, through a CUPS server of
// the test's own: the page arrives as a PDF of vectors, inside the edges the
// printer says it can print on and at its true size, and the printer is
// named on the screen. A page larger than what the printer can print is
// asked about first. Without a printer to print on, the screen says why and
// where the page is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "1_platform/frame.h"
#include "4_services/cups_printer.h"
#include "5_commands/print_job.h"
#include "cups_daemon.h"
#include "pdf_reader.h"
#include "print_fixture.h"
#include "test_support.h"

namespace kavo {
namespace {

namespace fs = std::filesystem;

struct Box {
  double x1 = 1e9, y1 = 1e9, x2 = -1, y2 = -1;  // inches on the paper, from its top left corner
  double width() const { return x2 - x1; }
  double height() const { return y2 - y1; }
};

// Where `r` holds ink, each dot from its edge to the next.
Box inkOf(const test::PdfRaster& r) {
  Box b;
  for (int y = 0; y < r.dots.height; ++y)
    for (int x = 0; x < r.dots.width; ++x)
      if (r.dots.at(x, y))
        b.x1 = std::min(b.x1, double(x) / r.dpiX), b.x2 = std::max(b.x2, double(x + 1) / r.dpiX),
        b.y1 = std::min(b.y1, double(y) / r.dpiY), b.y2 = std::max(b.y2, double(y + 1) / r.dpiY);
  return b;
}

// The longest run of dots along a row (across) or a column (down), in inches.
double longestRun(const test::PdfRaster& r, bool across) {
  const print::PageBitmap& d = r.dots;
  const int lines = across ? d.height : d.width, length = across ? d.width : d.height;
  int longest = 0;
  for (int i = 0; i < lines; ++i)
    for (int j = 0, run = 0; j < length; ++j) {
      run = (across ? d.at(j, i) : d.at(i, j)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  return double(longest) / (across ? r.dpiX : r.dpiY);
}

// The page of `s` printed to scale by the print job on `port`, on the text
// screen as the print command leaves it.
void printToScale(test::Screen& s, int code, bool landscape, int quality, int port) {
  s.ctx.print.scaleMode = true;
  test::choosePrinter(s.ctx, code, landscape, quality, port);
  platform::enterText(s.ctx.pf);
  print::printJob(s.ctx);
}

class PrintDestination : public test::PrintTest {};

// The default printer as CUPS gives it, with the edges of its paper it
// cannot print on: for letter paper, and for a size it lacks, its default
// paper's. Without one, why not.
TEST_F(PrintDestination, TheDefaultPrinterComesWithTheMarginsOfItsPaper) {
  EXPECT_EQ(print::findDefaultPrinter().why, print::NoPrinter::kNoService);  // the fixture's server is none
  test::CupsDaemon cups({.imageableArea = test::kUsualMargins});
  ASSERT_TRUE(cups.running());
  const print::PrinterLookup found = print::findDefaultPrinter();
  ASSERT_TRUE(found.printer);
  EXPECT_EQ(found.printer->name, "kavo");
  for (const double widthIn : {8.5, 11.0}) {
    SCOPED_TRACE(widthIn);
    const print::PaperMargins m = print::printerMargins("kavo", widthIn, widthIn == 8.5 ? 11 : 14);
    EXPECT_NEAR(m.left, 0.25, 1e-3);
    EXPECT_NEAR(m.right, 0.25, 1e-3);
    EXPECT_NEAR(m.top, 0.5, 1e-3);
    EXPECT_NEAR(m.bottom, 0.5, 1e-3);
  }
  EXPECT_EQ(print::printerMargins("nowhere", 8.5, 11).left, 0);
}

// The usual margins: a quarter inch at the sides, half an inch at the top
// and bottom. An inch across and an inch down, at 1/8 inch a foot, on every
// kind of driver and both ways round; the page lies turned on the paper in
// landscape.
TEST_F(PrintDestination, ThePageArrivesInVectorsInsideTheMarginsAtItsTrueSize) {
  test::CupsDaemon cups({.imageableArea = test::kUsualMargins});
  ASSERT_TRUE(cups.running());
  struct Case {
    const char* name;
    int code, quality;
    bool landscape;
    int dpiX, dpiY;  // the driver's page
  };
  const Case cases[] = {
      {"LaserJet 150 dpi", print::kLaserJet, 2, false, 150, 150},
      {"LaserJet 75 dpi landscape", print::kLaserJet, 1, true, 75, 75},
      {"24-pin", print::kDotMatrix24, 2, false, 180, 180},
      {"9-pin landscape", print::kDotMatrix9, 2, true, 144, 120},
  };
  constexpr int kDpi = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The footer at the page's left edge and the two lines at its top.
    test::Screen s;
    s.add(plan::kind::kLine, 0, 200, 96, 200);
    s.add(plan::kind::kLine, 200, 0, 200, 96);
    fs::remove(cups.dir / "out/job.pdf");
    // The script ends at the key the job's window waits for.
    EXPECT_THROW(printToScale(s, c.code, c.landscape, c.quality, 1), platform::ScriptEnded);
    const std::string job = cups.waitForJob();
    ASSERT_NE(job, "");
    const std::string shown = test::consoleText(s.platform.display);
    EXPECT_NE(shown.find("To printer kavo (default)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("The page went to printer \"kavo\" as job"), std::string::npos) << shown;
    if (&c == &cases[0]) {
      EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "print_job_printed"), "");
    }
    EXPECT_FALSE(fs::exists("KAVO.PDF"));

    // Lines and strokes, no picture of dots, on letter paper upright.
    EXPECT_EQ(test::pdfPageSize(job), "612 x 792");
    EXPECT_EQ(test::pdfImageCount(job), 0);
    EXPECT_GT(test::pdfPathCount(job), 10);

    // The same page kept as the driver's dots, from the paper's corner.
    s.backend.append("Enter");
    printToScale(s, c.code, c.landscape, c.quality, 2);
    const test::PdfRaster dots = test::rasterizePdf("KAVO.PDF", kDpi, kDpi, 0, 0, 11, 11);
    fs::remove("KAVO.PDF"), fs::remove("KAVO.PRN");
    const test::PdfRaster printed = test::rasterizePdf(job, kDpi, kDpi, 0, 0, 8.5, 11);
    ASSERT_GT(dots.dots.width, 0);
    ASSERT_GT(printed.dots.width, 0);
    const Box page = inkOf(dots), paper = inkOf(printed);
    // Inside the margins, whole: the ink on the paper is all of the page's.
    EXPECT_GE(paper.x1, 0.25);
    EXPECT_GE(paper.y1, 0.5);
    EXPECT_LE(paper.x2, 8.25);
    EXPECT_LE(paper.y2, 10.5);
    const double across = c.landscape ? page.height() : page.width(),
                 down = c.landscape ? page.width() : page.height();
    // Up to a driver's dot, as the vectors and the dots round differently.
    constexpr double kDot = 1.0 / kDpi;
    EXPECT_NEAR(paper.width(), across, 1.0 / c.dpiX + kDot);
    EXPECT_NEAR(paper.height(), down, 1.0 / c.dpiY + kDot);
    // The footer is the page's leftmost ink; it starts at the margin.
    if (c.landscape)
      EXPECT_NEAR(paper.y2, 10.5, 1.0 / c.dpiX + kDot);
    else
      EXPECT_NEAR(paper.x1, 0.25, 1.0 / c.dpiX + kDot);

    // Each line from the centre of its first driver's dot to the centre of
    // its last is an inch, within 0.5 % and the half dot its end is
    // rounded to.
    const double alongX = longestRun(printed, true), alongY = longestRun(printed, false);
    const double lineAcross = c.landscape ? alongY : alongX, lineDown = c.landscape ? alongX : alongY;
    EXPECT_NEAR(lineAcross - 1.0 / c.dpiX, 1.0, 0.005 + 0.5 / c.dpiX + kDot);
    EXPECT_NEAR(lineDown - 1.0 / c.dpiY, 1.0, 0.005 + 0.5 / c.dpiY + kDot);
  }
  EXPECT_EQ(cups.jobCount(), 4);
}

// Margins of half an inch at the sides and an inch at the top and bottom: a
// line across the whole drawing area, full size, cannot be printed whole.
TEST_F(PrintDestination, APageLargerThanThePrinterPrintsIsAskedAboutFirst) {
  test::CupsDaemon cups({.imageableArea = "36 72 576 720"});
  ASSERT_TRUE(cups.running());
  auto wideLine = [](test::Screen& s) {
    s.add(plan::kind::kLine, 0, 100, 639, 100);
    test::choosePrinter(s.ctx, print::kLaserJet, false, 2, 1);
    platform::enterText(s.ctx.pf);
  };
  {
    // The question stands before anything is sent.
    test::Screen s;
    wideLine(s);
    EXPECT_THROW(print::printJob(s.ctx), platform::ScriptEnded);
    const std::string shown = test::consoleText(s.platform.display);
    EXPECT_NE(shown.find("Printer kavo cannot print this page whole on its paper:"), std::string::npos)
        << shown;
    // 7.98 inches of line from the half-inch margin, on 8 inches of printable paper.
    EXPECT_NE(shown.find("the plan would lose 0.48 in at the right"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("the footer"), std::string::npos) << shown;
    EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "page_does_not_fit"), "");
    EXPECT_EQ(cups.jobCount(), 0);
    EXPECT_FALSE(fs::exists("bgicnf.$$$"));  // read as the device opened
  }
  {
    // Esc: nothing is printed or kept, and the drawing screen is back.
    test::Screen s;
    wideLine(s);
    s.backend.append("Esc");
    print::printJob(s.ctx);
    EXPECT_EQ(cups.jobCount(), 0);
    for (const auto& f : fs::directory_iterator(".")) EXPECT_EQ(f.path().extension(), ".BGI") << f.path();
  }
  {
    // Enter: printed so, from the corner of what the printer prints.
    test::Screen s;
    wideLine(s);
    s.backend.append("Enter Enter");
    print::printJob(s.ctx);
    const std::string job = cups.waitForJob();
    ASSERT_NE(job, "");
    EXPECT_EQ(cups.jobCount(), 1);
    const Box paper = inkOf(test::rasterizePdf(job, 300, 300, 0, 0, 8.5, 11));
    EXPECT_NEAR(paper.x1, 0.5, 1.0 / 300);
    EXPECT_GE(paper.y1, 1.0);
  }
}

// No printer to print on: each reason has its own message, over the print
// job's window that says it ended, and names the files the page is kept as.
TEST_F(PrintDestination, WithoutAPrinterTheScreenSaysWhyAndWhereThePageIsKept) {
  struct Case {
    const char* name;
    test::CupsSetup setup;
    const char* printerVariable;  // PRINTER, when set
    bool stopService, refuseJobs;
    const char* message;  // then "the page is kept as KAVO.PDF", on its line when it is long
  };
  const Case cases[] = {
      {"service stopped",
       {},
       nullptr,
       true,
       false,
       "The print service is not running: the page is kept as KAVO.PDF"},
      {"no printer",
       {.addQueue = false},
       nullptr,
       false,
       false,
       "No printer is set up: the page is kept as KAVO.PDF"},
      {"no default",
       {.makeDefault = false},
       nullptr,
       false,
       false,
       "No printer is chosen as the default: the page is kept as KAVO.PDF"},
      {"PRINTER names none", {}, "nowhere", false, false, "Your default printer, nowhere, does not exist:"},
      {"refuses jobs",
       {},
       nullptr,
       false,
       true,
       "Printer kavo refused the page: the page is kept as KAVO.PDF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::CupsDaemon cups(c.setup);
    ASSERT_TRUE(cups.running());
    if (c.printerVariable) ::setenv("PRINTER", c.printerVariable, 1);
    if (c.refuseJobs) cups.rejectJobs();
    if (c.stopService) cups.stop();
    // Without the printer check, which would stop a printer that refuses jobs.
    test::Session s("Enter 6 6 Enter Shift+Alt+P 1 Y 1");
    s.run();
    ::unsetenv("PRINTER");
    const std::string shown = test::consoleText(s.platform.display);
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    EXPECT_NE(shown.find("the page is kept as KAVO.PDF"), std::string::npos) << shown;
    EXPECT_NE(shown.find("and, for the printer, as KAVO.PRN, in this directory."), std::string::npos)
        << shown;
    EXPECT_NE(shown.find(" Printing ended "), std::string::npos) << shown;
    EXPECT_EQ(s.count(900, 250), 1);
    EXPECT_TRUE(fs::exists("KAVO.PDF"));
    EXPECT_TRUE(fs::exists("KAVO.PRN"));
    if (!c.stopService && c.setup.addQueue) {
      EXPECT_EQ(cups.jobCount(), 0);
    }
    if (c.stopService) {
      EXPECT_EQ(test::compareWithGolden(platform::compose(s.platform.display), "no_print_service"), "");
    }
    fs::remove("KAVO.PDF"), fs::remove("KAVO.PRN"), fs::remove("Kavo25.Cfg");
  }
}

// With the printer check, a printer that refuses jobs is found out before
// the menus, as one that is off or busy.
TEST_F(PrintDestination, APrinterThatRefusesJobsStopsThePrintCommand) {
  test::CupsDaemon cups;
  ASSERT_TRUE(cups.running());
  cups.rejectJobs();
  test::Session s("Enter 6 6 Enter Alt+P");
  s.run();
  EXPECT_EQ(print::printerStatus(s.ctx), 4);
  EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kGraphics);
  for (const auto& f : fs::directory_iterator(".")) EXPECT_EQ(f.path().extension(), ".BGI") << f.path();
}

}  // namespace
}  // namespace kavo
