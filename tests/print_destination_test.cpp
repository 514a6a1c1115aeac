// LPT 1 prints on the system's default printer, through a CUPS server of
// the test's own.
#include <gtest/gtest.h>

#include "4_services/cups_printer.h"
#include "cups_daemon.h"
#include "print_fixture.h"

namespace kavo {
namespace {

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

}  // namespace
}  // namespace kavo
