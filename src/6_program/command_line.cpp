// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "6_program/command_line.h"

#include <getopt.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <vector>

#include "1_platform/documents_folder.h"
#include "4_services/plan_file.h"

namespace kavo::exporting {

namespace {

// The exit code for a wrong command line and for a plan that is refused, as the help text lists
// it.
constexpr int kWrongUse = 2;

// The cast to unsigned char keeps bytes above 127 valid for tolower, which is undefined for
// negative values other than EOF.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A Command with every field at its default except the kind.
Command only(Command::Kind kind) {
  Command c;
  c.kind = kind;
  return c;
}

Command wrong(std::string error) {
  Command c = only(Command::kWrong);
  c.error = std::move(error);
  return c;
}

// The extension is matched in any case: out.PDF is a PDF and plan.tar.svg an SVG, while a name
// with no extension or another one gives nullopt.
std::optional<Format> formatOf(std::string_view path) {
  const std::string ext = lower(std::filesystem::path(path).extension().string());
  if (ext == ".png") return Format::kPng;
  if (ext == ".pdf") return Format::kPdf;
  if (ext == ".svg") return Format::kSvg;
  if (ext == ".dxf") return Format::kDxf;
  return std::nullopt;
}

// Only text that is wholly a decimal number within low to high inclusive passes. "300" passes;
// "300dpi", "", "+300" and numbers too large for an int do not.
std::optional<int> numberIn(std::string_view text, int low, int high) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return std::nullopt;
  return v;
}

// Built from the same bounds that numberIn checks, so the message and the check agree.
std::string dpiWanted() {
  return "--dpi wants a whole number from " + std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi);
}

std::string thumbnailWanted() {
  return "--thumbnail wants a size in pixels from " + std::to_string(kMinThumbnail_px) + " to " +
         std::to_string(kMaxThumbnail_px);
}

// The options, each with the value getopt_long gives for it.
enum OptionValue {
  // Long-only options start at 256, past every character value, so their returns never clash with
  // h or with the 1, '?' and ':' that getopt_long also returns.
  kHelpOption = 'h',
  kVersionOption = 256,
  kDocumentsOption,
  kScaleOption,
  kLandscapeOption,
  kDpiOption,
  kThumbnailOption
};
constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {"documents", no_argument, nullptr, kDocumentsOption},
    {"scale", no_argument, nullptr, kScaleOption},
    {"landscape", no_argument, nullptr, kLandscapeOption},
    {"dpi", required_argument, nullptr, kDpiOption},
    {"thumbnail", required_argument, nullptr, kThumbnailOption},
    {nullptr, 0, nullptr, 0},
};
// '-': the files come back in their place among the options, as value 1,
// whatever POSIXLY_CORRECT says; ':': a missing value is told apart from an
// unknown option.
constexpr char kShortOptions[] = "-:h";
// What getopt_long returns for a word that is no option, because the short options start with '-'.
constexpr int kFile = 1;

// The option as the user would type it: --help for h, the long name for a listed value, otherwise
// a dash and the character.
std::string nameOf(int value) {
  if (value == kHelpOption) return "--help";
  for (const option& o : kOptions)
    if (o.name && o.val == value) return std::string("--") + o.name;
  return std::string("-") + static_cast<char>(value);
}

// What is wrong with the option `given` that getopt_long did not take.
std::string refusal(std::string_view given, int value) {
  // getopt_long leaves the offending option in optopt: the value of a listed option whose value is
  // missing or unwanted, the character of an unknown short option, or 0 for a long option it could
  // not match. So --dpi with nothing after it gets the dpi message, --scale=1 is told it takes no
  // value, and -x gets "no option -x".
  if (value != 0) {
    if (value == kDpiOption) return dpiWanted();
    if (value == kThumbnailOption) return thumbnailWanted();
    if (value == kHelpOption || value >= kVersionOption) return nameOf(value) + " takes no value";
    return "no option -" + std::string(1, static_cast<char>(value));
  }
  // A long option that no name starts with, or that several do.
  if (!given.starts_with("--")) return "no option " + std::string(given);
  // The part between "--" and any '=' is compared with the start of every name; with no '=' find
  // returns npos and substr takes the rest. For --d=5 the start is d, which begins both documents
  // and dpi, so the names listed are "--documents, --dpi".
  const std::string_view start = given.substr(2, given.find('=') - 2);
  std::string names;
  int count = 0;
  for (const option& o : kOptions)
    if (o.name && std::string_view(o.name).starts_with(start))
      names += (count++ ? ", --" : "--") + std::string(o.name);
  // Fewer than two matching names leave the plain refusal.
  if (count > 1) return std::string(given) + " is short for more than one option: " + names;
  return "no option " + std::string(given);
}

// Checks the words after export: exactly the plan and the file to write. dpi and thumbnail_px
// count as given when they test true.
Command parseExport(Command c, std::span<const std::string> files) {
  c.kind = Command::kExport;
  // "export a.pln" ends in ", not only a.pln"; export with no words gets the first part alone.
  if (files.size() < 2)
    return wrong("export wants a plan file and a file to write" +
                 (files.empty() ? std::string() : ", not only " + files[0]));
  if (files.size() > 2)
    return wrong("export wants a plan file and a file to write, not a third: " + files[2]);
  c.request.planPath = files[0];
  c.request.outPath = files[1];
  if (c.request.thumbnail_px) {
    // The page's options have no page to act on. The file to write is a
    // PNG whatever its name: file managers name theirs as they like.
    if (c.request.toScale || c.request.landscape || c.request.dpi)
      return wrong("--thumbnail draws the plan alone, without --scale, --landscape or --dpi");
    c.request.format = Format::kPng;
    return c;
  }
  // Without --thumbnail the output name chooses the format, and page options are refused only for
  // .dxf.
  const std::optional<Format> format = formatOf(files[1]);
  if (!format) return wrong(files[1] + ": the name must end in .png, .pdf, .svg or .dxf");
  c.request.format = *format;
  if (*format == Format::kDxf && (c.request.toScale || c.request.landscape || c.request.dpi))
    return wrong("--scale, --landscape and --dpi are for pages; a .dxf is in the plan's true units");
  return c;
}

// Opens the plan's directory, where the program keeps its files, and names
// the plan in it; otherwise says why the plan cannot be opened there.
std::string enterPlanDirectory(Command& c) {
  // The name and the plan file are checked before chdir, so a refused plan leaves the current
  // directory as it was. For plans/house.pln the program moves into plans and the plan becomes
  // HOUSE.PLN; a bare name changes no directory. An empty string means success.
  const std::filesystem::path path(c.plan);
  const std::string name = path.filename().string();
  if (!isPlanFileName(name)) return "a plan's name has up to eight characters and ends in .PLN";
  if (std::string refusal = files::planFileRefusal(c.plan); !refusal.empty()) return refusal;
  if (path.has_parent_path() && ::chdir(path.parent_path().c_str()) != 0)
    return path.parent_path().string() + ": " + std::strerror(errno);
  c.plan = upper(name);
  return {};
}

}  // namespace

Command parseCommandLine(std::span<const std::string_view> args) {
  // getopt_long may reorder the arguments it is given: a copy of them.
  std::vector<std::string> words{"kavo"};
  words.insert(words.end(), args.begin(), args.end());
  // argv points into the strings of words, so those strings must stay unchanged while getopt_long
  // runs. "kavo" fills argv[0], which getopt_long skips, and the null entry ends the array as argv
  // requires.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  Command c;
  bool help = false, version = false;
  std::string exportOption;  // the first option that only export has
  std::vector<std::string> files;
  opterr = 0;  // the messages are ours
  optind = 0;  // 0: a fresh start, its state for clusters of short options included
  for (int value; (value = getopt_long(argc, argv.data(), kShortOptions, kOptions, nullptr)) != -1;) {
    switch (value) {
      // With '-' leading the short options, each non-option word arrives here in its place. So
      // "kavo export --scale a.pln a.pdf" and "kavo --scale export a.pln a.pdf" both collect
      // export, a.pln and a.pdf.
      case kFile: files.push_back(optarg); break;
      case kHelpOption: help = true; break;
      case kVersionOption: version = true; break;
      case kDocumentsOption: c.inDocuments = true; break;
      case kScaleOption: c.request.toScale = true; break;
      case kLandscapeOption: c.request.landscape = true; break;
      case kDpiOption: {
        const std::optional<int> dpi = numberIn(optarg, kMinDpi, kMaxDpi);
        // An empty value, as from --dpi=, is named as nothing in the message.
        if (!dpi) return wrong(dpiWanted() + ", not " + (*optarg ? optarg : "nothing"));
        c.request.dpi = *dpi;
        break;
      }
      case kThumbnailOption: {
        const std::optional<int> size = numberIn(optarg, kMinThumbnail_px, kMaxThumbnail_px);
        if (!size) return wrong(thumbnailWanted() + ", not " + (*optarg ? optarg : "nothing"));
        c.request.thumbnail_px = *size;
        break;
      }
      // '?' and ':' both land here; refusal gets the word just before optind and the option
      // getopt_long left in optopt.
      default: return wrong(refusal(argv[optind - 1], optopt));  // '?' or ':'
    }
    // The first export-only option is kept so that, when the command turns out not to be export,
    // the message can name it.
    const bool onlyExport = value == kScaleOption || value == kLandscapeOption || value == kDpiOption ||
                            value == kThumbnailOption;
    if (onlyExport && exportOption.empty()) exportOption = nameOf(value);
  }
  // Once getopt_long stops, optind points at the words it did not treat, which with '-' leading
  // are only those after "--". They are added as files, so export may follow "--" too.
  files.insert(files.end(), words.begin() + optind, words.end());  // those after "--"
  // --help outranks --version, and both outrank everything else that parsed without error.
  if (help) return only(Command::kHelp);
  if (version) return only(Command::kVersion);

  // Export counts only as the first file word; every word after it goes to parseExport.
  if (!files.empty() && files[0] == "export") {
    if (c.inDocuments) return wrong("--documents is for starting the window, not for export");
    return parseExport(std::move(c), std::span<const std::string>(files).subspan(1));
  }
  if (!exportOption.empty()) return wrong(exportOption + " is for export only");
  // Only one plan may be opened: "kavo a.pln b.pln" is refused naming b.pln. With no file word the
  // plan stays empty and the window starts with its title and menu.
  if (files.size() > 1) return wrong("Kavo opens one plan at a time, not also " + files[1]);
  if (!files.empty()) c.plan = files[0];
  return c;
}

bool isPlanFileName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot > 8) return false;
  return lower(name.substr(dot)) == ".pln";
}

// The ranges in the text come from the same constants the parser checks.
std::string helpText() {
  return "Usage: kavo [--documents] [PLAN.PLN]\n"
         "       kavo export [--scale] [--landscape] [--dpi N] PLAN.PLN OUT\n"
         "       kavo export --thumbnail SIZE PLAN OUT.png\n"
         "       kavo --help | --version\n"
         "\n"
         "Kavo draws floor plans from the keyboard. Started with a plan, it opens\n"
         "that plan's directory and the plan on the drawing screen; without one it\n"
         "shows the title and the opening menu, and keeps its files in the current\n"
         "directory.\n"
         "  --documents  without a plan, work in the folder Kavo of the documents\n"
         "               directory instead, made when missing (the desktop's menu\n"
         "               starts Kavo so)\n"
         "\n"
         "export draws the plan's printed page without a window, with its footer,\n"
         "into OUT, whose name chooses the format:\n"
         "  OUT.png      the page's dots, as the printer gets them\n"
         "  OUT.pdf      the page in vectors, at its true size\n"
         "  OUT.svg      the same as SVG\n"
         "  OUT.dxf      the plan alone as a CAD drawing, in inches or millimetres\n"
         "  --scale      to scale (1/8\" per foot, or 1:100), with the scale label\n"
         "  --landscape  on letter paper turned sideways\n"
         "  --dpi N      dots per inch (" +
         std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi) +
         "), drawn as such a printer draws;\n"
         "               without it, one dot a screen pixel, drawn as the screen shows it\n"
         "  --thumbnail SIZE\n"
         "               instead of the page, the plan's drawing alone as a PNG of\n"
         "               SIZE pixels (" +
         std::to_string(kMinThumbnail_px) + " to " + std::to_string(kMaxThumbnail_px) +
         ") on its longer side, as file\n"
         "               managers show plans\n"
         "\n"
         "An option may be shortened to any start that is no other's (--land);\n"
         "\"--\" ends the options.\n"
         "\n"
         "Exit codes: 0 done, 1 a file could not be written, 2 a wrong command line,\n"
         "a plan that is no plan file or cannot be read whole, or a file to write\n"
         "that is the plan itself. See kavo(1).\n"
         "\n"
         "Report problems to: " KAVO_CONTACT "\n";
}

std::string versionText() {
  return "kavo " KAVO_VERSION
         "\n"
         "Copyright (C) 2026 The Kavo developers.\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n"
         "\n"
         "Its fonts: The Ultimate Oldschool PC Font Pack by VileR, CC BY-SA 4.0;\n"
         "the Hershey fonts by Dr. A. V. Hershey. Their terms are in the copyright\n"
         "file installed with Kavo (share/doc/kavo/copyright).\n";
}

namespace {

// Writes `text` to `out` to the end; a failed write (a full disk, a closed
// pipe) is said on `err` and is exit code 1.
int writeOut(const std::string& text, std::FILE* out, std::FILE* err) {
  // errno is cleared first so that a value left by an earlier call is not reported; when the
  // failure sets none, EIO's message is printed.
  errno = 0;
  // fflush and ferror catch errors that buffering would otherwise hide until the stream is closed.
  if (std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0 && !std::ferror(out)) return 0;
  std::fprintf(err, "kavo: write error: %s\n", std::strerror(errno ? errno : EIO));
  return 1;
}

// Makes the Kavo folder of the documents the current directory; where that
// cannot be, says why and goes on in the home directory, or where it is.
void enterDocumentsFolder(std::FILE* err) {
  std::string why;
  // documentsFolder may report a problem through why and still return a folder, so the message and
  // the chdir are handled apart. With an empty folder the current directory stays.
  const std::filesystem::path folder = platform::documentsFolder(why);
  if (!why.empty()) std::fprintf(err, "kavo: %s\n", why.c_str());
  if (!folder.empty() && ::chdir(folder.c_str()) != 0)
    std::fprintf(err, "kavo: %s: %s\n", folder.c_str(), std::strerror(errno));
}

}  // namespace

// Returns nullopt when the window should start, otherwise the exit code to end with.
std::optional<int> runCommandLine(Command& c, std::FILE* out, std::FILE* err) {
  switch (c.kind) {
    case Command::kStart:
      if (!c.plan.empty()) {
        // On success the program is in the plan's directory and c.plan is the bare upper-case
        // name.
        const std::string why = enterPlanDirectory(c);
        if (why.empty()) return std::nullopt;
        // Without --documents a refused plan ends the run with code 2. With it, the name and the
        // reason are kept in c.refused, the plan is dropped, and the start goes on in the
        // documents folder.
        if (!c.inDocuments) {
          std::fprintf(err, "kavo: %s: %s\n", c.plan.c_str(), why.c_str());
          return kWrongUse;
        }
        c.refused = {std::filesystem::path(c.plan).filename().string(), why};
        c.plan.clear();
      }
      if (c.inDocuments) enterDocumentsFolder(err);
      return std::nullopt;
    case Command::kHelp: return writeOut(helpText(), out, err);
    case Command::kVersion: return writeOut(versionText(), out, err);
    case Command::kWrong:
      std::fprintf(err, "kavo: %s\nTry 'kavo --help'.\n", c.error.c_str());
      return kWrongUse;
    case Command::kExport: {
      std::string error;
      const int code = exportPlan(c.request, error);
      // Any code other than kExported comes with a message from exportPlan, which is printed
      // before the code is returned.
      if (code != kExported) std::fprintf(err, "kavo: %s\n", error.c_str());
      return code;
    }
  }
  // Reached only by a kind that none of the cases above handles.
  return kWrongUse;
}

}  // namespace kavo::exporting
