// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing screen's layout: the drawing area (0, 0)-(639, 469), a
// separator at y = 470 and a one-row status bar of five boxes at y = 472:
//
//   odometers 0-250 | mode 250-325 | line type 325-430 | help 430-530 | speed 530-639
//
// While a line is pending the length-and-angle box (250-430) covers the mode
// and line-type boxes. Every status text is Small font, size 4. Each
// operation leaves the current viewport as it found it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "3_screen/context.h"

namespace kavo::screen {

void openDrawingScreen(Context& ctx);
// Clears the drawing area, redraws the plan, and shows the line type again.
void replayPlan(Context& ctx);
// Sets the line type and shows its sample in the status bar (types 0 to 2).
void showLineType(Context& ctx, int type);

void showModeBox(Context& ctx);
void showSpeed(Context& ctx);
void hideHelpReminder(Context& ctx);
void showHelpReminder(Context& ctx);
void clearOdometers(Context& ctx);
void showOdometers(Context& ctx);
void showLengthAngle(Context& ctx, const std::string& text);
// The whole status bar row cleared, and the speed, help reminder and line
// type shown again: the frame of figure placement.
void clearStatusBar(Context& ctx);
void restoreStatusBar(Context& ctx);
// A message in the odometer box, in the prompt colour, until the box is next used.
void showMessage(Context& ctx, const std::string& text);
// A measured floor area in the odometer box, in the prompt colour: square
// feet (USA) or square metres (Metric).
void showAreaTotal(Context& ctx, double total);

// A text in the mode box, left-aligned in the prompt colour: the typed-move
// entry and its refusals. `fitsModeBox` says whether a text fits in the box.
void showModeBoxText(Context& ctx, const std::string& text);
bool fitsModeBox(Context& ctx, const std::string& text);
// The mode box's pixels, to put back what it showed before such a text.
std::vector<uint8_t> saveModeBox(Context& ctx);
void restoreModeBox(Context& ctx, const std::vector<uint8_t>& pixels);

// The texts, for the boxes and for tests.
std::string speedText(const Context& ctx);                           // after " Speed "
std::string odometerText(const Context& ctx, Point from, Point to);  // after " Horiz "
std::string lengthAngleText(const Context& ctx, int x1, int y1, int x2, int y2);
std::string areaTotalText(const Context& ctx, double total);

}  // namespace kavo::screen
