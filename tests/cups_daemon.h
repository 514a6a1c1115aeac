// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A CUPS server of the test's own: its own directory and socket, one queue
// "kavo" that writes each job to out/job.pdf as it came, made the default.
// This process is pointed at it while it runs.
//
// The queue's paper is letter; it prints to its edges unless the setup
// gives it margins, as a laser or an inkjet printer has them.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace kavo::test {

struct CupsSetup {
  // The printable area of the letter paper, as a PPD gives it in points:
  // left, bottom, right, top from the paper's bottom left corner.
  std::string imageableArea = "0 0 612 792";
  bool addQueue = true;     // without it the server has no printer
  bool makeDefault = true;  // the queue is the server's default printer
};

// Margins of a quarter inch at the sides and half an inch at the top and
// bottom, the usual ones of laser and inkjet printers.
inline constexpr const char* kUsualMargins = "18 36 594 756";

class CupsDaemon {
 public:
  explicit CupsDaemon(const CupsSetup& setup = {});
  ~CupsDaemon();
  CupsDaemon(const CupsDaemon&) = delete;
  CupsDaemon& operator=(const CupsDaemon&) = delete;

  bool running() const { return ready_; }
  // Stops and starts the queue, as cupsdisable and cupsenable do.
  void stopQueue();
  void startQueue();
  // Makes the queue refuse jobs, as cupsreject does.
  void rejectJobs();
  // Ends the server, as a print service that stops; the process stays
  // pointed at its socket, where nothing answers now.
  void stop();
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
