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

// Added to a model's mode number.
constexpr int kLandscapeMode = 16;
constexpr int kLpt2Mode = 32, kCom1Mode = 8, kCom2Mode = 40;

// Page factors after the driver's own: to scale (1/8 inch per foot, 1:100)
// and full size on portrait paper. Full size in landscape keeps the driver's.
constexpr double kScaledUsaFactor = 0.6698666;
constexpr double kScaledMetricFactor = 0.6329113;
constexpr double kFullPortraitFactor = 0.8;
constexpr double kFullPortraitWideFactor = 1.3397332;

// The driver file of each driver name ("X24.BGI"), empty for those built in.
std::string driverName(DriverName d);
std::string driverFileName(DriverName d);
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
