#include "files/plan_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace kavo::files {

std::vector<plan::PlanElement> planRecords(const plan::PlanState& plan, uint8_t measureSystem) {
  const int end = std::clamp(plan.nextSlot, 1, plan::kLastSlot);
  std::vector<plan::PlanElement> records(plan.elementTable.begin(), plan.elementTable.begin() + end + 1);
  plan::PlanElement& header = records.front();
  header.x1 = measureSystem == 1 ? 1 : 0;  // bytes 1-2
  records.back().kind = plan::kind::kEndMarker;
  return records;
}

namespace {

bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int writeRecords(const std::string& path, const std::vector<plan::PlanElement>& records, Create mode) {
  const std::string target = mode == Create::kReplace ? path + ".$$$" : path;
  const int flags = O_WRONLY | O_CREAT | (mode == Create::kNewOnly ? O_EXCL : O_TRUNC);
  const int fd = ::open(target.c_str(), flags, 0644);
  if (fd < 0) return errno;
  const bool ok =
      writeAll(fd, records.data(), records.size() * sizeof(plan::PlanElement)) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok || !closed) {
    const int failure = ok ? errno : savedErrno;
    ::unlink(target.c_str());
    return failure ? failure : EIO;
  }
  if (mode == Create::kReplace && std::rename(target.c_str(), path.c_str()) != 0) {
    const int failure = errno;
    ::unlink(target.c_str());
    return failure;
  }
  return 0;
}

}  // namespace kavo::files
