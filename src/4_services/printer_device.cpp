#include "4_services/printer_device.h"

#include <cctype>
#include <cstring>

#include "1_platform/code_page.h"
#include "3_screen/context.h"
#include "4_services/cups_printer.h"
#include "4_services/driver_files.h"
#include "4_services/page_files.h"
#include "4_services/pdf_page.h"
#include "4_services/printer_streams.h"

namespace kavo::print {

namespace {

const char* languageName(Language l) {
  switch (l) {
    case Language::kEscP: return "ESC/P";
    case Language::kEscP2: return "ESC/P2";
    case Language::kProprinter: return "Proprinter X24 graphics";
    case Language::kPcl: return "PCL raster";
    case Language::kPclPacked: return "PCL raster, packed";
  }
  return "";
}

// One line of progress in the active text window, shown at once.
void progress(Context& ctx, PrinterPage& page, const std::string& line) {
  console::Console& c = ctx.pf.display.console;
  const int room = c.winX2 - c.winX1 + 1 - (page.progressX - 1);
  console::gotoXY(c, page.progressX, page.progressY++);
  console::write(c, line.substr(0, room > 0 ? static_cast<size_t>(room) : 0));
  platform::keyPressed(ctx.pf);
}

// The title of the PDF and of the print job: a DOS name's characters beyond
// ASCII as they look on the screen.
std::string planTitle(const Context& ctx) {
  return ctx.files.planName.empty() ? "Kavo plan" : "Kavo plan " + platform::utf8Name(ctx.files.planName);
}

}  // namespace

int openPrinterDevice(Context& ctx, int number, int mode, std::unique_ptr<PrinterPage>& page) {
  const DeviceTable& t = ctx.print.devices;
  const int index = number - DeviceTable::kFirstDriverNumber;
  if (index < 0 || index >= static_cast<int>(t.names.size())) return kNoSuchDriver;
  const std::string& name = t.names[index];
  if (!t.imageAdded[index]) {
    const int file = checkDriverFile(name);
    if (file != kOpened) return file;
  }
  const std::optional<PageSetup> setup = pageSetup(name, mode);
  if (!setup) return kInvalidMode;

  page = std::make_unique<PrinterPage>();
  page->driver = name;
  page->setup = *setup;
  page->surface = gfx::Surface(setup->widthPx(), setup->heightPx());
  // A dot's width to its height.
  page->surface.xAsp = 10000 * setup->dpiY() / setup->dpiX();
  page->surface.yAsp = 10000;
  if (const auto place = readProgressPlace()) page->progressX = place->first, page->progressY = place->second;
  gfx::attach(ctx.g(), page->surface);
  progress(ctx, *page,
           "Drawing the plan: " + std::to_string(setup->widthPx()) + " x " +
               std::to_string(setup->heightPx()) + " dots at " + std::to_string(setup->dpiX()) + " x " +
               std::to_string(setup->dpiY()) + " dpi");
  return kOpened;
}

PrintedPage finishPage(const PrinterPage& page, const std::string& title,
                       const std::function<void(const std::string&)>& step) {
  const PageBitmap dots = packPage(page.surface);
  const PageSetup& s = page.setup;
  PrintedPage printed;
  if (step) step(std::string("Encoding the page: ") + languageName(s.language));
  printed.stream = encodePage(s, dots);
  if (printed.stream.empty()) printed.failure = "the printer stream is empty";
  if (step) step("Making the PDF of the page");
  std::string error;
  if (std::optional<std::string> pdf =
          pdfOfPage(dots, s.dpiX(), s.dpiY(), s.widthIn(), s.heightIn(), title, error))
    printed.pdf = std::move(*pdf);
  else if (printed.failure.empty())
    printed.failure = "the PDF: " + error;
  return printed;
}

int closePrinterDevice(Context& ctx, PrinterPage& page) {
  const PageSetup& s = page.setup;
  const std::string title = planTitle(ctx);
  const PrintedPage printed =
      finishPage(page, title, [&](const std::string& step) { progress(ctx, page, step); });
  gfx::attach(ctx.g(), ctx.pf.display.screen);

  DriverStatus status;
  status.value2 = static_cast<uint32_t>(printed.stream.size());
  if (!printed.failure.empty()) {  // nothing is sent, and no empty file is kept
    progress(ctx, page, "The page could not be made: " + printed.failure);
    status.code = kFailed;
    writeDriverStatus(status, ctx.fileCalls);
    return 0;  // the progress line has said why
  }
  std::optional<CupsPrinter> printer;
  if (s.port == Port::kLpt1) printer = defaultCupsPrinter();
  bool printedOnPrinter = false;
  if (printer) {
    progress(ctx, page, "Sending the page to printer \"" + printer->name + "\"");
    const CupsJob job = printPdf(printer->name, title, printed.pdf, s.widthIn(), s.heightIn());
    if (job.id > 0) {
      progress(ctx, page,
               "The page went to printer \"" + printer->name + "\" as job " + std::to_string(job.id) + ".");
      status.code = kPrinted, status.value1 = static_cast<uint32_t>(job.id), status.value3 = 1;
      printedOnPrinter = true;
    } else {
      progress(ctx, page, "The printer refused the page: " + job.error);
    }
  }
  KeptPage kept;
  if (!printedOnPrinter) {
    std::string stem = ctx.files.planName.empty() ? "KAVO" : ctx.files.planName;
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    kept = keepPage(stem, printed.pdf, printed.stream, ctx.fileCalls);
    if (kept.error == 0) {
      progress(ctx, page, "The page is kept in this directory as " + kept.pdfName);
      progress(ctx, page, "and, for the printer, as " + kept.streamName + ".");
      status.code = kKept, status.value1 = static_cast<uint32_t>(kept.number), status.value3 = 1;
    } else {
      progress(ctx, page, std::string("The page could not be kept: ") + std::strerror(kept.error));
      status.code = kFailed, status.value1 = static_cast<uint32_t>(kept.error);
    }
  }
  writeDriverStatus(status, ctx.fileCalls);
  return kept.error;
}

}  // namespace kavo::print
