// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/printer_menus.h"

#include <cstdio>

#include "1_platform/key_codes.h"
#include "3_screen/context.h"
#include "3_screen/keys.h"
#include "3_screen/menu.h"
#include "3_screen/windows.h"
#include "4_services/file_selection.h"
#include "4_services/printer_settings.h"

namespace kavo::print {

namespace {

// Used twice: to wrap a driver file name in the missing-driver line, and as the inch mark after a
// USA scale number.
constexpr char kQuote = '"';

// Every menu here: a cleared screen, the help key box, the menu.
int showMenu(Context& ctx, std::string_view title, const std::vector<std::string>& items, int centreRow) {
  console::Console& c = ctx.pf.display.console;
  console::textBackground(c, 0);
  console::clrScr(c);
  ui::helpKeyBox(ctx);
  return ui::runNumberedMenu(ctx, title, items, centreRow);
}

// Returns the upper-cased, chevron-framed text for the current setting and the plain text
// otherwise, so at most one driver line is marked.
std::string marked(bool current, const char* plain, const char* mark) { return current ? mark : plain; }

std::string orientationItem(const Context& ctx) {
  return landscape(ctx) ? "<< LANDSCAPE MODE >>            Portrait Mode   "
                        : "   Landscape Mode            << PORTRAIT MODE >>";
}

// Port codes 1 to 4 stand for LPT 1, LPT 2, COM 1 and COM 2; any other value lists all four with
// none marked.
std::string portItem(int port) {
  switch (port) {
    case 1: return "<< LPT 1 >>     LPT 2       COM 1       COM 2   ";
    case 2: return "   LPT 1     << LPT 2 >>    COM 1       COM 2   ";
    case 3: return "   LPT 1        LPT 2    << COM 1 >>    COM 2   ";
    case 4: return "   LPT 1        LPT 2       COM 1    << COM 2 >>";
    default: return "   LPT 1        LPT 2       COM 1       COM 2   ";
  }
}

// Builds a menu line that replaces a printer's entry, e.g. missing("Deskjet 500 driver", name)
// gives three spaces, the printer text, the name in double quotes, then "is MISSING!".
std::string missing(const char* printer, const std::string& file) {
  return std::string("   ") + printer + " " + kQuote + file + kQuote + " is MISSING!";
}

}  // namespace

// Example: ScaleFactor 2 prints " 16" in USA units (2 x 8 in three places) or " 200" in metric (2
// x 100 in four places); the 8-byte buffer cuts off anything longer than seven characters.
std::string scaleNumber(const Context& ctx) {
  char s[8];
  if (ctx.metric())
    std::snprintf(s, sizeof s, "%4d", ctx.units.scaleFactor * 100);
  else
    std::snprintf(s, sizeof s, "%3d", ctx.units.scaleFactor * 8);
  return s;
}

void showPrinterSummary(Context& ctx) {
  console::Console& c = ctx.pf.display.console;
  // Each line after the first starts with \r\n and a space, so it lines up with the first line,
  // which begins at column 2 of this window.
  ui::openWindow(ctx, 10, 10, 70, 14, 7, 0, "");
  console::gotoXY(c, 2, 2);
  console::write(c, "Default Printer Driver:    " + summaryName(ctx.config.printerDriver));
  console::write(c, "\r\n Default Printer Port  :    " + portName(ctx.config.printerPort));
  console::write(c, std::string("\r\n Print Orientation     :   ") +
                        (landscape(ctx) ? "Landscape Mode" : "Portrait Mode"));
}

int confirmPrinter(Context& ctx) {
  // Each pass redraws both frames and the summary, so after a visit to the data menu the question
  // is asked again with the new settings.
  for (;;) {
    ui::openWindow(ctx, 1, 1, 79, 24, ctx.config.helpFore, 7, "");
    ui::openWindow(ctx, 3, 3, 77, 21, ctx.config.helpFore, 0, "");
    showPrinterSummary(ctx);
    const uint8_t answer = ui::promptKey(ctx, " Use The Current Printer Selection?   <Y> or N",
                                         ui::keySet({key::kEnter, key::kEsc, 'N', 'Y'}), 10, 5);
    if (answer == key::kEsc) return ui::kMenuEsc;
    ui::closeAllWindows(ctx);
    // The key set allows only Enter, Esc, N and Y, so Enter and Y both accept the current printer.
    if (answer != 'N') return 0;
    if (printerDataMenu(ctx) == ui::kMenuEsc) return ui::kMenuEsc;
  }
}

// The items are rebuilt on every pass so the chevrons follow each change. Choices 2 to 8 change
// one setting, close the windows and show the menu again. Only 1, Esc and the more-drivers item
// return.
int printerDataMenu(Context& ctx) {
  ui::Configuration& cfg = ctx.config;
  for (;;) {
    const int code = cfg.printerDriver;
    std::vector<std::string> items = {
        "Accept these settings ",
        marked(code == kLaserJet, "   HP Laser Jet/Desk Jet        & Compatibles ",
               "<< HP LASER JET/DESK JET >>     & Compatibles "),
        marked(code == kDotMatrix9, "   9 pin dot matrix                           ",
               "<< 9 PIN DOT MATRIX >>                        "),
        marked(code == kDotMatrix9Wide, "   9 pin dot matrix             Wide Carriage ",
               "<< 9 PIN DOT MATRIX >>          Wide Carriage "),
        marked(code == kDotMatrix24, "   Epson 24  pin dot matrix                   ",
               "<< EPSON 24  PIN DOT MATRIX >>                "),
        marked(code == kDotMatrix24Wide, "   Epson 24  pin dot matrix     Wide Carriage ",
               "<< EPSON 24  PIN DOT MATRIX >>  Wide Carriage "),
        orientationItem(ctx),
        portItem(cfg.printerPort),
    };
    // The extra item exists only when extra drivers are present, so choice 9 can come back from
    // the menu only then.
    if (extraDriversPresent()) items.push_back("   MORE DRIVERS....   ");
    const int choice = showMenu(ctx, "Printer Data Selection:", items, 12);
    switch (choice) {
      case 1: ui::closeAllWindows(ctx); return choice;
      case 2: cfg.printerDriver = kLaserJet; break;
      case 3: cfg.printerDriver = kDotMatrix9; break;
      case 4: cfg.printerDriver = kDotMatrix9Wide; break;
      case 5: cfg.printerDriver = kDotMatrix24; break;
      case 6: cfg.printerDriver = kDotMatrix24Wide; break;
      // Toggles between 0 and 1. Any nonzero value counts as set and becomes 0.
      case 7: cfg.orientation = cfg.orientation == 0 ? 1 : 0; break;
      // Cycles the port 1, 2, 3, 4, then back to 1. Any value of 4 or more also wraps to 1, and 0
      // steps to 1.
      case 8: cfg.printerPort = static_cast<uint8_t>(cfg.printerPort >= 4 ? 1 : cfg.printerPort + 1); break;
      case 9: {
        const int more = moreDriversMenu(ctx);
        ui::closeAllWindows(ctx);
        return more;
      }
      case ui::kMenuEsc: ui::closeAllWindows(ctx); return choice;
      // Help and unknown choices continue without closing the windows, so the menu is redrawn over
      // them.
      case ui::kMenuHelp:
        ui::showHelpWindow(ctx, 7, 1, 74, 13, " Printer selection Help",
                           {" Almost all of the printers likely to be used with this program",
                            " will be Compatible with one of the printer groups on this list.", "",
                            " To find out which selection will be compatible with",
                            " Your Printer, Check your printer's manual.", "",
                            " Item 7 Toggles between Landscape and Portrait printing", "",
                            " Use Item 8 to select your Printer Port. ( USUALLY LPT 1 )", "", "  Press Esc"});
        continue;
      default: continue;
    }
    ui::closeAllWindows(ctx);
  }
}

// The driver files are checked again on every pass. The two X24 items depend on the same file, so
// they share one missing line.
int moreDriversMenu(Context& ctx) {
  ui::Configuration& cfg = ctx.config;
  for (;;) {
    const int code = cfg.printerDriver;
    const bool deskJet = driverFilePresent(kDj500b), x24 = driverFilePresent(kX24);
    const std::string x24Missing = missing("IBM Proprinter Driver", driverFileName(kX24));
    const std::vector<std::string> items = {
        "   Save Settings and EXIT             ",
        !deskJet ? missing("Deskjet 500 driver", driverFileName(kDj500b))
                 : marked(code == kDeskJet500, "   DeskJet 500B          ", "<< DESKJET 500B  >>      "),
        !x24 ? x24Missing
             : marked(code == kProprinterX24, "   IBM Proprinter X24         ",
                      "<< IBM PROPRINTER X24 >>      "),
        !x24 ? x24Missing
             : marked(code == kProprinterX24Wide, "   IBM Proprinter X24      Wide Carriage   ",
                      "<< IBM PROPRINTER X24 >>   WIDE CARRIAGE   "),
    };
    const int choice = showMenu(ctx, "More driver Selections:", items, 12);
    switch (choice) {
      // Save-and-exit and Esc both close the windows and return their choice. printerDataMenu
      // passes it straight back to its caller.
      case 1:
      case ui::kMenuEsc: ui::closeAllWindows(ctx); return choice;
      case 2: cfg.printerDriver = kDeskJet500; break;
      case 3: cfg.printerDriver = kProprinterX24; break;
      case 4: cfg.printerDriver = kProprinterX24Wide; break;
      case ui::kMenuHelp:
        ui::showHelpWindow(ctx, 4, 2, 76, 8, " More Drivers Help",
                           {" Use the HP Laser driver for all Deskjets, except for the 500 series.", "",
                            " The X24 is an IBM 24 pin dot matrix printer.", "", "  Press Esc"});
        continue;
      default: continue;
    }
    ui::closeAllWindows(ctx);
  }
}

// Item 1 (High quality) stores printQuality 2 and item 2 (Draft) stores 1. Esc or any other choice
// leaves the quality unchanged but is still returned.
int laserModeMenu(Context& ctx) {
  for (;;) {
    const int choice = showMenu(ctx, "Laser Printer Modes:", {" High quality", " Draft Mode  "}, 14);
    if (choice == ui::kMenuHelp) {
      ui::showHelpWindow(
          ctx, 12, 1, 68, 6, " Printer Resolution Help ",
          {" The fastest print mode is 75 Dpi.", "", " High Quality is better than Draft Mode, but slower.",
           "  . ...... only you can decide.           Hit Esc"});
      continue;
    }
    if (choice == 1) ctx.config.printQuality = 2;
    if (choice == 2) ctx.config.printQuality = 1;
    ui::closeAllWindows(ctx);
    return choice;
  }
}

int printScaleMenu(Context& ctx) {
  for (;;) {
    // The number is computed again on each pass, so the text shown matches the current ScaleFactor
    // and units.
    const std::string number = scaleNumber(ctx);
    const std::string scaled = ctx.metric() ? " Printout will be scaled to 1:" + number + " mm"
                                            : " Printout will be scaled to 1/" + number + kQuote + " per Ft.";
    const int choice = showMenu(ctx, "Printing Scale:", {" Full Size ", scaled}, 14);
    if (choice == ui::kMenuHelp) {
      const std::string item2 =
          ctx.metric() ? " Item 2. prints the Plan at a scale of 1:" + number + " mm"
                       : " Item 2. prints the Plan at a scale of 1/" + number + kQuote + " per ft.";
      ui::showHelpWindow(
          ctx, 2, 1, 78, 10, " Printer Scale selection.... Hit Esc ",
          {" Item 1. prints the Plan the same size as the screen",
           "         Larger on wide carriage printers", "", item2, "", " Item 3. NOT usually necessary!",
           "          Only if your scaled printouts are Not accurate, Or, if",
           "          squares don't measure square, will you need this Item."});
      continue;
    }
    // Only choice 2 turns scale printing on. Choice 1, Esc and any other value turn it off.
    ctx.print.scaleMode = choice == 2;
    ui::closeAllWindows(ctx);
    return choice;
  }
}

}  // namespace kavo::print
