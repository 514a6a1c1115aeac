// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// Turns a drawing into a printed page. openPrinterDevice finds an installed driver, checks its
// file, gets the page setup for the mode, and attaches the graphics state to a fresh surface of
// the page's dots, which all drawing then lands on. closePrinterDevice attaches the screen again
// and sends a PDF made beforehand to a system printer; with no printer, or when it refuses,
// finishPage packs the surface, encodes it in the driver's language and makes a PDF, and keepPage
// stores both as files. Each outcome is written to the driver status file, and each step is shown
// by showProgress; an unknown language gives an empty name.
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

}  // namespace

void showProgress(Context& ctx, PrinterPage& page, const std::string& line) {
  console::Console& c = ctx.pf.display.console;
  // room is the columns from progressX to the window's right edge: a window from column 1 to 80
  // with progressX 2 leaves 79, and longer lines are cut, never wrapped.
  const int room = c.winX2 - c.winX1 + 1 - (page.progressX - 1);
  const std::string shown = line.substr(0, room > 0 ? static_cast<size_t>(room) : 0);
  // progressY advances on every call, so the lines stack downward.
  console::gotoXY(c, page.progressX, page.progressY++);
  console::write(c, shown);
  page.shown.push_back(shown);
  platform::keyPressed(ctx.pf);
}

// The title of the PDF and of the print job: a DOS name's characters beyond
// ASCII as they look on the screen.
std::string pageTitle(const Context& ctx) {
  // Without a plan name the title is just "Kavo plan".
  return ctx.files.planName.empty() ? "Kavo plan" : "Kavo plan " + platform::utf8Name(ctx.files.planName);
}

int openPrinterDevice(Context& ctx, int number, int mode, std::unique_ptr<PrinterPage>& page) {
  const DeviceTable& t = ctx.print.devices;
  // Driver numbers start at kFirstDriverNumber; one outside the names table gives kNoSuchDriver.
  const int index = number - DeviceTable::kFirstDriverNumber;
  if (index < 0 || index >= static_cast<int>(t.names.size())) return kNoSuchDriver;
  const std::string& name = t.names[index];
  // A driver whose image was added skips the driver file check.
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
  // A stored progress place replaces the default of column 2, row 2.
  if (const auto place = readProgressPlace()) page->progressX = place->first, page->progressY = place->second;
  // From here every drawing call draws on the page until the device is closed or abandoned.
  gfx::attach(ctx.g(), page->surface);
  showProgress(ctx, *page,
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
  // An empty stream is a failure, but the PDF is still tried; the PDF's error becomes the failure
  // only when the stream did not already fail.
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

PageOutcome closePrinterDevice(Context& ctx, PrinterPage& page, const PageDestination& to) {
  const std::string title = pageTitle(ctx);
  // The screen is attached first, so even the early returns leave drawing on the screen.
  gfx::attach(ctx.g(), ctx.pf.display.screen);
  auto progress = [&](const std::string& line) { showProgress(ctx, page, line); };
  PageOutcome out;
  DriverStatus status;
  // A printer was named but its PDF is empty: the status is kFailed and nothing is kept.
  if (to.printer && to.pdf.empty()) {  // its making has said why
    status.code = kFailed;
    writeDriverStatus(status, ctx.fileCalls);
    out.failure = "its PDF could not be made";
    return out;
  }
  if (to.printer) {
    const std::string& name = to.printer->name;
    progress("Sending the page to printer \"" + name + "\"");
    const CupsJob job = printPdf(name, title, to.pdf, to.paperWidthIn, to.paperHeightIn);
    if (job.id > 0) {
      progress("The page went to printer \"" + name + "\" as job " + std::to_string(job.id) + ".");
      // Code, job number, PDF size in bytes, and one page.
      status = {kPrinted, static_cast<uint32_t>(job.id), static_cast<uint32_t>(to.pdf.size()), 1};
      writeDriverStatus(status, ctx.fileCalls);
      out.where = PageOutcome::Where::kPrinted, out.job = job.id;
      return out;
    }
    progress("The printer refused the page: " + job.error);
    // A refused page falls through to being kept in files, with the reason left in out.refusal.
    out.refusal = job.error.empty() ? "no reason given" : job.error;
  }

  const PrintedPage printed = finishPage(page, title, progress);
  status.value2 = static_cast<uint32_t>(printed.stream.size());
  if (!printed.failure.empty()) {  // nothing is kept, and no empty file
    progress("The page could not be made: " + printed.failure);
    status.code = kFailed;
    writeDriverStatus(status, ctx.fileCalls);
    out.where = PageOutcome::Where::kNotMade, out.failure = printed.failure;
    return out;
  }
  std::string stem = ctx.files.planName.empty() ? "KAVO" : ctx.files.planName;
  // The stem of the kept files is upper-cased, "KAVO" when the plan has no name.
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  out.kept = keepPage(stem, printed.pdf, printed.stream, ctx.fileCalls);
  if (out.kept.error == 0) {
    progress("The page is kept in this directory as " + out.kept.pdfName);
    progress("and, for the printer, as " + out.kept.streamName + ".");
    // value1 carries the number keepPage gave the kept files.
    status.code = kKept, status.value1 = static_cast<uint32_t>(out.kept.number), status.value3 = 1;
    out.where = PageOutcome::Where::kKept;
  } else {
    progress(std::string("The page could not be kept: ") + std::strerror(out.kept.error));
    status.code = kFailed, status.value1 = static_cast<uint32_t>(out.kept.error);
    out.where = PageOutcome::Where::kNotKept;
  }
  writeDriverStatus(status, ctx.fileCalls);
  return out;
}

void abandonPrinterDevice(Context& ctx, PrinterPage&) {
  // Only attaches the screen again and records kDropped; the page itself is left to its owner.
  gfx::attach(ctx.g(), ctx.pf.display.screen);
  writeDriverStatus({kDropped, 0, 0, 0}, ctx.fileCalls);
}

}  // namespace kavo::print
