// Plan files: the element table written record by record, 83 bytes each:
// the header, the elements, and an end record.
#pragma once

#include <string>
#include <vector>

#include "files/safe_write.h"
#include "plan/store.h"

namespace kavo::files {

// The records a save writes: slots 0 to nextSlot, the header's bytes 1-2
// holding the measurement system and the last record an end marker.
std::vector<plan::PlanElement> planRecords(const plan::PlanState& plan, uint8_t measureSystem);

// Writes the records to `path`. Returns 0, or the errno of the failure; then
// nothing is left half-written.
int writeRecords(const std::string& path, const std::vector<plan::PlanElement>& records, Create mode);

}  // namespace kavo::files
