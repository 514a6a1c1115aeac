// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the print command keeps between printouts: whether to print to
// scale, the printer device chosen for the next printout, and the printer
// drivers installed so far.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kavo::print {

// A mode number is the model's, plus these for the orientation and the port.
constexpr int kLandscapeMode = 16;
constexpr int kLpt2Mode = 32, kCom1Mode = 8, kCom2Mode = 40;

// The printer drivers by name. The first three are built into the program;
// the last two are described by files in the current directory.
enum DriverName : int { kEp9Pin, kEp24Pin, kHpLj2, kX24, kDj500b, kDriverNameCount };

// The printer devices known to the graphics system: each driver name
// installed gets the next number from kFirstDriverNumber on.
struct DeviceTable {
  static constexpr int kFirstDriverNumber = 10;
  std::vector<std::string> names;  // by number - kFirstDriverNumber
  std::vector<bool> imageAdded;    // built-in drivers handed over from memory
};

struct PrintState {
  bool scaleMode = false;                         // to scale rather than full size; asked at every printout
  int graphDriver = 0;                            // the installed number of the chosen printer's driver
  int graphMode = 0;                              // model, orientation and port, as the device is opened
  std::array<int, kDriverNameCount> installed{};  // 0 until that name is installed
  DeviceTable devices;
};

}  // namespace kavo::print
