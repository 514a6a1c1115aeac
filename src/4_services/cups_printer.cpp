// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/cups_printer.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace kavo::print {

namespace {

// Looks up the option among the destination's attributes. A missing option becomes the empty
// string, so callers test for empty rather than for null.
std::string optionOf(const cups_dest_t* d, const char* name) {
  const char* v = cupsGetOption(name, d->num_options, d->options);
  return v ? v : "";
}

// Splits the comma-separated reasons and matches `r` either exactly or with one IPP severity
// suffix. For example, "media-empty-warning" matches "media-empty". An empty reasons string gives
// one empty item and no match.
bool hasReason(const std::string& reasons, const std::string& r) {
  std::istringstream in(reasons);
  std::string item;
  while (std::getline(in, item, ','))
    if (item == r || item == r + "-error" || item == r + "-warning" || item == r + "-report") return true;
  return false;
}

// True when any reason ends in "-error" with at least one character before the suffix, so a bare
// "-error" item does not count.
bool anyError(const std::string& reasons) {
  std::istringstream in(reasons);
  std::string item;
  while (std::getline(in, item, ','))
    if (item.size() > 6 && item.compare(item.size() - 6, 6, "-error") == 0) return true;
  return false;
}

// PWG media names: letter, or a custom size for wide-carriage paper.
std::string mediaName(double widthIn, double heightIn) {
  // The paper is named in portrait order, whichever order the sizes come in. Only exactly 8.5 by
  // 11 gets the letter name. Any other size becomes a custom name, e.g. 14 by 11 gives
  // "custom_11x14in_11x14in".
  const double w = std::min(widthIn, heightIn), h = std::max(widthIn, heightIn);
  if (w == 8.5 && h == 11) return "na_letter_8.5x11in";
  std::ostringstream s;
  s << "custom_" << w << "x" << h << "in_" << w << "x" << h << "in";
  return s.str();
}

// Copies the fields out of the destination so the result outlives the cupsFreeDests that callers
// make right after. A state that does not parse gives 0 from atoi, and a missing state keeps the
// default 3. Accepting is true unless the option says exactly "false".
CupsPrinter printerOf(const cups_dest_t* d) {
  CupsPrinter p;
  p.name = d->name;
  const std::string state = optionOf(d, "printer-state");
  if (!state.empty()) p.state = std::atoi(state.c_str());
  p.accepting = optionOf(d, "printer-is-accepting-jobs") != "false";
  p.reasons = optionOf(d, "printer-state-reasons");
  return p;
}

// The printer the user named as the default, as CUPS reads it: LPDEST, then
// PRINTER (where "lp" means none); empty when neither names one.
std::string defaultNamedByEnvironment() {
  // LPDEST wins over PRINTER, and an empty variable counts as unset.
  if (const char* d = std::getenv("LPDEST"); d && *d) return d;
  if (const char* p = std::getenv("PRINTER"); p && *p && std::string(p) != "lp") return p;
  return {};
}

}  // namespace

std::optional<CupsPrinter> defaultCupsPrinter() {
  // A null name asks CUPS for its default destination; `p` holds copies, so the destination can be
  // freed before returning.
  cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!d) return std::nullopt;
  const CupsPrinter p = printerOf(d);
  cupsFreeDests(1, d);
  return p;
}

PrinterLookup findDefaultPrinter() {
  PrinterLookup found;
  // When a default exists it is the whole answer, and `why` keeps its default, which means
  // something only without a printer.
  if (cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)) {
    found.printer = printerOf(d);
    cupsFreeDests(1, d);
    return found;
  }
  // Why not: the list of printers fails when no server answers.
  cups_dest_t* all = nullptr;
  // The list is fetched only to learn why there is no default. cupsLastError is read straight
  // after it, because it reports the latest call.
  const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &all);
  const bool noService = n == 0 && cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  cupsFreeDests(n, all);
  found.missingName = defaultNamedByEnvironment();
  // The order of the cases matters: no server outranks a variable naming a missing printer, which
  // outranks a server with no printers. For example, PRINTER=lp with three printers gives
  // kNoDefault, because "lp" counts as unset.
  found.why = noService                    ? NoPrinter::kNoService
              : !found.missingName.empty() ? NoPrinter::kDefaultMissing
              : n == 0                     ? NoPrinter::kNoneSetUp
                                           : NoPrinter::kNoDefault;
  if (found.why != NoPrinter::kDefaultMissing) found.missingName.clear();
  return found;
}

int troubleOf(const CupsPrinter& p) {
  constexpr int kStopped = 5;
  // Paper trouble is checked first, then stopped or offline, then not accepting, then any other
  // error; so a stopped printer that also reports media-empty gives 1.
  if (hasReason(p.reasons, "media-empty") || hasReason(p.reasons, "media-needed")) return 1;
  if (p.state == kStopped || hasReason(p.reasons, "offline") || hasReason(p.reasons, "paused")) return 2;
  if (!p.accepting) return 4;
  if (anyError(p.reasons)) return 3;
  return 0;
}

PaperMargins printerMargins(const std::string& printer, double widthIn, double heightIn) {
  PaperMargins m;
  cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
  if (!d) return m;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d)) {
    cups_size_t size{};
    // Tries the media matching the page size first, then the printer's default media; when both
    // fail, `m` keeps its defaults.
    if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, d, info, mediaName(widthIn, heightIn).c_str(),
                               CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
        cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
      // For example, a left margin of 635 becomes 0.25 inch.
      constexpr double kPerInch = 2540;  // the sizes are in hundredths of a millimetre
      m = {size.left / kPerInch, size.top / kPerInch, size.right / kPerInch, size.bottom / kPerInch};
    }
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, d);
  return m;
}

CupsJob printPdf(const std::string& printer, const std::string& title, const std::string& pdf, double widthIn,
                 double heightIn) {
  cups_option_t* options = nullptr;
  int n = 0;
  // The media option asks for the same paper the page was laid out on.
  n = cupsAddOption("print-scaling", "none", n, &options);
  n = cupsAddOption("media", mediaName(widthIn, heightIn).c_str(), n, &options);
  CupsJob job;
  job.id = cupsCreateJob(CUPS_HTTP_DEFAULT, printer.c_str(), title.c_str(), n, options);
  cupsFreeOptions(n, options);
  if (job.id == 0) {
    job.error = cupsLastErrorString();
    return job;
  }
  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, printer.c_str(), job.id, title.c_str(), CUPS_FORMAT_PDF,
                                1) == HTTP_STATUS_CONTINUE &&
              cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
  // The document is finished even when sending failed. The job counts as sent only if all three
  // steps succeeded.
  sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.c_str()) == IPP_STATUS_OK && sent;
  if (!sent) {
    job.error = cupsLastErrorString();
    // A partly sent job is cancelled and its id set to 0, so callers see it as not printed, with
    // the error text kept.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job.id, 0);
    job.id = 0;
  }
  return job;
}

}  // namespace kavo::print
