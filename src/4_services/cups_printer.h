// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's printers through CUPS: the default printer, or why there is
// none, its state, the edges of its paper it cannot print on, and sending it
// a PDF. Which server is asked follows CUPS's own settings (CUPS_SERVER,
// client.conf), and which printer is the default too: the PRINTER or
// LPDEST variable, else the user's lpoptions -d, else the server's default.
#pragma once

#include <optional>
#include <string>

#include "4_services/page_placement.h"

namespace kavo::print {

struct CupsPrinter {
  std::string name;
  int state = 3;          // IPP printer-state: 3 idle, 4 printing, 5 stopped
  bool accepting = true;  // printer-is-accepting-jobs
  std::string reasons;    // printer-state-reasons, comma-separated
};

// The default printer; nothing when there is no server or no default.
std::optional<CupsPrinter> defaultCupsPrinter();

// Why there is no default printer to print on.
enum class NoPrinter {
  kNoService,       // no print server answers
  kNoneSetUp,       // the server has no printer
  kNoDefault,       // it has printers, and none is the default
  kDefaultMissing,  // PRINTER or LPDEST names a printer the server lacks
};

struct PrinterLookup {
  std::optional<CupsPrinter> printer;
  NoPrinter why = NoPrinter::kNoService;  // when there is no printer
  std::string missingName;                // kDefaultMissing: the name given
};
PrinterLookup findDefaultPrinter();

// The printer's trouble as the print command reports it: 0 ready, 1 out of
// paper, 2 offline (stopped), 3 another error, 4 off or busy (not accepting).
int troubleOf(const CupsPrinter& p);

// The edges of `printer`'s paper of the given size (portrait: widthIn the
// shorter side) that it cannot print on, as the printer tells them for that
// paper, else for its default paper; none when it tells nothing.
PaperMargins printerMargins(const std::string& printer, double widthIn, double heightIn);

struct CupsJob {
  int id = 0;  // 0: not printed
  std::string error;
};

// Prints `pdf` on `printer`, unscaled, on paper of the given size.
CupsJob printPdf(const std::string& printer, const std::string& title, const std::string& pdf, double widthIn,
                 double heightIn);

}  // namespace kavo::print
