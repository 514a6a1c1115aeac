// Writing a file so that it is either written whole or not at all: the
// bytes go to a temporary name beside the target, are flushed to the disk,
// and only then take the target's name. A failure at any step removes the
// temporary file and leaves the old file as it was.
#pragma once

#include <cstddef>
#include <string>

namespace kavo::files {

enum class Create {
  kNewOnly,  // fail with EEXIST if the name exists; nothing is ever overwritten
  kReplace,  // replace the file of that name, or create it
};

// Returns 0, or the errno of the step that failed.
int writeWhole(const std::string& path, const void* data, size_t size, Create mode);

}  // namespace kavo::files
