/*
 * Implements writeWhole over a FileCalls table, so a test can put in system calls that fail. A
 * replace goes to a temporary name found by openTemporary, is written in full by writeAll,
 * fsynced, closed and renamed over the target. A new-only write goes straight to the target name.
 * The first failing step's errno is the result, and the file written is unlinked.
 */
#include "files/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kavo::files {

namespace {

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

bool writeAll(const FileCalls& calls, int fd, const char* p, size_t size) {
  while (size > 0) {
    const ssize_t n = calls.write(fd, p, size);
    // A write interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that reports zero bytes would loop for ever; it becomes EIO so the caller has an
      // errno to return.
      if (n == 0) errno = EIO;
      return false;
    }
    // A short write moves past the bytes written, and the rest is written on the next turn.
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Opens a name beside `path` that nothing else uses.
int openTemporary(const FileCalls& calls, const std::string& path, std::string& temp) {
  for (int i = 0; i < 100; ++i) {
    // The pid keeps two processes apart, and the counter steps past temporaries of the same pid,
    // e.g. "a.PLN.tmp4321-0" and then "a.PLN.tmp4321-1".
    temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(i);
    const int fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Any error other than EEXIST ends the search, with errno left for the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  // After 100 taken names this returns -1, with errno still EEXIST from the last open.
  return -1;
}

}  // namespace

const FileCalls& systemFileCalls() {
  static constexpr FileCalls kSystem{systemOpen, ::write, ::fsync, ::close, std::rename};
  return kSystem;
}

int writeWhole(const std::string& path, const void* data, size_t size, Create mode, const FileCalls& calls) {
  // A new-only file is written under its own name, created exclusively: there
  // is no old file to keep, and a half-written one is removed.
  std::string written = path;
  const int fd = mode == Create::kNewOnly
                     ? calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)
                     : openTemporary(calls, path, written);
  // An open that fails with errno 0 still returns a non-zero failure, EIO.
  if (fd < 0) return errno ? errno : EIO;
  int failure = 0;
  // The || order means fsync runs only when every byte was written.
  if (!writeAll(calls, fd, static_cast<const char*>(data), size) || calls.fsync(fd) != 0) failure = errno;
  // The descriptor is closed even after a failure, but a close error is kept only when nothing
  // failed before it.
  if (calls.close(fd) != 0 && failure == 0) failure = errno;
  // The rename comes only after a good flush and close, so the target changes only to a complete
  // file.
  if (failure == 0 && mode == Create::kReplace && calls.rename(written.c_str(), path.c_str()) != 0)
    failure = errno;
  // For kNewOnly this removes the half-written target itself; for kReplace it removes the
  // temporary and leaves the old target.
  if (failure != 0) ::unlink(written.c_str());
  return failure ? failure : 0;
}

}  // namespace kavo::files
