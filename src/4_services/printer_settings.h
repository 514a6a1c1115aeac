// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The eight printer codes of the settings, and how each one prints: the
// driver, the mode number its device is opened with, and the page factors
// that turn drawing-area pixels into the printer's dots.
#pragma once

#include <string>

#include "3_screen/print_state.h"

namespace kavo {
struct Context;
}

namespace kavo::print {

enum PrinterCode : int {
  kDotMatrix9 = 1,
  kDotMatrix24 = 2,
  kLaserJet = 3,
  kDotMatrix9Wide = 4,
  kDotMatrix24Wide = 5,
  kProprinterX24 = 6,
  kProprinterX24Wide = 7,
  kDeskJet500 = 8,
};

// Page factors after the driver's own: to scale (1/8 inch per foot, 1:100)
// and full size on portrait paper. Full size in landscape keeps the driver's.
constexpr double kScaledUsaFactor = 0.6698666;
constexpr double kScaledMetricFactor = 0.6329113;
constexpr double kFullPortraitFactor = 0.8;
constexpr double kFullPortraitWideFactor = 1.3397332;
// The page factor of a printout: to scale, or full size on the paper turned
// or not (a wide carriage takes more).
double paperFactor(bool toScale, bool metric, bool landscape, bool wideCarriage);

// A driver's name ("X24"), and its driver file ("X24.BGI"; empty for those
// built in).
std::string driverName(DriverName d);
std::string driverFileName(DriverName d);
// Whether the file of a driver that lives in a file is there: in the current
// directory or in the installed Kavo's.
bool driverFilePresent(DriverName d);
// The driver a printer code prints with; false for a code outside 1 to 8.
bool driverOfCode(int code, DriverName& d);
// The printer's name in the summary window; empty for an unknown code.
std::string summaryName(int code);
std::string portName(int port);

bool landscape(const Context& ctx);
// Whether a driver file ("DJ500B.BGI", "X24.BGI") is in the current directory
// or in the installed Kavo's.
bool extraDriversPresent();

// Installs the chosen printer's driver (once per run), and sets the mode
// number and the page factors for the printer, orientation and scale.
void preparePrinterDriver(Context& ctx);
// Adds the port to the mode number: nothing for LPT 1.
void addPortToMode(Context& ctx);

}  // namespace kavo::print
