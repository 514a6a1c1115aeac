#include "files/plan_file.h"

#include <algorithm>

namespace kavo::files {

std::vector<plan::PlanElement> planRecords(const plan::PlanState& plan, uint8_t measureSystem) {
  const int end = std::clamp(plan.nextSlot, 1, plan::kLastSlot);
  std::vector<plan::PlanElement> records(plan.elementTable.begin(), plan.elementTable.begin() + end + 1);
  plan::PlanElement& header = records.front();
  header.x1 = measureSystem == 1 ? 1 : 0;  // bytes 1-2
  records.back().kind = plan::kind::kEndMarker;
  return records;
}

int writeRecords(const std::string& path, const std::vector<plan::PlanElement>& records, Create mode) {
  return writeWhole(path, records.data(), records.size() * sizeof(plan::PlanElement), mode);
}

}  // namespace kavo::files
