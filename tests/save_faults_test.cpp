// Each system call of a save fails in turn, with each kind of failure: the
// file on the disk stays as it was, the plan or settings in memory too, and
// the user is told.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "session.h"
#include "ui/configuration.h"

namespace kavo {
namespace {

enum class Step { kOpen, kWrite, kFsync, kClose, kRename };

// The step that fails and how; the calls below read them.
Step gFailing;
int gErrno;

int failOr(bool fails, int result) {
  if (!fails) return result;
  errno = gErrno;
  return -1;
}
int open_(const char* p, int f, mode_t m) {
  return gFailing == Step::kOpen ? failOr(true, 0) : ::open(p, f, m);
}
ssize_t write_(int fd, const void* d, size_t n) {
  if (gFailing != Step::kWrite) return ::write(fd, d, n);
  if (n > 10) return ::write(fd, d, 10);  // a short write first, then the failure
  errno = gErrno;
  return -1;
}
int fsync_(int fd) { return gFailing == Step::kFsync ? failOr(true, 0) : ::fsync(fd); }
int close_(int fd) {
  const int r = ::close(fd);
  return gFailing == Step::kClose ? failOr(true, r) : r;
}
int rename_(const char* a, const char* b) {
  return gFailing == Step::kRename ? failOr(true, 0) : std::rename(a, b);
}
constexpr files::FileCalls kFailing{open_, write_, fsync_, close_, rename_};

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string screenText(const test::Session& s) {
  std::string out;
  for (const console::Cell& c : s.platform.display.console.cells) out += static_cast<char>(c.ch);
  return out;
}

bool onlyTheFile(const char* name) {
  for (const auto& e : std::filesystem::directory_iterator("."))
    if (e.path().filename() != name) return false;
  return true;
}

class SaveFaults : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

const Step kSteps[] = {Step::kOpen, Step::kWrite, Step::kFsync, Step::kClose, Step::kRename};
const int kErrors[] = {ENOSPC, EIO, EROFS};

TEST_F(SaveFaults, APlanSave) {
  test::Session first("Enter 6 Enter Alt+S h o u s e Enter");
  first.run();
  const std::string before = fileBytes("HOUSE.PLN");
  for (Step step : kSteps)
    for (int error : kErrors) {
      gFailing = step, gErrno = error;
      // Two more lines, then the save over HOUSE; the script ends on the message.
      test::Session s("Enter 6 Enter Enter 2 Enter Enter 4 Enter Alt+S Enter Y");
      s.ctx.fileCalls = kFailing;
      s.run();
      const std::string where = "step " + std::to_string(int(step)) + ", " + std::strerror(error);
      EXPECT_EQ(fileBytes("HOUSE.PLN"), before) << where;
      EXPECT_TRUE(onlyTheFile("HOUSE.PLN")) << where;
      EXPECT_EQ(s.elements(), 3) << where;
      EXPECT_EQ(s.count(900, 250), 2) << where;
      const std::string shown = screenText(s);
      EXPECT_NE(shown.find("The Plan was NOT saved"), std::string::npos) << where;
      EXPECT_NE(shown.find(std::strerror(error)), std::string::npos) << where;
    }
}

TEST_F(SaveFaults, ASettingsSave) {
  test::Session first("Esc ", "4 1");
  first.run();
  const std::string before = fileBytes(ui::kConfigFileName);
  for (Step step : kSteps)
    for (int error : kErrors) {
      gFailing = step, gErrno = error;
      test::Session s("Esc ", "4 2 1");  // to Metric, then save
      s.ctx.fileCalls = kFailing;
      s.run();
      const std::string where = "step " + std::to_string(int(step)) + ", " + std::strerror(error);
      EXPECT_EQ(fileBytes(ui::kConfigFileName), before) << where;
      EXPECT_TRUE(onlyTheFile(ui::kConfigFileName)) << where;
      EXPECT_TRUE(s.ctx.metric()) << where;  // in force for this run
      EXPECT_NE(screenText(s).find("The Settings were NOT saved"), std::string::npos) << where;
    }
}

}  // namespace
}  // namespace kavo
