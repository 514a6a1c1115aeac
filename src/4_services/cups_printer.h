// The system's printers through CUPS: the default printer, its state, and
// sending it a PDF. Which server is asked follows CUPS's own settings
// (CUPS_SERVER, client.conf).
#pragma once

#include <optional>
#include <string>

namespace kavo::print {

struct CupsPrinter {
  std::string name;
  int state = 3;          // IPP printer-state: 3 idle, 4 printing, 5 stopped
  bool accepting = true;  // printer-is-accepting-jobs
  std::string reasons;    // printer-state-reasons, comma-separated
};

// The default printer; nothing when there is no server or no default.
std::optional<CupsPrinter> defaultCupsPrinter();

// The printer's trouble as the print command reports it: 0 ready, 1 out of
// paper, 2 offline (stopped), 3 another error, 4 off or busy (not accepting).
int troubleOf(const CupsPrinter& p);

struct CupsJob {
  int id = 0;  // 0: not printed
  std::string error;
};

// Prints `pdf` on `printer`, unscaled, on paper of the given size.
CupsJob printPdf(const std::string& printer, const std::string& title, const std::string& pdf, double widthIn,
                 double heightIn);

}  // namespace kavo::print
