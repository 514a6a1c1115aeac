// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer devices of the graphics system: drivers installed by name and
// the page each one opens for a mode number.
//
// A mode number is the printer model (below) plus 16 for landscape, plus 32
// for LPT 2, 8 for COM 1 or 40 for COM 2. The models:
//   EP9PIN   129 letter, 132 wide carriage: ESC/P, 120 dpi across, 144 down
//   EP24PIN  128 letter, 132 wide carriage: ESC/P2, 180 dpi
//   X24      128 letter, 130 wide carriage: Proprinter X24 graphics, 180 dpi
//   HPLJ2    0 75 dpi, 2 150 dpi, letter: PCL raster
//   DJ500B   0 75 dpi, 2 150 dpi, letter: PCL raster, compressed
// Letter paper is 8.5 x 11 inches, wide-carriage paper 14 x 11. A landscape
// page is the paper turned a quarter: its x axis runs down the paper.
#pragma once

#include <optional>
#include <string_view>

#include "3_screen/print_state.h"

namespace kavo::print {

// Returns the driver's number; a name installed before keeps its number.
int installDriver(DeviceTable& t, std::string_view name);
// Hands a driver built into the program to the graphics system: 0, or a
// negative number for a name that has no built-in driver.
int addDriverImage(DeviceTable& t, std::string_view name);

enum class Language : uint8_t {
  kEscP,        // 9-pin bit-image columns
  kEscP2,       // 24-pin raster graphics, run-length compressed
  kProprinter,  // X24 24-wire graphics
  kPcl,         // LaserJet raster, uncompressed
  kPclPacked,   // DeskJet raster, rows packed (compression mode 2)
};

enum class Port : uint8_t { kLpt1, kLpt2, kCom1, kCom2 };

struct PageSetup {
  Language language = Language::kPcl;
  int paperDpiX = 0, paperDpiY = 0;            // across and down the paper as it feeds
  double paperWidthIn = 0, paperHeightIn = 0;  // across and down
  bool landscape = false;
  Port port = Port::kLpt1;

  int paperWidthPx() const;
  int paperHeightPx() const;
  // The page as the program draws on it: landscape swaps the axes.
  int dpiX() const { return landscape ? paperDpiY : paperDpiX; }
  int dpiY() const { return landscape ? paperDpiX : paperDpiY; }
  int widthPx() const { return landscape ? paperHeightPx() : paperWidthPx(); }
  int heightPx() const { return landscape ? paperWidthPx() : paperHeightPx(); }
  double widthIn() const { return landscape ? paperHeightIn : paperWidthIn; }
  double heightIn() const { return landscape ? paperWidthIn : paperHeightIn; }
};

// What the driver `name` prints for `mode`; nothing for a model it lacks.
std::optional<PageSetup> pageSetup(std::string_view name, int mode);

// Result codes of opening a printer device.
enum OpenResult : int {
  kOpened = 0,
  kNoSuchDriver = -2,  // a driver number nothing was installed under
  kDriverFileMissing = -3,
  kForeignDriverFile = -4,  // a file of that name that is not the driver's
  kInvalidMode = -10,
};

}  // namespace kavo::print
