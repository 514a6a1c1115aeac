// The plan saved when the window is closed (or the program is told to end)
// with unsaved work: a plan file under a free name in the current directory.
#pragma once

#include <string>

#include "context.h"

namespace kavo::files {

// Writes RECOV000.PLN, RECOV001.PLN, ... whichever name is free first; never
// over an existing file. Sets `name` to the file written.
bool writeRecoveryPlan(const Context& ctx, std::string& name, std::string& error);

}  // namespace kavo::files
