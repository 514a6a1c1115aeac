// The drawing screen's layout: the drawing area (0, 0)-(639, 469), a
// separator at y = 470 and a one-row status bar of five boxes at y = 472:
//
//   odometers 0-250 | mode 250-325 | line type 325-430 | help 430-530 | speed 530-639
//
// While a line is pending the length-and-angle box (250-430) covers the mode
// and line-type boxes. Every status text is Small font, size 4. Each
// operation leaves the current viewport as it found it.
#pragma once

#include <string>

#include "context.h"

namespace kavo::screen {

constexpr gfx::ViewPort kDrawingArea{0, 0, 639, 469, true};

void openDrawingScreen(Context& ctx);
void clearDrawingArea(Context& ctx);  // also makes it the viewport
void replayPlan(Context& ctx);        // clear the drawing area and redraw the plan

void showModeBox(Context& ctx);
void showSpeed(Context& ctx);
void hideHelpReminder(Context& ctx);
void showHelpReminder(Context& ctx);
void clearOdometers(Context& ctx);
void showOdometers(Context& ctx);
void showLengthAngle(Context& ctx, const std::string& text);
void clearStatusBar(Context& ctx);
void restoreStatusBar(Context& ctx);
void drawLineTypeSample(Context& ctx, int type);

// The texts, for the boxes and for tests.
std::string speedText(const Context& ctx);                           // after " Speed "
std::string odometerText(const Context& ctx, Point from, Point to);  // after " Horiz "
std::string lengthAngleText(const Context& ctx, int x1, int y1, int x2, int y2);

}  // namespace kavo::screen
