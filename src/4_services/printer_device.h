// Our printer drivers behind the graphics system's device interface: opening
// a device gives a blank page of the printer's dots that every drawing call
// draws on; closing it prints the page. Closing packs the page into dots,
// encodes it in the printer's language, makes a PDF of it at its true size,
// and sends it off: on LPT 1 the PDF goes to the system's default printer
// when there is one; otherwise the PDF and the printer stream are kept in the
// current directory. The driver shows its progress on the text screen and
// leaves BGISTAT.$$$ behind (see driver_files.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "1_platform/graphics.h"
#include "4_services/devices.h"

namespace kavo {
struct Context;
}

namespace kavo::print {

struct PrinterPage {
  std::string driver;
  PageSetup setup;
  gfx::Surface surface;
  int progressX = 2, progressY = 2;  // where the next progress line goes
};

// Opens the device of installed driver `number` in `mode` and attaches the
// graphics state to its page. Returns kOpened or the failure.
int openPrinterDevice(Context& ctx, int number, int mode, std::unique_ptr<PrinterPage>& page);
// Prints the page and attaches the graphics state to the screen again.
// Returns 0, or the errno when the page was neither printed nor kept.
int closePrinterDevice(Context& ctx, PrinterPage& page);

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
