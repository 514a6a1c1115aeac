// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/print_job.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "2_plan/text_fit.h"
#include "3_screen/context.h"
#include "3_screen/keys.h"
#include "3_screen/menu.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"
#include "4_services/cups_printer.h"
#include "4_services/driver_files.h"
#include "4_services/printer_device.h"
#include "4_services/printer_settings.h"
#include "5_commands/page_vectors.h"
#include "5_commands/printer_menus.h"

namespace kavo::print {

namespace {

// The configuration entry the drivers get: where their progress lines go.
constexpr uint8_t kProgressColumn = 18, kProgressRow = 10;
// The job's own line, where the page goes, stands above them.
constexpr int kDestinationRow = kProgressRow - 2;

void setText(gfx::Graphics& g, int font, int size, int horiz, int vert) {
  g.text.font = font;
  g.text.direction = gfx::kHorizDir;
  g.text.size = size;
  g.text.horiz = horiz;
  g.text.vert = vert;
}

// Runs the settings menus; false when one of them was left with Esc.
bool chooseSettings(Context& ctx) {
  if (printScaleMenu(ctx) == ui::kMenuEsc) return false;
  if (confirmPrinter(ctx) == ui::kMenuEsc) return false;
  const int code = ctx.config.printerDriver;
  if ((code == kLaserJet || code == kDeskJet500) && laserModeMenu(ctx) == ui::kMenuEsc) return false;
  return true;
}

// The print job's window as it stands: the frame's title and bottom line,
// and in the inner window where the page goes, then the progress lines.
struct JobWindow {
  std::string title, bottomLine, destination;
  std::vector<std::string> lines;
  int linesX = kProgressColumn, linesY = kProgressRow;
};

void showJobWindow(Context& ctx, const JobWindow& w) {
  console::Console& c = ctx.pf.display.console;
  ui::closeAllWindows(ctx);
  ui::openWindow(ctx, 1, 1, 79, 24, ctx.config.helpFore, 7, w.title);
  console::gotoXY(c, 15, 22);
  console::write(c, w.bottomLine);
  ui::openWindow(ctx, 3, 3, 77, 21, ctx.config.helpFore, 0, "");
  const int room = c.winX2 - c.winX1 + 1 - (kProgressColumn - 1);
  console::gotoXY(c, kProgressColumn, kDestinationRow);
  console::write(c, w.destination.substr(0, static_cast<size_t>(room)));
  for (size_t i = 0; i < w.lines.size(); ++i) {
    console::gotoXY(c, w.linesX, w.linesY + static_cast<int>(i));
    console::write(c, w.lines[i]);
  }
}

// The page went to no printer and could not be kept as files: the driver's
// progress lines say so, but a directory that takes no files keeps no
// status either, so the window is shown whatever the driver left.
void pageNotKeptWindow(Context& ctx, int failure) {
  platform::highTone(ctx.pf);
  platform::highTone(ctx.pf);
  ui::showHelpWindow(ctx, 4, 10, 76, 18, " The Page was NOT kept ",
                     {"", " The printed page could not be kept as files in this directory:",
                      " " + std::string(std::strerror(failure)), "",
                      " No file was left half-written, and the plan is as it was.", "",
                      "                                                  Hit any key"});
}

// Why LPT 1 printed on no printer, and what to do about it.
struct NoPrinterText {
  std::string title, reason;
  std::vector<std::string> remedy;
};

NoPrinterText noPrinterText(const PrinterLookup& lookup, const std::string& refusal) {
  const std::vector<std::string> chooseOne = {"LPT 1 prints on your default printer: choose it with",
                                              "lpoptions -d NAME, or name it in the PRINTER variable."};
  if (lookup.printer)
    return {" The Printer refused the Page ",
            "Printer " + lookup.printer->name + " refused the page",
            {"It said: " + refusal, "Let it take jobs again (cupsaccept " + lookup.printer->name + "),",
             "then print once more."}};
  switch (lookup.why) {
    case NoPrinter::kNoService:
      return {" No Printer ",
              "The print service is not running",
              {"LPT 1 prints through CUPS: start its service, then print", "once more."}};
    case NoPrinter::kNoneSetUp: return {" No Printer ", "No printer is set up", chooseOne};
    case NoPrinter::kNoDefault: return {" No Printer ", "No printer is chosen as the default", chooseOne};
    case NoPrinter::kDefaultMissing:
      return {" No Printer ", "Your default printer, " + lookup.missingName + ", does not exist", chooseOne};
  }
  return {};
}

// LPT 1 printed on no printer and the page was kept as files: says why, in
// a window over the print job's, until a key is pressed.
void keptInsteadWindow(Context& ctx, const PrinterLookup& lookup, const PageOutcome& outcome) {
  const NoPrinterText t = noPrinterText(lookup, outcome.refusal);
  std::vector<std::string> lines = {""};
  const std::string kept = "the page is kept as " + outcome.kept.pdfName;
  constexpr size_t kWidth = 69;  // and a blank before each line
  if (t.reason.size() + 2 + kept.size() <= kWidth) {
    lines.push_back(" " + t.reason + ": " + kept);
  } else {
    lines.push_back(" " + t.reason.substr(0, kWidth) + ":");
    lines.push_back(" " + kept);
  }
  lines.push_back(" and, for the printer, as " + outcome.kept.streamName + ", in this directory.");
  lines.push_back("");
  for (const std::string& r : t.remedy) lines.push_back(" " + r.substr(0, kWidth));
  lines.push_back("");
  lines.push_back("                                                  Hit any key");
  platform::highTone(ctx.pf);
  const int top = 8;
  ui::showHelpWindow(ctx, 4, top, 76, top + static_cast<int>(lines.size()) + 1, t.title, lines);
}

// "0.15 in", or "4 mm" in a Metric plan: what is cut, rounded up.
std::string lengthOf(const Context& ctx, double inches) {
  char s[24];
  if (ctx.metric())
    std::snprintf(s, sizeof s, "%.0f mm", std::ceil(inches * 25.4 - 1e-9));
  else
    std::snprintf(s, sizeof s, "%.2f in", std::ceil(inches * 100 - 1e-9) / 100);
  return s;
}

// "the plan would lose 0.15 in at the right and 0.20 in at the bottom".
std::string cutLine(const Context& ctx, PagePart part, const PartCut& cut) {
  static const char* const kParts[] = {"the footer", "the plan", "the scale label"};
  std::vector<std::string> edges;
  const std::pair<double, const char*> sides[] = {
      {cut.left, "left"}, {cut.top, "top"}, {cut.right, "right"}, {cut.bottom, "bottom"}};
  for (const auto& [length, side] : sides)
    if (length > 0) edges.push_back(lengthOf(ctx, length) + " at the " + side);
  std::string line = std::string(kParts[part]) + " would lose ";
  for (size_t i = 0; i < edges.size(); ++i)
    line += (i == 0 ? "" : i + 1 == edges.size() ? " and " : ", ") + edges[i];
  return line;
}

// The page runs past what the printer can print on its paper: says what
// would be cut, and asks. True to print it all the same.
bool printCutPage(Context& ctx, const std::string& printer, const PagePlacement& placement) {
  std::vector<std::string> lines = {
      "", " Printer " + printer + " cannot print this page whole on its paper:", ""};
  for (int part = 0; part < kPageParts; ++part)
    if (placement.cuts[part].any())
      lines.push_back("   " + cutLine(ctx, static_cast<PagePart>(part), placement.cuts[part]));
  lines.push_back("");
  lines.push_back(" Enter prints it so.   Esc stops, and nothing is printed.");
  console::Console& c = ctx.pf.display.console;
  const int top = 7;
  ui::openWindow(ctx, 4, top, 76, top + static_cast<int>(lines.size()) + 1, ctx.config.helpFore,
                 ctx.config.helpBack, " The Page does not fit ");
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) console::write(c, "\r\n");
    console::write(c, lines[i].substr(0, 70));
  }
  platform::beep(ctx.pf);
  const uint8_t key = ui::readKeyFromSet(ctx, ui::keySet({key::kEnter, key::kEsc}));
  ui::closeWindow(ctx);
  return key == key::kEnter;
}

// Readies the PDF a printer of the system gets: the page's shapes at their
// true size inside what the printer can print on its paper. False when the
// page does not fit and the user stops; a PDF that cannot be made is left
// empty, and its progress line says why.
bool readyPrinterPdf(Context& ctx, PrinterPage& page, const PageVectors& vectors,
                     const std::array<InkBox, kPageParts>& ink, const CupsPrinter& printer,
                     PageDestination& to) {
  const PageSetup& s = page.setup;
  SheetLayout sheet = sheetFor(s.widthIn(), s.heightIn());
  const PaperMargins margins =
      marginsOnPage(printerMargins(printer.name, sheet.paperWidthIn, sheet.paperHeightIn), sheet.turned);
  const PagePlacement placement = placePage(s.widthIn(), s.heightIn(), s.dpiX(), s.dpiY(), margins, ink);
  if (placement.cut() && !printCutPage(ctx, printer.name, placement)) return false;
  sheet.x_in = placement.x_in, sheet.y_in = placement.y_in;
  showProgress(ctx, page, "Making the PDF of the page in lines and curves");
  std::string error;
  to.printer = printer;
  to.pdf = vectors.pdf(sheet, pageTitle(ctx), error);
  to.paperWidthIn = sheet.paperWidthIn, to.paperHeightIn = sheet.paperHeightIn;
  if (to.pdf.empty()) showProgress(ctx, page, "The page could not be made: the PDF: " + error);
  return true;
}

// The driver's status once its device has closed, read, which removes it.
void readStatusFile() {
  uint32_t v1, v2;
  uint16_t v3;
  readDriverStatus(v1, v2, v3);
}

// The job has ended: its window says so and where the page went, then waits
// for a key; or, when LPT 1 printed on no printer, a window over it says why
// and where the page is kept.
void endJob(Context& ctx, JobWindow& window, const PrinterPage& page, const PrinterLookup& lookup,
            const PageOutcome& outcome) {
  using Where = PageOutcome::Where;
  const bool keptInstead = outcome.where == Where::kKept && ctx.config.printerPort <= 1;
  const bool keyHere = outcome.where != Where::kNotKept && !keptInstead;
  window.title = " Printing ended ";
  window.bottomLine.clear();
  window.lines = page.shown;
  if (keyHere) {
    window.lines.push_back("");
    window.lines.push_back("Press a key to continue.");
  }
  showJobWindow(ctx, window);
  if (outcome.where == Where::kNotKept)
    pageNotKeptWindow(ctx, outcome.kept.error);
  else if (keptInstead)
    keptInsteadWindow(ctx, lookup, outcome);
  else
    ui::waitAnyKey(ctx);
}

}  // namespace

void printPlan(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  for (;;) {
    setText(g, gfx::kTriplexFont, 3, gfx::kCentreText, gfx::kTopText);
    const int s = printerStatus(ctx);
    if (s == 0) break;
    showPrinterTrouble(ctx, s);
    const uint8_t key = ui::readKeyFromSet(ctx, ui::keySet({key::kEnter, key::kEsc}));
    plan::clearDrawingArea(g);
    plan::redrawPlan(ctx.canvas(), ctx.plan);
    if (key == key::kEsc) return;
  }
  platform::enterText(ctx.pf);
  if (chooseSettings(ctx)) {
    preparePrinterDriver(ctx);
    addPortToMode(ctx);
    ui::saveSettings(ctx);
    ui::closeAllWindows(ctx);
    printJob(ctx);
  } else {
    ui::closeAllWindows(ctx);
  }
  screen::openDrawingScreen(ctx);
  plan::redrawPlan(ctx.canvas(), ctx.plan);
}

int printerStatus(Context& ctx) {
  if (!ctx.draw.printerCheck || ctx.config.printerPort > 1) return 0;
  const std::optional<CupsPrinter> p = defaultCupsPrinter();
  return p ? troubleOf(*p) : 0;
}

void showPrinterTrouble(Context& ctx, int status) {
  gfx::Graphics& g = ctx.g();
  const int x = gfx::maxX(g) / 2, m = gfx::maxY(g) / 2, t = gfx::textHeight(g, "M");
  const char* trouble = status == 1   ? " Your printer is out of paper."
                        : status == 2 ? " Your printer is offline."
                        : status == 4 ? " Your printer is off or busy."
                                      : "Mysterious printer error.";
  // The trouble and what to do, one under the other, a line's capitals and
  // descenders and a blank row apart so that they never touch; the note
  // below keeps its lines two heights of "M" apart, the first of them two
  // below the last line above.
  const int step = t + gfx::textDescent(g) + 1;
  gfx::outTextXY(g, x, m, trouble);
  gfx::outTextXY(g, x, m + step, " Fix it & press Enter.");
  gfx::outTextXY(g, x, m + 2 * step, "Esc to Quit");
  const int note = m + 2 * step + 2 * t;
  gfx::outTextXY(g, x, note, "If you think this error message is mistaken, then");
  gfx::outTextXY(g, x, note + 2 * t, "hold down the SHIFT key when using Alt P, to");
  gfx::outTextXY(g, x, note + 4 * t, "disable printer checking");
}

void printJob(Context& ctx) {
  JobWindow window;
  window.title =
      ctx.print.scaleMode ? " Printing to Scale... Please stand by " : " Printing... Please stand by ";
  window.bottomLine = "Please wait while KAVO draws to your printer.";
  // LPT 1 is the system's default printer; the other ports keep the page as files.
  const bool lpt1 = ctx.config.printerPort <= 1;
  PrinterLookup lookup;
  if (lpt1) lookup = findDefaultPrinter();
  window.destination = lookup.printer ? "To printer " + lookup.printer->name + " (default)"
                       : lpt1         ? "To no printer: the page is kept as files"
                              : "To " + portName(ctx.config.printerPort) + ": the page is kept as files";
  showJobWindow(ctx, window);
  writeDriverConfig(kProgressColumn, kProgressRow, ctx.fileCalls);

  std::unique_ptr<PrinterPage> page;
  const int opened = openPrinterDevice(ctx, ctx.print.graphDriver, ctx.print.graphMode, page);
  removeDriverConfig();  // the driver has read it
  if (opened != kOpened) {
    showDriverLoadFailure(ctx);
    ui::closeAllWindows(ctx);
    return;
  }
  window.linesX = page->progressX, window.linesY = page->progressY - static_cast<int>(page->shown.size());
  // A printer gets the page's shapes, placed by what each part of it inks.
  std::optional<PageVectors> vectors;
  if (lookup.printer) vectors.emplace(page->surface, page->setup.dpiX(), page->setup.dpiY());
  std::array<InkBox, kPageParts> ink;
  std::vector<uint8_t> before;
  auto drawn = [&](PagePart part) {
    if (!vectors) return;
    ink[part] = newInk(page->surface, before);
    before = page->surface.pixels;
  };
  drawPage(ctx, ui::fromReal48(ctx.config.scaleCorrectionX), ui::fromReal48(ctx.config.scaleCorrectionY),
           plan::Ink::paper(), drawn);

  PageDestination to;
  if (vectors && !readyPrinterPdf(ctx, *page, *vectors, ink, *lookup.printer, to)) {
    vectors.reset();
    abandonPrinterDevice(ctx, *page);
    readStatusFile();
    ui::closeAllWindows(ctx);
    return;
  }
  vectors.reset();
  const PageOutcome outcome = closePrinterDevice(ctx, *page, to);
  readStatusFile();
  endJob(ctx, window, *page, lookup, outcome);
  ui::closeAllWindows(ctx);
}

void drawPage(Context& ctx, double correctionX, double correctionY, const plan::Ink& ink,
              const std::function<void(PagePart)>& drawn) {
  plan::Units& u = ctx.units;
  const double pageScaleX = u.printScaleX, pageScaleY = u.printScaleY;
  u.printMode = true;
  drawPlanFooter(ctx);
  if (drawn) drawn(kFooter);
  u.printScaleX *= correctionX;
  u.printScaleY *= correctionY;
  plan::printReplay(ctx.canvas(), ctx.plan, ink);
  if (drawn) drawn(kPlan);
  if (ctx.print.scaleMode) drawScaleLabel(ctx);
  if (drawn) drawn(kScaleLabel);
  u.printScaleX = pageScaleX, u.printScaleY = pageScaleY;
  u.printMode = false;
}

void drawPlanFooter(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  setText(g, gfx::kSmallFont, 4, gfx::kLeftText, gfx::kBottomText);
  double h = plan::toPageY(ctx.units, gfx::textHeight(g, "M"));
  if (ctx.print.scaleMode) h /= kScaledUsaFactor;
  plan::fitFontToHeight(g, static_cast<int>(std::lround(h * 0.75)));
  gfx::outTextXY(g, 0, plan::toPageY(ctx.units, 475), "Plan by: " + ui::ownerName(ctx.config));
}

std::string scaleLabel(const Context& ctx) {
  return ctx.metric() ? "Scale = 1 :" + scaleNumber(ctx) : "Scale = 1 /" + scaleNumber(ctx) + "\" per foot";
}

void drawScaleLabel(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  setText(g, gfx::kSmallFont, 4, gfx::kCentreText, gfx::kVCentreText);
  plan::fitFontToHeight(g, plan::toPageY(ctx.units, gfx::textHeight(g, "M")));
  gfx::outTextXY(g, plan::toPageX(ctx.units, 320), plan::toPageY(ctx.units, 485), scaleLabel(ctx));
}

void showDriverLoadFailure(Context& ctx) {
  console::Console& c = ctx.pf.display.console;
  platform::beep(ctx.pf);
  DriverName d = kEp9Pin;
  const bool known = driverOfCode(ctx.config.printerDriver, d);
  const std::string name = known && !driverFileName(d).empty() ? driverFileName(d) : "the selected driver";
  console::gotoXY(c, 2, 2);
  console::write(c, "Unable to load Printer Driver.\r\n\r\n " + name + " must be in the Kavo Directory.\r\n" +
                        "Contact KAVO for any missing printer drivers.\r\n\r\n Press a key to continue.");
  ui::waitAnyKey(ctx);
}

}  // namespace kavo::print
