// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The suite's print jobs reach no printer of the machine it runs on: a
// default printer set up as a desktop sets one up receives nothing from a
// session that prints, under the setting every test runs with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "machine_printer.h"
#include "print_fixture.h"

namespace kavo {
namespace {

TEST(HermeticPrinting, TheMachinesDefaultPrinterGetsNoJob) {
  test::InTempDir dir;
  test::MachinePrinter machine;
  ASSERT_TRUE(machine.running());
  constexpr std::string_view kPrint = "Enter 6 6 Enter Alt+P 1 Y 1 Enter";
  auto print = [&] { test::Session(kPrint).run(); };
  test::MachinePrinter::runFresh(print);
  EXPECT_EQ(machine.jobs(), 0);
  EXPECT_TRUE(std::filesystem::exists("KAVO.PDF"));  // the page was kept instead

  // Without the suite's setting the same keys print there: the check above
  // would see a job that leaked.
  ::unsetenv("CUPS_SERVER");
  test::MachinePrinter::runFresh(print);
  test::useCupsServer(test::kNoPrintServer);
  EXPECT_EQ(machine.jobs(), 1);
}

}  // namespace
}  // namespace kavo
