#include "5_commands/print_job.h"

#include <cmath>
#include <cstring>
#include <memory>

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
#include "5_commands/printer_menus.h"

namespace kavo::print {

namespace {

// The configuration entry the drivers get: where their progress lines go.
constexpr uint8_t kProgressColumn = 18, kProgressRow = 10;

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
  gfx::outTextXY(g, x, m, trouble);
  gfx::outTextXY(g, x, m + t, " Fix it & press Enter.");
  gfx::outTextXY(g, x, m + 2 * t, "Esc to Quit");
  gfx::outTextXY(g, x, m + 4 * t, "If you think this error message is mistaken, then");
  gfx::outTextXY(g, x, m + 6 * t, "hold down the SHIFT key when using Alt P, to");
  gfx::outTextXY(g, x, m + 8 * t, "disable printer checking");
}

void printJob(Context& ctx) {
  console::Console& c = ctx.pf.display.console;
  ui::openWindow(
      ctx, 1, 1, 79, 24, ctx.config.helpFore, 7,
      ctx.print.scaleMode ? " Printing to Scale... Please stand by " : " Printing... Please stand by ");
  console::gotoXY(c, 15, 22);
  console::write(c, "Please wait while KAVO draws to your printer.");
  ui::openWindow(ctx, 3, 3, 77, 21, ctx.config.helpFore, 0, "");
  writeDriverConfig(kProgressColumn, kProgressRow, ctx.fileCalls);

  std::unique_ptr<PrinterPage> page;
  if (openPrinterDevice(ctx, ctx.print.graphDriver, ctx.print.graphMode, page) != kOpened) {
    removeDriverConfig();
    showDriverLoadFailure(ctx);
    ui::closeAllWindows(ctx);
    return;
  }
  drawPage(ctx, ui::fromReal48(ctx.config.scaleCorrectionX), ui::fromReal48(ctx.config.scaleCorrectionY));
  const int notKept = closePrinterDevice(ctx, *page);
  removeDriverConfig();

  uint32_t v1, v2;
  uint16_t v3;
  const int status = readDriverStatus(v1, v2, v3);
  if (notKept) {
    pageNotKeptWindow(ctx, notKept);
    return;
  }
  if (status >= 0) {
    // The driver has said where the page went; let it be read.
    console::gotoXY(c, 2, 16);
    console::write(c, " Press a key to continue.");
    ui::waitAnyKey(ctx);
  }
  ui::closeAllWindows(ctx);
}

void drawPage(Context& ctx, double correctionX, double correctionY, const plan::Ink& ink) {
  plan::Units& u = ctx.units;
  const double pageScaleX = u.printScaleX, pageScaleY = u.printScaleY;
  u.printMode = true;
  drawPlanFooter(ctx);
  u.printScaleX *= correctionX;
  u.printScaleY *= correctionY;
  plan::printReplay(ctx.canvas(), ctx.plan, ink);
  if (ctx.print.scaleMode) drawScaleLabel(ctx);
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
