// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file so that it is either written whole or not at all. Every
// file the program writes goes through here.
//
// The bytes go to a file without a name in the target's directory
// (O_TMPFILE), are flushed to the disk, and only then get a name:
//   - a new file is linked under its name, which fails when the name is
//     taken: whatever ends the process, the file is there whole or not at all;
//   - a file replaced is linked under a temporary name of ours, renamed over
//     the old file, and the directory flushed, so the rename survives a power
//     loss too. The new file keeps the old one's mode and, where the system
//     allows, its owner and group. Over a symbolic link the file the link
//     points to is replaced and the link stays. A file with other hard links
//     is split from them: the name written holds the new bytes, the others
//     keep the old.
// Where the file system has no unnamed files, a temporary name takes their
// place from the start. A temporary name is short (".kavo-PID-N.tmp"), so a
// target may have the longest name the system allows. A failure at any step
// removes what the write made and leaves the old file as it was.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace kavo::files {

constexpr size_t kPathMax = 4096;

enum class Create {
  kNewOnly,     // fail with EEXIST if the name is taken; nothing is ever overwritten
  kNewPrivate,  // the same, and the file readable by its owner only
  kReplace,     // replace the file of that name, or create it
};

// The system calls a write makes, in the order it makes them. The program
// uses the system's; a test puts in calls that fail, to see that no failure
// loses a file.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fchmod)(int fd, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*linkat)(int fromDir, const char* from, int toDir, const char* to, int flags);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to, unsigned flags);  // flags of renameat2
  int (*syncDirectory)(const char* directory);                      // fsync of the directory
};
const FileCalls& systemFileCalls();

// Returns 0, or the errno of the step that failed. A failure flushing the
// directory after a replacement is reported too, though the new file is in
// place by then: its name may not survive a power loss.
int writeWhole(const std::string& path, const void* data, size_t size, Create mode,
               const FileCalls& calls = systemFileCalls());

// The steps of a new file's write, for files that must appear together and
// for the crash handler: none allocates, and with the system's calls each is
// safe in a signal handler.
struct PendingFile {
  int fd = -1;
  char directory[kPathMax] = "";  // where the file gets its name
  char temporary[kPathMax] = "";  // its temporary name, where it cannot be without one
  char name[kPathMax] = "";       // the name it was given
};
// Writes the bytes, with `mode` (less the umask), to a file without a name
// in `directory` ("" for the current one) and flushes them to the disk.
// On a failure nothing is left, and `file` needs no finishFile.
int prepareFile(const char* directory, const void* data, size_t size, mode_t mode, PendingFile& file,
                const FileCalls& calls = systemFileCalls());
// Gives the file the name `path`, in its directory, unless the name is
// taken (EEXIST). May be called again with another name after a failure.
int nameFile(PendingFile& file, const char* path, const FileCalls& calls = systemFileCalls());
// Closes the file, removes its temporary name and flushes the directory, so
// the name given stays. A file never named is gone. Returns 0, or the errno
// of the step that failed; then the name given is removed again.
int finishFile(PendingFile& file, const FileCalls& calls = systemFileCalls());

// Removes what writes of ours left in `directory` when their process was
// killed between two steps: the temporary names of processes that are gone.
void removeStaleTemporaries(const std::string& directory);

}  // namespace kavo::files
