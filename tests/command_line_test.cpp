// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each form of it asks for, and a plan named on it
// opened at start-up without the title and the opening menu.
#include "6_program/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

#include "4_services/plan_file.h"
#include "session.h"

namespace kavo {
namespace {

namespace fs = std::filesystem;
using exporting::Command;
using exporting::Format;

// Every form of the command line, read as getopt_long reads it: options
// before and after the files, shortened long options, "--" ending the
// options; and a wrong one said as what is wrong with it.
TEST(CommandLine, EachFormAsksForItsCommand) {
  struct Case {
    std::vector<std::string_view> args;
    Command::Kind kind;
    std::string_view detail;  // the plan, the file written, or the whole error
  };
  const Case cases[] = {
      {{}, Command::kStart, ""},
      {{"house.pln"}, Command::kStart, "house.pln"},
      {{"--documents"}, Command::kStart, ""},
      {{"--doc", "house.pln"}, Command::kStart, "house.pln"},
      {{"--", "-a.pln"}, Command::kStart, "-a.pln"},
      {{"-"}, Command::kStart, "-"},
      {{"--help"}, Command::kHelp, ""},
      {{"-h"}, Command::kHelp, ""},
      {{"--he"}, Command::kHelp, ""},
      {{"house.pln", "--help"}, Command::kHelp, ""},
      {{"--version"}, Command::kVersion, ""},
      {{"--v"}, Command::kVersion, ""},
      {{"export", "H.PLN", "h.png"}, Command::kExport, "h.png"},
      {{"export", "--scale", "H.PLN", "--landscape", "h.PDF", "--dpi", "150"}, Command::kExport, "h.PDF"},
      {{"export", "H.PLN", "h.svg", "--dpi=600"}, Command::kExport, "h.svg"},
      {{"export", "H.PLN", "h.DXF"}, Command::kExport, "h.DXF"},
      {{"export", "--scale", "H.PLN", "h.dxf"},
       Command::kWrong,
       "--scale, --landscape and --dpi are for pages; a .dxf is in the plan's true units"},
      {{"export", "H.PLN", "h.dxf", "--dpi", "150"},
       Command::kWrong,
       "--scale, --landscape and --dpi are for pages; a .dxf is in the plan's true units"},
      {{"export", "--sc", "--land", "--dp=20", "H.PLN", "h.png"}, Command::kExport, "h.png"},
      {{"export", "H.PLN", "--", "-h.png"}, Command::kExport, "-h.png"},
      {{"export"}, Command::kWrong, "export wants a plan file and a file to write"},
      {{"export", "H.PLN"}, Command::kWrong, "export wants a plan file and a file to write, not only H.PLN"},
      {{"export", "H.PLN", "h.png", "x.png"},
       Command::kWrong,
       "export wants a plan file and a file to write, not a third: x.png"},
      {{"export", "H.PLN", "h.jpg"}, Command::kWrong, "h.jpg: the name must end in .png, .pdf, .svg or .dxf"},
      {{"export", "H.PLN", "h.png", "--dpi"}, Command::kWrong, "--dpi wants a whole number from 20 to 600"},
      {{"export", "H.PLN", "h.png", "--dpi", "19"},
       Command::kWrong,
       "--dpi wants a whole number from 20 to 600, not 19"},
      {{"export", "H.PLN", "h.png", "--dpi", "601"},
       Command::kWrong,
       "--dpi wants a whole number from 20 to 600, not 601"},
      {{"export", "H.PLN", "h.png", "--dpi=150x"},
       Command::kWrong,
       "--dpi wants a whole number from 20 to 600, not 150x"},
      {{"export", "H.PLN", "h.png", "--dpi="},
       Command::kWrong,
       "--dpi wants a whole number from 20 to 600, not nothing"},
      {{"export", "--thumbnail", "256", "/tmp/a plan.pln", "/tmp/thumb-XXXX"},
       Command::kExport,
       "/tmp/thumb-XXXX"},
      {{"export", "--thu=16", "H.PLN", "h.png"}, Command::kExport, "h.png"},
      {{"export", "H.PLN", "h.png", "--thumbnail", "15"},
       Command::kWrong,
       "--thumbnail wants a size in pixels from 16 to 1024, not 15"},
      {{"export", "H.PLN", "h.png", "--thumbnail", "1025"},
       Command::kWrong,
       "--thumbnail wants a size in pixels from 16 to 1024, not 1025"},
      {{"export", "H.PLN", "h.png", "--thumbnail"},
       Command::kWrong,
       "--thumbnail wants a size in pixels from 16 to 1024"},
      {{"export", "--thumbnail", "128", "--dpi", "100", "H.PLN", "h.png"},
       Command::kWrong,
       "--thumbnail draws the plan alone, without --scale, --landscape or --dpi"},
      {{"export", "--thumbnail", "128", "--scale", "H.PLN", "h.png"},
       Command::kWrong,
       "--thumbnail draws the plan alone, without --scale, --landscape or --dpi"},
      {{"--thumbnail", "128", "house.pln"}, Command::kWrong, "--thumbnail is for export only"},
      {{"export", "H.PLN", "h.png", "--colour"}, Command::kWrong, "no option --colour"},
      {{"export", "H.PLN", "h.png", "--scale=yes"}, Command::kWrong, "--scale takes no value"},
      {{"export", "--documents", "H.PLN", "h.png"},
       Command::kWrong,
       "--documents is for starting the window, not for export"},
      {{"--print"}, Command::kWrong, "no option --print"},
      {{"-x"}, Command::kWrong, "no option -x"},
      {{"-hx"}, Command::kWrong, "no option -x"},
      {{"--d"}, Command::kWrong, "--d is short for more than one option: --documents, --dpi"},
      {{"--help=all"}, Command::kWrong, "--help takes no value"},
      {{"--dpi", "150", "house.pln"}, Command::kWrong, "--dpi is for export only"},
      {{"house.pln", "--landscape"}, Command::kWrong, "--landscape is for export only"},
      {{"a.pln", "b.pln"}, Command::kWrong, "Kavo opens one plan at a time, not also b.pln"},
  };
  // The same whatever POSIXLY_CORRECT says, which would otherwise end the
  // options at the first file.
  for (const char* posixly : {static_cast<const char*>(nullptr), "1"}) {
    test::ScopedEnv posix("POSIXLY_CORRECT", posixly);
    for (const Case& c : cases) {
      std::string line;
      for (std::string_view a : c.args) line += std::string(a) + " ";
      SCOPED_TRACE(line + (posixly ? "(POSIXLY_CORRECT)" : ""));
      const Command command = exporting::parseCommandLine(c.args);
      EXPECT_EQ(command.kind, c.kind) << command.error;
      switch (c.kind) {
        case Command::kStart: EXPECT_EQ(command.plan, c.detail); break;
        case Command::kExport: EXPECT_EQ(command.request.outPath, c.detail); break;
        case Command::kWrong: EXPECT_EQ(command.error, c.detail); break;
        default: break;
      }
    }
  }
  const std::vector<std::string_view> all = {"export", "--scale", "H.PLN", "--landscape",
                                             "h.PDF",  "--dpi",   "150"};
  const Command c = exporting::parseCommandLine(all);
  EXPECT_EQ(c.request.planPath, "H.PLN");
  EXPECT_EQ(c.request.format, Format::kPdf);
  EXPECT_TRUE(c.request.toScale);
  EXPECT_TRUE(c.request.landscape);
  EXPECT_EQ(c.request.dpi, 150);
  const std::vector<std::string_view> shortened = {"export", "--sc", "--land", "--dp=20", "H.PLN", "h.png"};
  const Command s = exporting::parseCommandLine(shortened);
  EXPECT_TRUE(s.request.toScale);
  EXPECT_TRUE(s.request.landscape);
  EXPECT_EQ(s.request.dpi, 20);
  // A thumbnail is a PNG whatever the name the file manager gives it.
  const std::vector<std::string_view> thumbnail = {"export", "--thumbnail", "128", "H.PLN", "/tmp/t.tmp"};
  const Command t = exporting::parseCommandLine(thumbnail);
  EXPECT_EQ(t.request.thumbnail_px, 128);
  EXPECT_EQ(t.request.format, Format::kPng);
  EXPECT_EQ(s.request.thumbnail_px, 0);
  EXPECT_TRUE(exporting::parseCommandLine(std::vector<std::string_view>{"--documents"}).inDocuments);
  EXPECT_FALSE(exporting::parseCommandLine(std::vector<std::string_view>{"house.pln"}).inDocuments);
}

TEST(CommandLine, PlansAreNamedAsTheFileScreenNamesThem) {
  for (std::string_view name : {"HOUSE.PLN", "house.pln", "A.Pln", "12345678.PLN"})
    EXPECT_TRUE(exporting::isPlanFileName(name)) << name;
  for (std::string_view name : {"123456789.PLN", ".PLN", "HOUSE", "HOUSE.PNG", "HOUSE.PLN.BAK", "A.B.PLN"})
    EXPECT_FALSE(exporting::isPlanFileName(name)) << name;
}

// A saved plan of two lines, in the measurement system `metric`.
void savePlan(const std::string& name, bool metric) {
  plan::PlanState p;
  plan::initElementStore(p, 1);
  plan::appendElement(p, plan::makeElement(plan::kind::kLine, 100, 100, 300, 100, 0));
  plan::appendElement(p, plan::makeElement(plan::kind::kLine, 300, 100, 300, 200, 1));
  ASSERT_EQ(files::writeRecords(name, files::planRecords(p, metric ? 1 : 0), files::Create::kNewOnly), 0);
}

TEST(CommandLine, APlanNamedOnItOpensAtOnce) {
  test::InTempDir dir;
  savePlan("HOUSE.PLN", false);
  test::Session s("", "");  // no keys: the title would wait for Esc
  s.result = runProgram(s.ctx, "HOUSE.PLN");
  EXPECT_TRUE(s.result.scriptEnded);
  EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kGraphics);
  EXPECT_EQ(s.elements(), 2);
  EXPECT_EQ(s.ctx.files.planName, "HOUSE");
  EXPECT_NE(s.pixel(200, 100), 0);  // replayed on the drawing screen
  EXPECT_NE(s.pixel(300, 150), 0);
}

TEST(CommandLine, APlanOfTheOtherSystemAsksFirst) {
  test::InTempDir dir;
  savePlan("METRIC.PLN", true);
  test::Session s("", "Esc");  // keep the opening menu rather than the plan
  s.result = runProgram(s.ctx, "METRIC.PLN");
  EXPECT_EQ(s.platform.display.mode, platform::DisplayMode::kText);
  std::string shown;
  for (int y = 1; y <= console::kRows; ++y)
    for (int x = 1; x <= console::kColumns; ++x)
      shown += static_cast<char>(console::cellAt(s.platform.display.console, x, y).ch);
  EXPECT_NE(shown.find("Do you want to:"), std::string::npos);
}

// Runs the command line `args`; returns the exit code (-1: the program
// starts) and what it wrote to standard error.
std::pair<int, std::string> run(Command command) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const std::optional<int> code = exporting::runCommandLine(command, out, err);
  std::string said(4096, '\0');
  std::rewind(err);
  said.resize(std::fread(said.data(), 1, said.size(), err));
  std::fclose(out);
  std::fclose(err);
  return {code.value_or(-1), said};
}

TEST(CommandLine, APlanThatCannotBeOpenedEndsBeforeTheWindow) {
  test::InTempDir dir;
  fs::create_directory("plans");
  savePlan("plans/HOUSE.PLN", false);
  std::ofstream("plans/SHORT.PLN") << "short";
  fs::create_directory("plans/DIR.PLN");
  ASSERT_EQ(::mkfifo("plans/FIFO.PLN", 0600), 0);
  fs::create_symlink("/dev/zero", "plans/ZERO.PLN");
  struct Case {
    const char* plan;
    int exitCode;         // -1: the program starts
    const char* message;  // a part of the one line on standard error
  };
  const Case cases[] = {
      {"plans/NOPE.PLN", 2, "No such file"},
      {"plans/LONGNAMED.PLN", 2, "up to eight characters"},
      {"plans/SHORT.PLN", 2, "shorter than one record"},
      {"plans/DIR.PLN", 2, "a directory"},
      {"plans/FIFO.PLN", 2, "a FIFO"},  // never waited for
      {"plans/ZERO.PLN", 2, "a device"},
      {"plans/HOUSE.PLN", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    Command command;
    command.plan = c.plan;
    const auto [code, said] = run(command);
    EXPECT_EQ(code, c.exitCode);
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), code == -1 ? 0 : 1) << said;
  }
  EXPECT_EQ(fs::current_path(), dir.path / "plans");  // the plan's directory, where it is saved again
}

TEST(CommandLine, AnExportOfWhatIsNoPlanEndsAtOnce) {
  test::InTempDir dir;
  fs::create_directory("X.PLN");
  ASSERT_EQ(::mkfifo("F.PLN", 0600), 0);
  savePlan("HOUSE.PLN", false);
  fs::create_symlink("HOUSE.PLN", "link.png");
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  const Case cases[] = {
      {{"export", "/dev/zero", "x.png"}, "/dev/zero: not a plan file: a device"},
      {{"export", "X.PLN", "x.png"}, "X.PLN: not a plan file: a directory"},
      {{"export", "F.PLN", "x.png"}, "F.PLN: not a plan file: a FIFO"},
      {{"export", "HOUSE.PLN", "link.png"}, "link.png: the same file as the plan HOUSE.PLN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto [code, said] = run(exporting::parseCommandLine(c.args));
    EXPECT_EQ(code, 2);
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(fs::exists("x.png"));
  }
  EXPECT_TRUE(fs::is_symlink("link.png"));
}

// Started from the desktop's menu, which starts programs in the home
// directory, Kavo works in the Kavo folder of the documents (--documents in
// the desktop entry); a plan opened from the menu opens in its own
// directory; started from a terminal, Kavo stays where it is.
TEST(CommandLine, AStartFromTheMenuWorksInTheDocuments) {
  test::InTempDir dir;
  const fs::path home = dir.path / "home";
  fs::create_directories(home / "Documents");
  fs::create_directory("plans");
  savePlan("plans/HOUSE.PLN", false);
  test::ScopedEnv homeEnv("HOME", home.c_str());
  test::ScopedEnv configEnv("XDG_CONFIG_HOME", nullptr);
  struct Case {
    std::vector<std::string_view> args;
    fs::path where;
  };
  const Case cases[] = {
      {{"--documents"}, home / "Documents/Kavo"},
      {{"--documents", "plans/HOUSE.PLN"}, dir.path / "plans"},
      {{}, dir.path},
      {{"plans/HOUSE.PLN"}, dir.path / "plans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    fs::current_path(dir.path);
    const auto [code, said] = run(exporting::parseCommandLine(c.args));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(said, "");
    EXPECT_EQ(fs::current_path(), c.where);
  }
}

// A plan the desktop hands over that cannot be opened (a name longer than
// a plan's, a file that is no plan) is no reason to start nothing: there is
// no terminal to read why. The window starts in the documents' folder and
// says why before the opening menu; from a terminal the line on standard
// error stays.
TEST(CommandLine, APlanTheDesktopCannotOpenIsToldInTheWindow) {
  test::InTempDir dir;
  const fs::path home = dir.path / "home";
  fs::create_directories(home / "Documents");
  std::ofstream("My house plan.pln") << "not a plan, and a long name";
  test::ScopedEnv homeEnv("HOME", home.c_str());
  test::ScopedEnv configEnv("XDG_CONFIG_HOME", nullptr);

  Command fromTerminal = exporting::parseCommandLine(std::vector<std::string_view>{"My house plan.pln"});
  EXPECT_EQ(run(fromTerminal).first, 2);

  const fs::path plan = dir.path / "My house plan.pln";
  Command fromDesktop =
      exporting::parseCommandLine(std::vector<std::string_view>{"--documents", plan.c_str()});
  std::FILE* nowhere = std::tmpfile();
  EXPECT_EQ(exporting::runCommandLine(fromDesktop, nowhere, nowhere), std::nullopt);
  EXPECT_EQ(std::ftell(nowhere), 0);  // nothing said on a terminal no one reads
  std::fclose(nowhere);
  EXPECT_EQ(fs::current_path(), home / "Documents/Kavo");
  EXPECT_EQ(fromDesktop.plan, "");
  EXPECT_EQ(fromDesktop.refused.name, "My house plan.pln");

  test::Session s("", "Esc");  // past the title to the window
  s.result = runProgram(s.ctx, fromDesktop.plan, fromDesktop.refused);
  std::string shown;
  for (int y = 1; y <= console::kRows; ++y)
    for (int x = 1; x <= console::kColumns; ++x)
      shown += static_cast<char>(console::cellAt(s.platform.display.console, x, y).ch);
  EXPECT_NE(shown.find("The Plan was NOT loaded"), std::string::npos) << shown;
  EXPECT_NE(shown.find("My house plan.pln could not be loaded"), std::string::npos);
  EXPECT_NE(shown.find("up to eight characters"), std::string::npos);
  EXPECT_EQ(s.count(900, 250), 1);  // the high tone of a plan not loaded
}

// The help and the version as GNU programs give them: lines that fit a
// terminal of 80 columns, where to report problems, and Kavo's copyright and
// licence with the fonts' authors.
TEST(CommandLine, HelpAndVersionFitATerminalAndSayWhoAndUnderWhatLicence) {
  const std::string help = exporting::helpText();
  const std::string version = exporting::versionText();
  for (const std::string* text : {&help, &version}) {
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 79u) << line;
      EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char ch) {
        return ch >= ' ' && ch < 127;
      })) << line;
    }
  }
  EXPECT_NE(help.find("\nReport problems to: "), std::string::npos) << help;
  EXPECT_NE(help.find("  --documents  "), std::string::npos) << help;
  EXPECT_TRUE(std::regex_search(version, std::regex("^kavo [0-9]+\\.[0-9]+\n"))) << version;
  for (const char* line :
       {"\nCopyright (C) 2026 The Kavo developers.\n",
        "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n",
        "\nThis is free software: you are free to change and redistribute it.\n",
        "\nThere is NO WARRANTY, to the extent permitted by law.\n", "VileR, CC BY-SA 4.0",
        "the Hershey fonts"})
    EXPECT_NE(version.find(line), std::string::npos) << line;
}

// The help and the version written where they cannot all go, a full disk
// here, end as any file that cannot be written: exit code 1, and one line
// saying why.
TEST(CommandLine, AFailedWriteOfTheHelpIsAFailure) {
  for (Command::Kind kind : {Command::kHelp, Command::kVersion}) {
    SCOPED_TRACE(kind);
    for (bool full : {true, false}) {
      std::FILE* out = full ? std::fopen("/dev/full", "w") : std::tmpfile();
      ASSERT_NE(out, nullptr);
      std::FILE* err = std::tmpfile();
      Command command;
      command.kind = kind;
      EXPECT_EQ(exporting::runCommandLine(command, out, err), full ? 1 : 0);
      std::string said(256, '\0');
      std::rewind(err);
      said.resize(std::fread(said.data(), 1, said.size(), err));
      EXPECT_EQ(said, full ? "kavo: write error: No space left on device\n" : "");
      std::fclose(out);
      std::fclose(err);
    }
  }
}

}  // namespace
}  // namespace kavo
