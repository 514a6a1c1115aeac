#include "6_program/command_line.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <vector>

#include "4_services/plan_file.h"

namespace kavo::exporting {

namespace {

constexpr int kWrongUse = 2;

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

std::optional<Format> formatOf(std::string_view path) {
  const std::string ext = lower(std::filesystem::path(path).extension().string());
  if (ext == ".png") return Format::kPng;
  if (ext == ".pdf") return Format::kPdf;
  if (ext == ".svg") return Format::kSvg;
  return std::nullopt;
}

std::optional<int> dpiOf(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < kMinDpi || v > kMaxDpi)
    return std::nullopt;
  return v;
}

Command parseExport(std::span<const std::string_view> args) {
  Command c = only(Command::kExport);
  std::vector<std::string_view> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--scale") {
      c.request.toScale = true;
    } else if (a == "--landscape") {
      c.request.landscape = true;
    } else if (a == "--dpi" || a.starts_with("--dpi=")) {
      std::string_view value;
      if (a != "--dpi")
        value = a.substr(6);
      else if (i + 1 < args.size())
        value = args[++i];
      const std::optional<int> dpi = dpiOf(value);
      if (!dpi)
        return wrong("--dpi wants a whole number from " + std::to_string(kMinDpi) + " to " +
                     std::to_string(kMaxDpi));
      c.request.dpi = *dpi;
    } else if (a.size() > 1 && a.front() == '-') {
      return wrong("export has no option " + std::string(a));
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return wrong("export wants a plan file and a file to write");
  c.request.planPath = files[0];
  c.request.outPath = files[1];
  const std::optional<Format> format = formatOf(files[1]);
  if (!format) return wrong(std::string(files[1]) + ": the name must end in .png, .pdf or .svg");
  c.request.format = *format;
  return c;
}

// Opens the plan's directory, where the program keeps its files; false
// with a message when the plan cannot be opened there.
bool enterPlanDirectory(Command& c, std::FILE* err) {
  const std::filesystem::path path(c.plan);
  const std::string name = path.filename().string();
  if (!isPlanFileName(name)) {
    std::fprintf(err, "kavo: %s: a plan's name has up to eight characters and ends in .PLN\n",
                 c.plan.c_str());
    return false;
  }
  if (const std::string refusal = files::planFileRefusal(c.plan); !refusal.empty()) {
    std::fprintf(err, "kavo: %s: %s\n", c.plan.c_str(), refusal.c_str());
    return false;
  }
  if (path.has_parent_path() && ::chdir(path.parent_path().c_str()) != 0) {
    std::fprintf(err, "kavo: %s: %s\n", path.parent_path().c_str(), std::strerror(errno));
    return false;
  }
  c.plan = upper(name);
  return true;
}

}  // namespace

Command parseCommandLine(std::span<const std::string_view> args) {
  if (args.empty()) return {};
  const std::string_view first = args[0];
  if (first == "export") return parseExport(args.subspan(1));
  if (args.size() > 1) return wrong("too many arguments");
  if (first == "--help" || first == "-h") return only(Command::kHelp);
  if (first == "--version") return only(Command::kVersion);
  if (first.starts_with("-")) return wrong("no option " + std::string(first));
  Command c;
  c.plan = first;
  return c;
}

bool isPlanFileName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot > 8) return false;
  return lower(name.substr(dot)) == ".pln";
}

std::string helpText() {
  return "Usage: kavo [PLAN.PLN]\n"
         "       kavo export PLAN.PLN OUT.png|OUT.pdf|OUT.svg [--scale] [--landscape] [--dpi N]\n"
         "       kavo --help | --version\n"
         "\n"
         "Kavo draws floor plans from the keyboard. Started with a plan, it opens\n"
         "that plan's directory and the plan on the drawing screen; without one it\n"
         "shows the title and the opening menu.\n"
         "\n"
         "export draws the plan's printed page without a window, with its footer:\n"
         "  OUT.png      the page's dots, as the printer gets them\n"
         "  OUT.pdf      the page in vectors, at its true size\n"
         "  OUT.svg      the same as SVG\n"
         "  --scale      to scale (1/8\" per foot, or 1:100), with the scale label\n"
         "  --landscape  on letter paper turned sideways\n"
         "  --dpi N      dots per inch (" +
         std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi) +
         "), drawn as such a printer draws;\n"
         "               without it, one dot a screen pixel, drawn as the screen shows it\n"
         "\n"
         "Exit codes: 0 done, 1 a file could not be written, 2 a wrong command line,\n"
         "a plan that is no plan file or cannot be read whole, or a file to write\n"
         "that is the plan itself. See kavo(1).\n";
}

std::string versionText() { return std::string("kavo ") + KAVO_VERSION + "\n"; }

std::optional<int> runCommandLine(Command& c, std::FILE* out, std::FILE* err) {
  switch (c.kind) {
    case Command::kStart:
      if (c.plan.empty() || enterPlanDirectory(c, err)) return std::nullopt;
      return kWrongUse;
    case Command::kHelp: std::fputs(helpText().c_str(), out); return 0;
    case Command::kVersion: std::fputs(versionText().c_str(), out); return 0;
    case Command::kWrong:
      std::fprintf(err, "kavo: %s\nTry 'kavo --help'.\n", c.error.c_str());
      return kWrongUse;
    case Command::kExport: {
      std::string error;
      const int code = exportPlan(c.request, error);
      if (code != kExported) std::fprintf(err, "kavo: %s\n", error.c_str());
      return code;
    }
  }
  return kWrongUse;
}

}  // namespace kavo::exporting
