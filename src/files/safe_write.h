// Writing a file so that it is either written whole or not at all: the
// bytes go to a temporary name beside the target, are flushed to the disk,
// and only then take the target's name. A failure at any step removes the
// temporary file and leaves the old file as it was.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace kavo::files {

enum class Create {
  kNewOnly,  // fail with EEXIST if the name exists; nothing is ever overwritten
  kReplace,  // replace the file of that name, or create it
};

// The system calls a write makes. The program uses the system's; a test
// puts in calls that fail, to see that no failure loses a file.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
const FileCalls& systemFileCalls();

// Returns 0, or the errno of the step that failed.
int writeWhole(const std::string& path, const void* data, size_t size, Create mode,
               const FileCalls& calls = systemFileCalls());

}  // namespace kavo::files
