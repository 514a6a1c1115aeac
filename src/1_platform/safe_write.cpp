// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kavo::files {

namespace {

// Everything up to the public functions allocates nothing and makes only
// calls that are safe in a signal handler: the crash handler writes through
// them.

constexpr char kTemporaryPrefix[] = ".kavo-";
constexpr char kTemporarySuffix[] = ".tmp";
constexpr int kTries = 100;

int lastError() { return errno ? errno : EIO; }

// Appends `text` to the path in `to` (kPathMax long); false when it does not fit.
bool append(char* to, const char* text) {
  size_t n = std::strlen(to);
  for (; *text; ++text) {
    if (n + 1 >= kPathMax) return false;
    to[n++] = *text;
  }
  to[n] = '\0';
  return true;
}

bool appendNumber(char* to, unsigned long value) {
  char digits[24];
  int n = 0;
  do digits[n++] = static_cast<char>('0' + value % 10);
  while (value /= 10);
  char text[24];
  for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
  text[n] = '\0';
  return append(to, text);
}

bool copy(char* to, const char* from) {
  to[0] = '\0';
  return append(to, from);
}

// The directory `path` names a file in: "." for a bare name.
bool directoryOf(const char* path, char* directory) {
  const char* slash = std::strrchr(path, '/');
  if (!slash) return copy(directory, ".");
  if (slash == path) return copy(directory, "/");
  const size_t n = static_cast<size_t>(slash - path);
  if (n >= kPathMax) return false;
  std::memcpy(directory, path, n);
  directory[n] = '\0';
  return true;
}

// DIRECTORY/.kavo-PID-N.tmp, with an N not given out before.
bool temporaryName(const char* directory, char* name) {
  static std::atomic<unsigned long> counter{0};
  name[0] = '\0';
  return append(name, directory) && append(name, "/") && append(name, kTemporaryPrefix) &&
         appendNumber(name, static_cast<unsigned long>(::getpid())) && append(name, "-") &&
         appendNumber(name, counter++) && append(name, kTemporarySuffix);
}

bool writeAll(const FileCalls& calls, int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = calls.write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// An unnamed file is named by linking its /proc entry; without /proc it
// could not be, so temporary names are used from the start.
bool unnamedFilesLinkable() { return ::access("/proc/self/fd", X_OK) == 0; }
bool refusesUnnamedFiles(int e) { return e == EOPNOTSUPP || e == EISDIR || e == EINVAL; }

int linkUnnamed(const FileCalls& calls, int fd, const char* path) {
  char proc[48] = "/proc/self/fd/";
  appendNumber(proc, static_cast<unsigned long>(fd));
  return calls.linkat(AT_FDCWD, proc, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0 ? 0 : lastError();
}

// Opens a file without a name in `directory`, or failing that a file under
// a temporary name.
int openPending(const FileCalls& calls, const char* directory, mode_t mode, PendingFile& file) {
  file.fd = -1;
  file.temporary[0] = file.name[0] = '\0';
  if (!copy(file.directory, directory[0] ? directory : ".")) return ENAMETOOLONG;
  if (unnamedFilesLinkable()) {
    file.fd = calls.open(file.directory, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (file.fd >= 0) return 0;
    if (!refusesUnnamedFiles(errno)) return lastError();
  }
  int failure = ENAMETOOLONG;
  for (int i = 0; i < kTries && temporaryName(file.directory, file.temporary); ++i) {
    file.fd = calls.open(file.temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file.fd >= 0) return 0;
    if ((failure = lastError()) != EEXIST) break;
  }
  file.temporary[0] = '\0';
  return failure;
}

// The bytes, flushed to the disk; with the owner and mode of `old`, if given.
int fill(const FileCalls& calls, PendingFile& file, const void* data, size_t size, const struct stat* old) {
  if (old) {
    // The owner first: a change of owner drops the set-id bits of the mode.
    // Only root may give a file away; the new file is then the user's own.
    if (calls.fchown(file.fd, old->st_uid, old->st_gid) != 0 && errno != EPERM && errno != EINVAL)
      return lastError();
    if (calls.fchmod(file.fd, old->st_mode & 07777) != 0) return lastError();
  }
  if (!writeAll(calls, file.fd, data, size) || calls.fsync(file.fd) != 0) return lastError();
  return 0;
}

void discard(const FileCalls& calls, PendingFile& file) {
  if (file.fd >= 0) calls.close(file.fd);
  file.fd = -1;
  if (file.temporary[0]) ::unlink(file.temporary);
  file.temporary[0] = '\0';
}

int writeNew(const char* path, const void* data, size_t size, mode_t mode, const FileCalls& calls) {
  char directory[kPathMax];
  if (!directoryOf(path, directory)) return ENAMETOOLONG;
  PendingFile file;
  int failure = prepareFile(directory, data, size, mode, file, calls);
  if (failure) return failure;
  failure = nameFile(file, path, calls);
  const int finished = finishFile(file, calls);
  return failure ? failure : finished;
}

// Follows symbolic links from `path` to the file they end at: `target`,
// which may not exist yet.
int resolveLinks(const char* path, char* target, struct stat& st, bool& exists) {
  if (!copy(target, path)) return ENAMETOOLONG;
  for (int hop = 0; hop < 40; ++hop) {
    if (::lstat(target, &st) != 0) {
      if (errno != ENOENT) return lastError();
      exists = false;
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      return 0;
    }
    char link[kPathMax];
    const ssize_t n = ::readlink(target, link, sizeof link - 1);
    if (n < 0) return lastError();
    link[n] = '\0';
    char* slash = std::strrchr(target, '/');
    if (link[0] == '/' || !slash)
      target[0] = '\0';
    else
      slash[1] = '\0';  // relative to the link's directory
    if (!append(target, link)) return ENAMETOOLONG;
  }
  return ELOOP;
}

// A device or a pipe: nothing to replace, the bytes go to it.
int writeInto(const char* path, const void* data, size_t size, const FileCalls& calls) {
  const int fd = calls.open(path, O_WRONLY | O_CLOEXEC, 0);
  if (fd < 0) return lastError();
  int failure = writeAll(calls, fd, data, size) ? 0 : lastError();
  if (calls.close(fd) != 0 && !failure) failure = lastError();
  return failure;
}

int replace(const char* path, const void* data, size_t size, const FileCalls& calls) {
  struct stat st;
  if (::stat(path, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
    return writeInto(path, data, size, calls);
  char target[kPathMax], directory[kPathMax];
  bool exists = false;
  if (const int failure = resolveLinks(path, target, st, exists)) return failure;
  if (exists && S_ISDIR(st.st_mode)) return EISDIR;
  if (!directoryOf(target, directory)) return ENAMETOOLONG;

  PendingFile file;
  int failure = openPending(calls, directory, exists ? 0600 : 0666, file);
  if (failure) return failure;
  failure = fill(calls, file, data, size, exists ? &st : nullptr);
  // There is no renaming a file without a name: it takes a temporary one first.
  for (int i = 0; !failure && !file.temporary[0]; ++i) {
    char temporary[kPathMax];
    if (i == kTries || !temporaryName(directory, temporary)) {
      failure = EEXIST;
    } else if ((failure = linkUnnamed(calls, file.fd, temporary)) == 0) {
      copy(file.temporary, temporary);
    } else if (failure == EEXIST) {
      failure = 0;  // another name
    }
  }
  if (failure) {
    discard(calls, file);
    return failure;
  }
  if (calls.close(file.fd) != 0) failure = lastError();
  file.fd = -1;
  if (!failure && calls.rename(file.temporary, target, 0) != 0) failure = lastError();
  if (failure) {
    discard(calls, file);
    return failure;
  }
  return calls.syncDirectory(directory) == 0 ? 0 : lastError();
}

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int systemRename(const char* from, const char* to, unsigned flags) {
  return flags ? ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags) : ::rename(from, to);
}

int systemSyncDirectory(const char* directory) {
  const int fd = ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int result = ::fsync(fd);
  // A file system that cannot flush a directory has nothing to flush.
  if (result != 0 && (errno == EINVAL || errno == EOPNOTSUPP)) result = 0;
  const int failure = errno;
  ::close(fd);
  errno = failure;
  return result;
}

// The process of one of our temporary names, or 0 for another name.
pid_t temporaryOwner(const char* name) {
  const size_t prefix = sizeof kTemporaryPrefix - 1, suffix = sizeof kTemporarySuffix - 1;
  const size_t length = std::strlen(name);
  if (length <= prefix + suffix || std::strncmp(name, kTemporaryPrefix, prefix) != 0 ||
      std::strcmp(name + length - suffix, kTemporarySuffix) != 0)
    return 0;
  const char* p = name + prefix;
  long pid = 0;
  for (; *p >= '0' && *p <= '9' && pid < 1L << 30; ++p) pid = pid * 10 + (*p - '0');
  if (pid <= 0 || *p++ != '-') return 0;
  const char* number = p;
  while (*p >= '0' && *p <= '9') ++p;
  return p > number && p == name + length - suffix ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

const FileCalls& systemFileCalls() {
  static constexpr FileCalls kSystem{systemOpen, ::fchown,     ::fchmod,           ::write, ::fsync, ::linkat,
                                     ::close,    systemRename, systemSyncDirectory};
  return kSystem;
}

int writeWhole(const std::string& path, const void* data, size_t size, Create mode, const FileCalls& calls) {
  if (path.empty()) return ENOENT;
  switch (mode) {
    case Create::kNewOnly: return writeNew(path.c_str(), data, size, 0666, calls);
    case Create::kNewPrivate: return writeNew(path.c_str(), data, size, 0600, calls);
    case Create::kReplace: break;
  }
  return replace(path.c_str(), data, size, calls);
}

int prepareFile(const char* directory, const void* data, size_t size, mode_t mode, PendingFile& file,
                const FileCalls& calls) {
  int failure = openPending(calls, directory, mode, file);
  if (!failure) failure = fill(calls, file, data, size, nullptr);
  if (failure) discard(calls, file);
  return failure;
}

int nameFile(PendingFile& file, const char* path, const FileCalls& calls) {
  if (!file.temporary[0]) {
    if (const int failure = linkUnnamed(calls, file.fd, path)) return failure;
  } else if (calls.linkat(AT_FDCWD, file.temporary, AT_FDCWD, path, 0) != 0) {
    if (errno != EPERM && errno != EOPNOTSUPP) return lastError();
    // A file system without hard links: a rename that replaces nothing.
    if (calls.rename(file.temporary, path, RENAME_NOREPLACE) != 0) return lastError();
    file.temporary[0] = '\0';
  }
  copy(file.name, path);  // fits: the system took it
  return 0;
}

int finishFile(PendingFile& file, const FileCalls& calls) {
  int failure = 0;
  if (file.fd >= 0 && calls.close(file.fd) != 0) failure = lastError();
  file.fd = -1;
  discard(calls, file);
  if (file.name[0]) {
    if (!failure && calls.syncDirectory(file.directory) != 0) failure = lastError();
    if (failure) ::unlink(file.name);
  }
  file.name[0] = '\0';
  return failure;
}

void removeStaleTemporaries(const std::string& directory) {
  DIR* d = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!d) return;
  const pid_t self = ::getpid();
  while (const dirent* e = ::readdir(d)) {
    const pid_t owner = temporaryOwner(e->d_name);
    if (owner && owner != self && ::kill(owner, 0) != 0 && errno == ESRCH)
      ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

}  // namespace kavo::files
