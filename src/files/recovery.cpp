#include "files/recovery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/plan_file.h"

namespace kavo::files {

bool writeRecoveryPlan(const Context& ctx, std::string& name, std::string& error) {
  const auto records = planRecords(ctx.plan, ctx.config.measureSystem);
  for (int i = 0; i < 1000; ++i) {
    char candidate[16];
    std::snprintf(candidate, sizeof candidate, "RECOV%03d.PLN", i);
    const int failure = writeRecords(candidate, records, Create::kNewOnly);
    if (failure == 0) {
      name = candidate;
      return true;
    }
    if (failure != EEXIST) {
      error = std::strerror(failure);
      return false;
    }
  }
  error = "no free recovery file name";
  return false;
}

}  // namespace kavo::files
