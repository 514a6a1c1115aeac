// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plan files: the element table written record by record, 83 bytes each:
// the header, the elements, and an end record. Loading, saving and deleting
// start from the file selection screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "1_platform/safe_write.h"
#include "2_plan/store.h"

namespace kavo {
struct Context;
}

namespace kavo::files {

// The records a save writes: slots 0 to nextSlot, the header's bytes 1-2
// holding the measurement system and the last record an end marker.
std::vector<plan::PlanElement> planRecords(const plan::PlanState& plan, uint8_t measureSystem);

// Writes the records to `path`. Returns 0, or the errno of the failure; then
// nothing is left half-written.
int writeRecords(const std::string& path, const std::vector<plan::PlanElement>& records, Create mode,
                 const FileCalls& calls = systemFileCalls());

// What was wrong with a plan file that was loaded anyway; empty for a sound file.
struct LoadDamage {
  long partialBytes = 0;       // a record cut short at the end of the file
  long elementsLeftOut = 0;    // records beyond what a plan holds, counted from the file's length
  long bytesAfterEnd = 0;      // after the first end record, never read
  int textsCut = 0;            // length bytes beyond the text field
  bool scaleRepaired = false;  // a header scale outside 1 to 29
  bool readFailed = false;     // the file could not be read to its end
  bool noEndRecord = false;    // the file stopped without its end record
  std::vector<std::string> describe() const;
};

// Empties the table and reads `path` into it: the header, then the elements
// up to the first end record (at most 1000; the slots after it are empty).
// Nothing past what the plan can hold is read: the rest of the file is
// counted from its length. Damage is repaired as far as the plan stays safe
// to use, and reported. Returns false, the table untouched and `refusal`
// saying why in a few words, when the file is no plan file at all: it cannot
// be opened, it is not a regular file (a directory, a device, a FIFO, which
// is never waited for) or it is shorter than one record.
bool readPlanFile(const std::string& path, plan::PlanState& plan, LoadDamage& damage, std::string& refusal);
// The same for the bytes of a whole plan file.
bool readPlan(std::string_view bytes, plan::PlanState& plan, LoadDamage& damage);
// Why `path` cannot be loaded as a plan ("not a plan file: a directory"), or
// empty when it can. Reads nothing and never waits.
std::string planFileRefusal(const std::string& path);

// A plan asked for that could not be opened: its name and why.
struct PlanRefusal {
  std::string name, why;
};
// Beeps and says so in a window, until a key.
void showNotLoaded(Context& ctx, const PlanRefusal& refused);

// The drawing screen's and the opening menu's file operations.
void loadPlan(Context& ctx, std::string name);
// Returns whether the plan was written; a cancelled or failed save keeps it
// only in memory, and the caller must not let it go.
bool savePlan(Context& ctx);
void deletePlanFile(Context& ctx, const std::string& name);
// After a load: whether to go on when the plan was saved in the other
// measurement system (the user is asked).
bool confirmPlanMode(Context& ctx, const std::string& selectedFile);

}  // namespace kavo::files
