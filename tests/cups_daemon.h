// A CUPS server of the test's own: its own directory and socket, one queue
// "kavo" that writes each job to out/job.pdf as it came, made the default.
// This process is pointed at it while it runs.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace kavo::test {

class CupsDaemon {
 public:
  CupsDaemon();
  ~CupsDaemon();
  CupsDaemon(const CupsDaemon&) = delete;
  CupsDaemon& operator=(const CupsDaemon&) = delete;

  bool running() const { return ready_; }
  // Stops and starts the queue, as cupsdisable and cupsenable do.
  void stopQueue();
  void startQueue();
  // The last job's file once the queue has written it whole; empty if it
  // has not within a few seconds.
  std::string waitForJob();
  int jobCount() const;

  std::filesystem::path dir;
  std::string socket;

 private:
  bool run(const std::string& command) const;
  pid_t pid_ = -1;
  bool ready_ = false;
};

}  // namespace kavo::test
