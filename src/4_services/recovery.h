// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plan saved when the window is closed (or the program is told to end)
// with unsaved work: a plan file under a free name. It goes to the current
// directory, where plans live; when that cannot be written, to the user's
// data directory, and failing that to the temporary directory.
#pragma once

#include <string>

#include "3_screen/context.h"

namespace kavo::files {

// Writes RECOV000.PLN, RECOV001.PLN, ... whichever name is free first; never
// over an existing file. Sets `path` to the file written (a full path when it
// is not in the current directory), or `error` to why nothing was written.
bool writeRecoveryPlan(const Context& ctx, std::string& path, std::string& error);

// At start-up: removes the temporary files that writes of a run killed
// between two steps left in the directories the program writes in (the
// current one, the data directory, the temporary directory).
void removeStaleTemporaries();

}  // namespace kavo::files
