// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each system call of a write fails in turn, with each kind of failure, on a
// file system with unnamed temporary files and on one without: the file on
// the disk stays as it was (or, when only the flush of the directory failed,
// is the new file, whole), nothing else is left in the directory, the plan
// or settings in memory stay too, and the user is told.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "3_screen/configuration.h"
#include "4_services/page_files.h"
#include "4_services/plan_file.h"
#include "session.h"

namespace kavo {
namespace {

enum class Step { kOpen, kFchown, kFchmod, kWrite, kFsync, kLinkat, kClose, kRename, kSyncDirectory };
const char* const kStepNames[] = {"open",   "fchown", "fchmod", "write",        "fsync",
                                  "linkat", "close",  "rename", "syncDirectory"};

// The step that fails and how, whether the file system takes unnamed files;
// the calls below read them, and note when they failed.
Step gFailing;
int gErrno;
bool gNoUnnamedFiles;
bool gFailed;

int fail() {
  gFailed = true;
  errno = gErrno;
  return -1;
}
int open_(const char* p, int f, mode_t m) {
  if (gNoUnnamedFiles && (f & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return gFailing == Step::kOpen ? fail() : ::open(p, f, m);
}
int fchown_(int fd, uid_t u, gid_t g) { return gFailing == Step::kFchown ? fail() : ::fchown(fd, u, g); }
int fchmod_(int fd, mode_t m) { return gFailing == Step::kFchmod ? fail() : ::fchmod(fd, m); }
ssize_t write_(int fd, const void* d, size_t n) {
  if (gFailing != Step::kWrite) return ::write(fd, d, n);
  if (n > 10) return ::write(fd, d, 10);  // a short write first, then the failure
  return fail();
}
int fsync_(int fd) { return gFailing == Step::kFsync ? fail() : ::fsync(fd); }
int linkat_(int fd1, const char* a, int fd2, const char* b, int f) {
  return gFailing == Step::kLinkat ? fail() : ::linkat(fd1, a, fd2, b, f);
}
int close_(int fd) {
  const int r = ::close(fd);
  return gFailing == Step::kClose ? fail() : r;
}
int rename_(const char* a, const char* b, unsigned f) {
  return gFailing == Step::kRename ? fail() : files::systemFileCalls().rename(a, b, f);
}
int syncDirectory_(const char* d) {
  return gFailing == Step::kSyncDirectory ? fail() : files::systemFileCalls().syncDirectory(d);
}
constexpr files::FileCalls kFailing{open_,   fchown_, fchmod_, write_,        fsync_,
                                    linkat_, close_,  rename_, syncDirectory_};

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string screenText(const test::Session& s) {
  std::string out;
  for (const console::Cell& c : s.platform.display.console.cells) out += static_cast<char>(c.ch);
  return out;
}

std::vector<std::string> filesHere() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename());
  return names;
}

// Every failure of every step a write makes on either kind of file system.
struct Fault {
  Step step;
  int error;
  bool noUnnamedFiles;
  std::string describe() const {
    return std::string(kStepNames[int(step)]) + " fails with " + std::strerror(error) +
           (noUnnamedFiles ? ", no unnamed files" : "");
  }
};
std::vector<Fault> faults(std::initializer_list<Step> steps) {
  std::vector<Fault> out;
  for (bool noUnnamed : {false, true})
    for (Step step : steps)
      // Without unnamed files a replacement is renamed from its temporary name, never linked.
      if (!(noUnnamed && step == Step::kLinkat))
        for (int error : {ENOSPC, EIO, EROFS}) out.push_back({step, error, noUnnamed});
  return out;
}
const auto kAllSteps = {Step::kOpen,   Step::kFchown, Step::kFchmod, Step::kWrite,        Step::kFsync,
                        Step::kLinkat, Step::kClose,  Step::kRename, Step::kSyncDirectory};

void inject(const Fault& f) {
  gFailing = f.step, gErrno = f.error, gNoUnnamedFiles = f.noUnnamedFiles, gFailed = false;
}

class SaveFaults : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

TEST_F(SaveFaults, APlanSave) {
  test::Session first("Enter 6 Enter Alt+S h o u s e Enter");
  first.run();
  const std::string before = fileBytes("HOUSE.PLN");
  for (const Fault& f : faults(kAllSteps)) {
    inject(f);
    // Two more lines, then the save over HOUSE; the script ends on the message.
    test::Session s("Enter 6 Enter Enter 2 Enter Enter 4 Enter Alt+S Enter Y");
    s.ctx.fileCalls = kFailing;
    s.run();
    const std::string where = f.describe();
    ASSERT_TRUE(gFailed) << where;
    if (f.step == Step::kSyncDirectory) {
      // The new file is in place; only its name may not survive a power loss.
      const auto records = files::planRecords(s.ctx.plan, s.ctx.config.measureSystem);
      EXPECT_EQ(fileBytes("HOUSE.PLN"), std::string(reinterpret_cast<const char*>(records.data()),
                                                    records.size() * sizeof records[0]))
          << where;
      ASSERT_EQ(files::writeWhole("HOUSE.PLN", before.data(), before.size(), files::Create::kReplace), 0);
    } else {
      EXPECT_EQ(fileBytes("HOUSE.PLN"), before) << where;
    }
    EXPECT_EQ(filesHere(), std::vector<std::string>{"HOUSE.PLN"}) << where;
    EXPECT_EQ(s.elements(), 3) << where;
    EXPECT_EQ(s.count(900, 250), 2) << where;
    const std::string shown = screenText(s);
    EXPECT_NE(shown.find("The Plan was NOT saved"), std::string::npos) << where;
    EXPECT_NE(shown.find(std::strerror(f.error)), std::string::npos) << where;
  }
}

TEST_F(SaveFaults, ASettingsSave) {
  test::Session first("Esc ", "4 1");
  first.run();
  const std::string before = fileBytes(ui::kConfigFileName);
  for (const Fault& f : faults(kAllSteps)) {
    inject(f);
    test::Session s("Esc ", "4 2 1");  // to Metric, then save
    s.ctx.fileCalls = kFailing;
    s.run();
    const std::string where = f.describe();
    ASSERT_TRUE(gFailed) << where;
    if (f.step == Step::kSyncDirectory)
      EXPECT_NE(fileBytes(ui::kConfigFileName), before) << where;  // the new settings, in place
    else
      EXPECT_EQ(fileBytes(ui::kConfigFileName), before) << where;
    EXPECT_EQ(fileBytes(ui::kConfigFileName).size(), before.size()) << where;
    EXPECT_EQ(filesHere(), std::vector<std::string>{ui::kConfigFileName}) << where;
    EXPECT_TRUE(s.ctx.metric()) << where;  // in force for this run
    EXPECT_NE(screenText(s).find("The Settings were NOT saved"), std::string::npos) << where;
    ASSERT_EQ(files::writeWhole(ui::kConfigFileName, before.data(), before.size(), files::Create::kReplace),
              0);
  }
}

// New files: a printed page's two files appear together or not at all.
TEST_F(SaveFaults, APrintedPage) {
  for (const Fault& f :
       faults({Step::kOpen, Step::kWrite, Step::kFsync, Step::kLinkat, Step::kClose, Step::kSyncDirectory})) {
    inject(f);
    const print::KeptPage kept = print::keepPage("KAVO", "%PDF-1.4 the page", "the printer stream", kFailing);
    const std::string where = f.describe();
    ASSERT_TRUE(gFailed) << where;
    EXPECT_EQ(kept.error, f.error) << where;
    EXPECT_EQ(filesHere(), std::vector<std::string>{}) << where;
  }
}

}  // namespace
}  // namespace kavo
