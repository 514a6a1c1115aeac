// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file selection screen: the plan files of the current directory in a
// grid of eight columns, chosen with the cursor keys and Enter or by typing
// a name. Names are DOS names (at most eight characters, extension .PLN);
// files are found whatever the case of their names on the disk, and the
// program names the files it creates in upper case.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kavo {
struct Context;
}

namespace kavo::files {

enum class FileOperation { kLoad = 1, kSave = 2, kDelete = 3 };

constexpr int kMaxListed = 168;  // 8 columns by 21 rows

// The plan files of a directory, named without ".PLN" and upper-cased, in
// name order; only names a user could type (eight characters at most).
std::vector<std::string> planFileNames(const std::string& directory);
// The file on the disk that `name` ("HOUSE.PLN") stands for, whatever its
// case there: a regular file, or a link to one. Nothing when there is none;
// a name that starts with its dot (".PLN") is never found.
std::optional<std::string> findFile(const std::string& name);
bool fileExists(const std::string& name);
// The same for any entry of the directory: a directory, a device, a FIFO.
std::optional<std::string> findEntry(const std::string& name);
// What an entry of `mode` is, for a message: "a directory", "a FIFO", ...
std::string fileKind(mode_t mode);
// Where a save of `name` goes: the existing file of that name in any case,
// or the name in upper case.
std::string pathForSaving(const std::string& name);

// Runs the screen for `op` and returns the answer: a name with ".PLN" when a
// file was chosen, otherwise a name without it or nothing. Enter on an empty
// list, or on a typed name with nothing left in it, only beeps: the screen
// never answers ".PLN".
std::string runFileSelection(Context& ctx, FileOperation op);
// Whether an answer of the screen chose a file: a name and ".PLN".
bool choosesAFile(const std::string& answer);

}  // namespace kavo::files
