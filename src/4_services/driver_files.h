// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The small files the program and the printer drivers pass each other in
// the current directory, and the driver description files.
//
// bgicnf.$$$, written before every printout and removed once the driver
// has read it, as its device opens: entries of three bytes, a type and two
// values. Type 4 places the driver's
// progress lines on the text screen: the column and row, in the active
// window, of the first line.
//
// BGISTAT.$$$, written by a driver when its device closes, read and removed
// by the program: 11 bytes, little-endian.
//   byte 0      what became of the page (DeliveryStatus)
//   bytes 1-4   the print job's number (kPrinted), the number in the names of
//               the files kept (kKept: 0 for the plain name), or the error
//               (kFailed); 0 for a page dropped (kDropped)
//   bytes 5-8   the length in bytes of what went to the printer (kPrinted),
//               else of the printer stream
//   bytes 9-10  the pages printed: 1, or 0 when the page went nowhere
//
// A driver description file (X24.BGI, DJ500B.BGI) is text: the line
// "KAVO PRINTER DRIVER 1", then "driver " and the driver's name, then
// anything (what the driver is, for a person reading it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "1_platform/safe_write.h"
#include "4_services/devices.h"

namespace kavo::print {

constexpr char kDriverConfigFile[] = "bgicnf.$$$";
constexpr char kDriverStatusFile[] = "BGISTAT.$$$";
constexpr uint8_t kProgressEntry = 4;

enum DeliveryStatus : uint8_t { kPrinted = 0, kKept = 1, kFailed = 2, kDropped = 3 };

struct DriverStatus {
  int code = 0;
  uint32_t value1 = 0, value2 = 0;
  uint16_t value3 = 0;
};

// Writes bgicnf.$$$ anew with the one entry (4, a, b); false when it cannot.
bool writeDriverConfig(uint8_t a, uint8_t b, const files::FileCalls& calls = files::systemFileCalls());
// Where the progress lines go (column, row): the last type-4 entry, if any.
std::optional<std::pair<int, int>> readProgressPlace();
// Removes bgicnf.$$$: a printout leaves none of its scratch files behind.
void removeDriverConfig();

bool writeDriverStatus(const DriverStatus& s, const files::FileCalls& calls = files::systemFileCalls());
// Reads the first 11 bytes of BGISTAT.$$$ into the three values, removes
// the file, and returns the status code; -1 (values 0) without the file.
int readDriverStatus(uint32_t& value1, uint32_t& value2, uint16_t& value3);

// Where the driver file `fileName` ("X24.BGI") is: in the current directory
// (in any case), else in the directory an installed Kavo keeps them in,
// share/kavo beside the program's bin directory.
std::optional<std::string> findDriverFile(const std::string& fileName);

// Whether `text` describes the driver `name`.
bool isDriverDescription(std::string_view text, std::string_view name);
// Opening a driver that lives in a file: kOpened, kDriverFileMissing or
// kForeignDriverFile.
OpenResult checkDriverFile(std::string_view name);

}  // namespace kavo::print
