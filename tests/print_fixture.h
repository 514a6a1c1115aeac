// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing in tests: a temporary directory with the driver files, no CUPS
// server unless a test starts its own, and a plan put on a printer's page.
#pragma once

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "2_plan/renderer.h"
#include "4_services/printer_device.h"
#include "4_services/printer_settings.h"
#include "screen_fixture.h"
#include "session.h"

namespace kavo::test {

inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Where the whole suite sends its print jobs unless a test starts a CUPS
// server of its own: a socket that cannot exist, so every job fails at once
// and a page is kept as files. Set for every test before any runs
// (machine_printer.cpp), and again when a test's own server stops.
inline constexpr const char* kNoPrintServer = "/dev/null/kavo-tests-print-nowhere";

// The text screen's characters, row by row, each row ending in a newline.
inline std::string consoleText(const platform::Display& d) {
  std::string all;
  for (int y = 1; y <= console::kRows; ++y) {
    for (int x = 1; x <= console::kColumns; ++x)
      all += static_cast<char>(console::cellAt(d.console, x, y).ch);
    all += '\n';
  }
  return all;
}

// Points CUPS at `server` (a socket path) for this process.
inline void useCupsServer(const std::string& server) {
  ::setenv("CUPS_SERVER", server.c_str(), 1);
  cupsSetServer(nullptr);  // forget the server asked before; the variable counts again
}

// A fresh directory with X24.BGI and DJ500B.BGI in it, and a CUPS server
// that is not there: LPT 1 finds no printer and keeps its pages as files.
class PrintTest : public ::testing::Test {
 protected:
  PrintTest() {
    for (const char* f : {"X24.BGI", "DJ500B.BGI"})
      std::filesystem::copy_file(std::filesystem::path(KAVO_SOURCE_DIR) / "drivers" / f, dir.path / f);
    useCupsServer((dir.path / "no-cups.sock").string());
  }
  InTempDir dir;
};

// A printer of `code` set up as the print command would set it up.
inline void choosePrinter(Context& ctx, int code, bool landscape, int quality = 2, int port = 2) {
  ctx.config.printerDriver = static_cast<uint8_t>(code);
  ctx.config.orientation = landscape ? 1 : 0;
  ctx.config.printQuality = static_cast<uint8_t>(quality);
  ctx.config.printerPort = static_cast<uint8_t>(port);
  print::preparePrinterDriver(ctx);
  print::addPortToMode(ctx);
}

// The plan of `ctx` replayed onto the chosen printer's page.
inline std::unique_ptr<print::PrinterPage> printedPage(Context& ctx) {
  std::unique_ptr<print::PrinterPage> page;
  EXPECT_EQ(print::openPrinterDevice(ctx, ctx.print.graphDriver, ctx.print.graphMode, page), print::kOpened);
  if (!page) return page;
  ctx.units.printMode = true;
  plan::printReplay(ctx.canvas(), ctx.plan);
  ctx.units.printMode = false;
  return page;
}

// Every kind the renderer draws, spread over the drawing area.
inline void addMixedPlan(Screen& s) {
  using namespace plan::kind;
  s.add(kLine, 10, 10, 630, 460);
  s.add(kLine, 20, 400, 600, 30, 1);
  s.add(kLine, 40, 40, 600, 40, 2);
  s.add(kRectangle, 100, 100, 300, 250);
  s.add(kEraseLine, 100, 150, 300, 150, 1);
  s.add(kOval, 450, 300, 120, 60);
  plan::setText(s.add(kText, 120, 300, 0, 0), "Living room 12'6\"");
  plan::setText(s.add(kArc, 500, 120, 30, 250, 1), "70");
  s.add(kClearedArea, 540, 280, 600, 330);
}

}  // namespace kavo::test
