// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How every file is written (1_platform/safe_write.h): a process killed at any
// moment leaves each file whole (the old or the new) or not there at all;
// a replacement keeps the file's links, mode and owner; names of the
// longest length work; what a killed write left is removed at start-up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "4_services/page_files.h"
#include "4_services/plan_file.h"
#include "4_services/recovery.h"
#include "session.h"

namespace kavo {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
  return names;
}

mode_t modeOf(const fs::path& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The system's calls on a file system without unnamed temporary files.
int openWithoutUnnamedFiles(const char* path, int flags, mode_t mode) {
  if ((flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::open(path, flags, mode);
}
files::FileCalls withoutUnnamedFiles() {
  files::FileCalls calls = files::systemFileCalls();
  calls.open = openWithoutUnnamedFiles;
  return calls;
}
struct FileSystem {
  const char* what;
  files::FileCalls calls;
};
const FileSystem kFileSystems[] = {{"with unnamed files", files::systemFileCalls()},
                                   {"without unnamed files", withoutUnnamedFiles()}};

// A plan of `elements` lines as a save writes it.
std::vector<plan::PlanElement> planOf(int elements, int16_t x) {
  plan::PlanState plan;
  plan::clearPlan(plan, 1);
  for (int i = 0; i < elements; ++i) {
    plan::PlanElement e{};
    e.x1 = x, e.y1 = static_cast<int16_t>(i % 400), e.x2 = static_cast<int16_t>(x + 10), e.y2 = e.y1;
    plan::appendElement(plan, e);
  }
  return files::planRecords(plan, 0);
}

std::string bytesOf(const std::vector<plan::PlanElement>& records) {
  return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof records[0]);
}

// Runs `work` in a child process, over and over, and kills it with SIGKILL
// after a random short while, `times` times; `check` looks at the directory
// after each kill, once the start-up clean-up has run.
void killWhileWriting(int times, const std::function<void()>& work, const std::function<void(int)>& check) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  for (int i = 0; i < times; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      for (;;) work();
    }
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
    files::removeStaleTemporaries();
    check(i);
    if (::testing::Test::HasFailure()) return;
  }
}

class SafeWrite : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

// A plan saved over and over, the saves alternating between two plans.
TEST_F(SafeWrite, AKilledSaveLeavesTheOldPlanOrTheNew) {
  const std::string big = bytesOf(planOf(1000, 10)), small = bytesOf(planOf(3, 20));
  for (const auto& [what, calls] : kFileSystems) {
    SCOPED_TRACE(what);
    ASSERT_EQ(files::writeWhole("HOUSE.PLN", small.data(), small.size(), files::Create::kReplace), 0);
    ::chmod("HOUSE.PLN", 0640);
    bool second = false;
    killWhileWriting(
        100,
        [&] {
          const std::string& bytes = (second = !second) ? big : small;
          files::writeWhole("HOUSE.PLN", bytes.data(), bytes.size(), files::Create::kReplace, calls);
        },
        [&](int i) {
          ASSERT_EQ(filesIn("."), std::set<std::string>{"HOUSE.PLN"}) << "kill " << i;
          const std::string now = fileBytes("HOUSE.PLN");
          ASSERT_TRUE(now == big || now == small) << "kill " << i << ": " << now.size() << " bytes";
          ASSERT_EQ(modeOf("HOUSE.PLN"), 0640u) << "kill " << i;
        });
  }
}

// Recovery plans and printed pages, written under new names over and over.
TEST_F(SafeWrite, AKilledNewFileIsWholeOrNotThere) {
  // Were the current directory to refuse the plan, it would go here, not into the user's.
  ::setenv("XDG_DATA_HOME", (dir.path / "data").c_str(), 1);
  ::setenv("TMPDIR", (dir.path / "data").c_str(), 1);
  test::Session s("");
  plan::clearPlan(s.ctx.plan, 1);
  for (const plan::PlanElement& e : planOf(1000, 30)) plan::appendElement(s.ctx.plan, e);
  const std::string plan = bytesOf(files::planRecords(s.ctx.plan, s.ctx.config.measureSystem));
  const std::string pdf(300000, 'p'), stream(200000, 's');
  for (const auto& [what, calls] : kFileSystems) {
    SCOPED_TRACE(what);
    s.ctx.fileCalls = calls;
    bool page = false;
    killWhileWriting(
        60,
        [&] {
          if ((page = !page)) {
            print::keepPage("KAVO", pdf, stream, calls);
          } else {
            std::string path, error;
            files::writeRecoveryPlan(s.ctx, path, error);
          }
        },
        [&](int i) {
          for (const std::string& name : filesIn(".")) {
            const std::string ext = fs::path(name).extension();
            const std::string where = name + ", kill " + std::to_string(i);
            if (ext == ".PLN") {
              ASSERT_EQ(fileBytes(name), plan) << where;
              ASSERT_EQ(modeOf(name), 0600u) << where;
            } else if (ext == ".PDF") {
              ASSERT_EQ(fileBytes(name), pdf) << where;
              ASSERT_TRUE(fs::exists(fs::path(name).replace_extension(".PRN"))) << where;
            } else if (ext == ".PRN") {
              ASSERT_EQ(fileBytes(name), stream) << where;
            } else {
              FAIL() << "left behind: " << where;
            }
          }
          for (const auto& e : fs::directory_iterator(".")) fs::remove(e.path());
        });
  }
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("TMPDIR");
}

// The moment between a printed page's two names, made to happen: the
// process ends there, or the second name fails.
int dieAtThePdf(int fd1, const char* a, int fd2, const char* b, int f) {
  if (std::string_view(b).ends_with(".PDF")) ::_exit(0);
  return ::linkat(fd1, a, fd2, b, f);
}
int failAtThePdf(int fd1, const char* a, int fd2, const char* b, int f) {
  if (!std::string_view(b).ends_with(".PDF")) return ::linkat(fd1, a, fd2, b, f);
  errno = EIO;
  return -1;
}

TEST_F(SafeWrite, BetweenAPagesTwoNames) {
  const std::string pdf = "%PDF the page", stream = "the stream";
  for (const auto& [what, system] : kFileSystems) {
    SCOPED_TRACE(what);
    files::FileCalls calls = system;
    calls.linkat = dieAtThePdf;
    const pid_t child = ::fork();
    if (child == 0) {
      print::keepPage("KAVO", pdf, stream, calls);
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    files::removeStaleTemporaries();
    // Killed there: the stream without its PDF, never the other way round.
    EXPECT_EQ(filesIn("."), std::set<std::string>{"KAVO.PRN"});
    EXPECT_EQ(fileBytes("KAVO.PRN"), stream);
    fs::remove("KAVO.PRN");
    // The PDF's name failing: the stream's name is taken back.
    calls.linkat = failAtThePdf;
    EXPECT_EQ(print::keepPage("KAVO", pdf, stream, calls).error, EIO);
    EXPECT_EQ(filesIn("."), std::set<std::string>{});
  }
}

// Replacing a file through symbolic links, over a file with another name,
// under the longest name: what is replaced, and what stays.
TEST_F(SafeWrite, AReplacementKeepsLinksModeAndOwner) {
  const std::string old = "old bytes", fresh = "the new bytes";
  fs::create_directory("real");
  const std::string longName(250, 'L');
  struct Case {
    const char* what;
    std::string written, replaced;  // the path written, the file that must hold the new bytes
    std::function<void()> before;
    std::function<void()> after;
  };
  const Case cases[] = {
      {"a link to a file in another directory", "link.PLN", "real/PLAN.PLN",
       [&] {
         std::ofstream("real/PLAN.PLN") << old;
         fs::create_symlink("real/PLAN.PLN", "link.PLN");
       },
       [&] {
         EXPECT_TRUE(fs::is_symlink("link.PLN"));
         EXPECT_EQ(filesIn("real"), std::set<std::string>{"PLAN.PLN"});
       }},
      {"a link to a link, relative to its directory", "chain.PLN", "real/PLAN.PLN",
       [&] {
         std::ofstream("real/PLAN.PLN") << old;
         fs::create_symlink("PLAN.PLN", "real/inner.PLN");
         fs::create_symlink("real/inner.PLN", "chain.PLN");
       },
       [&] {
         EXPECT_TRUE(fs::is_symlink("chain.PLN"));
         EXPECT_TRUE(fs::is_symlink("real/inner.PLN"));
       }},
      {"a link to a file not there yet", "dangling.PLN", "real/NEW.PLN",
       [&] { fs::create_symlink("real/NEW.PLN", "dangling.PLN"); },
       [&] { EXPECT_TRUE(fs::is_symlink("dangling.PLN")); }},
      {"a file with a second name, split from it", "PLAN.PLN", "PLAN.PLN",
       [&] {
         std::ofstream("PLAN.PLN") << old;
         fs::create_hard_link("PLAN.PLN", "OTHER.PLN");
       },
       [&] { EXPECT_EQ(fileBytes("OTHER.PLN"), old); }},
      {"a file of 250 bytes' name", longName, longName, [&] { std::ofstream(longName) << old; }, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    const bool existed = fs::exists(c.replaced);
    if (existed) {
      ::chmod(c.replaced.c_str(), 0600);
      if (::geteuid() == 0) {
        ASSERT_EQ(::chown(c.replaced.c_str(), 4321, 4322), 0);
      }
    }
    ASSERT_EQ(files::writeWhole(c.written, fresh.data(), fresh.size(), files::Create::kReplace), 0);
    EXPECT_EQ(fileBytes(c.replaced), fresh);
    if (existed) {
      EXPECT_EQ(modeOf(c.replaced), 0600u);
      struct stat st;
      ASSERT_EQ(::stat(c.replaced.c_str(), &st), 0);
      if (::geteuid() == 0) {  // the owner can be given away by root only
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
      }
    }
    c.after();
    for (const auto& e : fs::recursive_directory_iterator("."))
      EXPECT_NE(e.path().filename().string().substr(0, 6), ".kavo-") << e.path();
    for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    fs::create_directory("real");
  }
}

// New files get the usual mode, recovery plans one for the user only; a
// name of 255 bytes works new and replaced, one of 256 fails.
TEST_F(SafeWrite, NewFilesModesAndNameLengths) {
  const mode_t mask = ::umask(022);
  const std::string bytes = "bytes";
  for (const auto& [what, calls] : kFileSystems) {
    SCOPED_TRACE(what);
    for (const auto& [create, mode] : std::map<files::Create, mode_t>{{files::Create::kNewOnly, 0644},
                                                                      {files::Create::kNewPrivate, 0600},
                                                                      {files::Create::kReplace, 0644}}) {
      for (const std::string& name : {std::string("F"), std::string(255, 'N')}) {
        ASSERT_EQ(files::writeWhole(name, bytes.data(), bytes.size(), create, calls), 0) << name.size();
        EXPECT_EQ(modeOf(name), mode) << name.size();
        const int again = files::writeWhole(name, bytes.data(), bytes.size(), create, calls);
        EXPECT_EQ(again, create == files::Create::kReplace ? 0 : EEXIST) << name.size();
        EXPECT_EQ(filesIn("."), std::set<std::string>{name});
        fs::remove(name);
      }
      EXPECT_EQ(files::writeWhole(std::string(256, 'N'), bytes.data(), bytes.size(), create, calls),
                ENAMETOOLONG);
    }
  }
  ::umask(mask);
}

// A pipe or a device has nothing to replace: the bytes go into it.
TEST_F(SafeWrite, APipeIsWrittenInto) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(files::writeWhole("pipe", "bytes", 5, files::Create::kReplace), 0);
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  EXPECT_STREQ(got, "bytes");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo("pipe"));
  EXPECT_EQ(filesIn("."), std::set<std::string>{"pipe"});
}

TEST_F(SafeWrite, StartUpRemovesOnlyTheTemporariesOfProcessesGone) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = ".kavo-" + std::to_string(gone) + "-3.tmp";
  const std::set<std::string> kept = {".kavo-1-3.tmp",  // init is there
                                      ".kavo-" + std::to_string(::getpid()) + "-0.tmp",
                                      ".kavo-" + std::to_string(gone) + "-x.tmp",
                                      ".kavo-" + std::to_string(gone) + "-3", "HOUSE.PLN"};
  for (const std::string& name : kept) std::ofstream{name};
  std::ofstream{dead};
  test::Session s("");
  s.run();  // the program's start
  EXPECT_EQ(filesIn("."), kept);
}

TEST_F(SafeWrite, AnEmptyPageIsNotKept) {
  for (const auto& [pdf, stream] : {std::pair{"", "stream"}, std::pair{"%PDF", ""}}) {
    EXPECT_EQ(print::keepPage("KAVO", pdf, stream).error, ENODATA);
    EXPECT_EQ(filesIn("."), std::set<std::string>{});
  }
}

}  // namespace
}  // namespace kavo
