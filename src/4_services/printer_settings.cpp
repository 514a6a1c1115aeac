// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/printer_settings.h"

#include <utility>

#include "3_screen/context.h"
#include "3_screen/exit_program.h"
#include "4_services/devices.h"
#include "4_services/driver_files.h"

namespace kavo::print {

namespace {

// Maps the configured printer code to a driver, a mode number and print scale factors. rowOf
// indexes kCodes by code minus 1. preparePrinterDriver installs the row's driver once per run,
// with installed[] remembering its number, loads the image of a built-in driver, then sets
// graphMode and printScaleX/Y from the row or, for the laser and DeskJet drivers, from kLaser by
// print quality. Landscape swaps the two factors and adds kLandscapeMode, paperFactor then scales
// both, and addPortToMode adds the port to the mode last.
struct CodeRow {
  const char* summaryName;
  DriverName driver;
  int modelMode;  // the laser drivers: by print quality (below)
  double scaleX, scaleY;
  bool wideCarriage;
};

// By printer code 1 to 8. Base factors: the driver's dots per 64 pixels of
// drawing area, on each axis of portrait paper.
constexpr CodeRow kCodes[] = {
    {"Dot Matrix 9 pin", kEp9Pin, 129, 1.875, 2.25, false},
    {"DotMatrix 24 pin", kEp24Pin, 128, 2.8125, 2.8125, false},
    {"Laser Jet", kHpLj2, 0, 0, 0, false},
    {"9 Pin Wide Carraige", kEp9Pin, 132, 1.875, 2.25, true},
    {"24 Pin Wide Carraige", kEp24Pin, 132, 2.8125, 2.8125, true},
    {"IBM Proprinter X24 ", kX24, 128, 2.8125, 2.8125, false},
    {"IBM X24 Wide Carriage", kX24, 130, 2.8125, 2.8125, true},
    {"DeskJet 500 series", kDj500b, 0, 0, 0, false},
};

// The laser drivers by print quality: 1 draft (75 dpi), 2 high (150 dpi).
struct LaserRow {
  int modelMode;
  double scale;
};
// Draft quality opens mode 0 with factor 1.17; high opens mode 2 with 2.34, twice the draft
// factor.
constexpr LaserRow kLaser[] = {{0, 1.17}, {2, 2.34}};

const CodeRow* rowOf(int code) { return code >= 1 && code <= 8 ? &kCodes[code - 1] : nullptr; }

bool builtIn(DriverName d) { return d == kEp9Pin || d == kEp24Pin || d == kHpLj2; }

}  // namespace

std::string driverName(DriverName d) {
  static const char* const kNames[] = {"EP9PIN", "EP24PIN", "HPLJ2", "X24", "DJ500B"};
  // The name is taken from kNames at the DriverName's value.
  return kNames[d];
}

// A built-in driver has no file; others add ".BGI" to the name, as in "X24.BGI".
std::string driverFileName(DriverName d) { return builtIn(d) ? std::string() : driverName(d) + ".BGI"; }

bool driverOfCode(int code, DriverName& d) {
  const CodeRow* row = rowOf(code);
  if (row) d = row->driver;
  return row != nullptr;
}

std::string summaryName(int code) {
  const CodeRow* row = rowOf(code);
  return row ? row->summaryName : "";
}

std::string portName(int port) {
  static const char* const kPorts[] = {"Lpt 1", "Lpt 2", "Com 1", "Com 2"};
  return port >= 1 && port <= 4 ? kPorts[port - 1] : "";
}

bool landscape(const Context& ctx) { return ctx.config.orientation != 0; }

bool driverFilePresent(DriverName d) { return !builtIn(d) && findDriverFile(driverFileName(d)).has_value(); }

bool extraDriversPresent() { return driverFilePresent(kDj500b) || driverFilePresent(kX24); }

void preparePrinterDriver(Context& ctx) {
  const int code = ctx.config.printerDriver;
  const CodeRow* row = rowOf(code);
  if (!row) return;
  PrintState& ps = ctx.print;
  int& number = ps.installed[row->driver];
  // 0 means not yet installed this run; the number installDriver gives is kept, so later calls
  // reuse it.
  if (number == 0) number = installDriver(ps.devices, driverName(row->driver));
  // A built-in driver the graphics system refuses leaves nothing to print with.
  if (builtIn(row->driver) && addDriverImage(ps.devices, driverName(row->driver)) < 0) {
    platform::highTone(ctx.pf);
    screen::endAtOnce(ctx, 1);
  }
  ps.graphDriver = number;

  plan::Units& u = ctx.units;
  const bool turned = landscape(ctx);
  if (row->driver == kHpLj2 || row->driver == kDj500b) {
    // Another print quality leaves the mode and factors as they were.
    const int quality = ctx.config.printQuality;
    if (quality == 1 || quality == 2) {
      const LaserRow& l = kLaser[quality - 1];
      ps.graphMode = l.modelMode + (turned ? kLandscapeMode : 0);
      u.printScaleX = u.printScaleY = l.scale;
    }
  } else {
    ps.graphMode = row->modelMode + (turned ? kLandscapeMode : 0);
    u.printScaleX = row->scaleX;
    u.printScaleY = row->scaleY;
  }
  // Swapped after the factors are set: the 9-pin row's X 1.875 and Y 2.25 become X 2.25 and Y
  // 1.875 in landscape.
  if (turned) std::swap(u.printScaleX, u.printScaleY);

  // A 24-pin printer in portrait at full size, not wide: 2.8125 * 0.8 = 2.25 on both axes.
  const double paper = paperFactor(ps.scaleMode, ctx.metric(), turned, row->wideCarriage);
  u.printScaleX *= paper;
  u.printScaleY *= paper;
}

double paperFactor(bool toScale, bool metric, bool landscape, bool wideCarriage) {
  // To scale, only the measurement system counts; orientation and carriage are ignored.
  if (toScale) return metric ? kScaledMetricFactor : kScaledUsaFactor;
  if (landscape) return 1.0;
  return wideCarriage ? kFullPortraitWideFactor : kFullPortraitFactor;
}

void addPortToMode(Context& ctx) {
  // Port 1, and any value outside 2 to 4, adds nothing.
  switch (ctx.config.printerPort) {
    case 2: ctx.print.graphMode += kLpt2Mode; break;
    case 3: ctx.print.graphMode += kCom1Mode; break;
    case 4: ctx.print.graphMode += kCom2Mode; break;
    default: break;
  }
}

}  // namespace kavo::print
