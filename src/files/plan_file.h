// Plan files: the element table written record by record, 83 bytes each:
// the header, the elements, and an end record. Loading, saving and deleting
// start from the file selection screen.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "files/safe_write.h"
#include "plan/store.h"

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
  long elementsLeftOut = 0;    // beyond what a plan holds
  int textsCut = 0;            // length bytes beyond the text field
  bool scaleRepaired = false;  // a header scale outside 1 to 29
  bool readFailed = false;     // the file could not be read to its end
  bool noEndRecord = false;    // the file stopped without its end record
  std::vector<std::string> describe() const;
};

// Empties the table and reads `path` into it: the header, then the elements
// up to the first end record (at most 1000; the slots after it are empty).
// Damage is repaired as far as the plan stays safe to use, and reported.
// Returns false, the table untouched, when the file is shorter than a record.
bool readPlanFile(const std::string& path, plan::PlanState& plan, LoadDamage& damage);
bool readPlan(std::istream& in, plan::PlanState& plan, LoadDamage& damage);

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
