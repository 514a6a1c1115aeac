// The file selection screen: the plan files of the current directory in a
// grid of eight columns, chosen with the cursor keys and Enter or by typing
// a name. Names are DOS names (at most eight characters, extension .PLN);
// files are found whatever the case of their names on the disk, and the
// program names the files it creates in upper case.
#pragma once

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
// case there; nothing when there is none.
std::optional<std::string> findFile(const std::string& name);
bool fileExists(const std::string& name);
// Where a save of `name` goes: the existing file of that name in any case,
// or the name in upper case.
std::string pathForSaving(const std::string& name);

// Runs the screen for `op` and returns the answer: a name with ".PLN" when a
// file was chosen, otherwise a name without it or nothing.
std::string runFileSelection(Context& ctx, FileOperation op);

}  // namespace kavo::files
