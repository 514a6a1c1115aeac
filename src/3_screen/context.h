// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// All run-time state of the program, owned by one context: the platform it
// draws and reads keys through, the settings, the plan, and the drawing
// screen. A test starts from a fresh one.
#pragma once

#include <cstdint>
#include <string>

#include "1_platform/platform.h"
#include "1_platform/safe_write.h"
#include "2_plan/canvas.h"
#include "2_plan/point.h"
#include "2_plan/store.h"
#include "2_plan/units.h"
#include "3_screen/configuration.h"
#include "3_screen/print_state.h"
#include "3_screen/windows.h"

namespace kavo {

// The drawing screen: cursor, line type, the pending line and the toggles.
struct DrawingState {
  Point cursorPos;
  int16_t cursorSpeed = 0;  // one keypad step is speed + 1 pixels
  bool crossHairsOn = true;
  uint8_t lineType = 0;  // 0 thin solid, 1 thick solid, 2 dotted
  bool linePending = false;
  Point anchorPoint;  // where the odometers measure from
  bool promptsOn = true;
  bool dimensionsInMm = false;
  bool wallCornerSwap = true;
  int wallSpacing = 4;  // pixels between the faces of a double wall
  bool printerCheck = true;
  // The figure chosen last in the figure menu (the sofa at first), and the
  // orientation of the figure being placed, 1 to 4.
  uint8_t figure = 0;
  uint8_t figureVariant = 1;
  uint8_t key = 0;            // the last key read by the loop or a command
  bool keyExtended = false;   // `key` is an extended key's scan code (F6 is 64, as "@" is)
  bool scanCodeNext = false;  // a 0 was read: the next byte is a scan code
  double typedAngle_deg = 0;  // the angle a typed length alone goes along (the last one typed)
  bool tutorialActive = false;
  int tutorialScreen = 0;  // the tutorial page shown last, 1 to 9; 0 before the first
};

// Thrown to end the run with an exit code; runProgram catches it.
struct ProgramExit {
  int code;
};

// The plan files: the current plan's name (without ".PLN"), which the file
// selection screen marks and starts on.
struct FileState {
  std::string planName;
};

struct Context {
  explicit Context(platform::Platform& p) : pf(p) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  platform::Platform& pf;
  ui::Configuration config;
  plan::PlanState plan;
  plan::Units units;
  DrawingState draw;
  ui::WindowStack windows;
  FileState files;
  print::PrintState print;
  uint8_t startupAttr = 7;  // the text attribute at start-up, put back at the end
  files::FileCalls fileCalls = files::systemFileCalls();  // what the program writes its files with

  gfx::Graphics& g() { return pf.gfx; }
  // Where the plan's elements are drawn now, as they look with the settings.
  plan::Canvas canvas() {
    return {pf.gfx, units, {config.drawFore, draw.lineType, draw.dimensionsInMm, metric()}, &draw.cursorPos};
  }
  bool metric() const { return config.measureSystem == ui::kMetric; }
};

}  // namespace kavo
