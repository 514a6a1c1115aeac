// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Our printer drivers behind the graphics system's device interface: opening
// a device gives a blank page of the printer's dots that every drawing call
// draws on; closing it prints the page. A page for a printer of the system
// goes to it as a PDF its print job made; otherwise closing packs the page
// into dots, encodes it in the printer's language, makes a PDF of it at its
// true size, and keeps the PDF and the printer stream in the current
// directory. The driver shows its progress on the text screen and leaves
// BGISTAT.$$$ behind (see driver_files.h).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "1_platform/graphics.h"
#include "4_services/cups_printer.h"
#include "4_services/devices.h"
#include "4_services/page_files.h"

namespace kavo {
struct Context;
}

namespace kavo::print {

struct PrinterPage {
  std::string driver;
  PageSetup setup;
  gfx::Surface surface;
  int progressX = 2, progressY = 2;  // where the next progress line goes
  std::vector<std::string> shown;    // the progress lines so far
};

// Opens the device of installed driver `number` in `mode` and attaches the
// graphics state to its page. Returns kOpened or the failure.
int openPrinterDevice(Context& ctx, int number, int mode, std::unique_ptr<PrinterPage>& page);

// Where a page goes when its device closes: to `printer` as `pdf`, or, with
// no printer or when the printer refuses it, into files. A printer without a
// PDF (one that could not be made) gets nothing, and nothing is kept.
struct PageDestination {
  std::optional<CupsPrinter> printer;
  std::string pdf;
  double paperWidthIn = 0, paperHeightIn = 0;  // the paper `pdf` is made for
};

// What became of a page.
struct PageOutcome {
  enum class Where { kPrinted, kKept, kNotKept, kNotMade } where = Where::kNotMade;
  int job = 0;          // kPrinted: the print job's number
  std::string refusal;  // why the printer refused it, when it did
  KeptPage kept;        // kKept: the names; kNotKept: the errno
  std::string failure;  // kNotMade: why
};

// Prints the page as `to` says and attaches the graphics state to the
// screen again.
PageOutcome closePrinterDevice(Context& ctx, PrinterPage& page, const PageDestination& to = {});
// Closes the device without printing: the page is dropped.
void abandonPrinterDevice(Context& ctx, PrinterPage& page);

// One line of progress at the next place, shown at once.
void showProgress(Context& ctx, PrinterPage& page, const std::string& line);
// The title of the page's PDF and of its print job.
std::string pageTitle(const Context& ctx);

// The plan's page as its driver leaves it: the stream in the printer's
// language and the PDF, or why they could not be made. `step` hears of each
// step before it is taken.
struct PrintedPage {
  std::string stream, pdf;
  std::string failure;  // empty when both were made
};
PrintedPage finishPage(const PrinterPage& page, const std::string& title,
                       const std::function<void(const std::string&)>& step = nullptr);

}  // namespace kavo::print
