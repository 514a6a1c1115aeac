// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer settings on the text screen: the current printer confirmed or
// changed, the driver files' extra printers, the laser resolution, and
// whether to print to scale. Each menu returns the user's last choice:
// ui::kMenuEsc when it was left with Esc, and the print command then stops.
#pragma once

#include <string>

namespace kavo {
struct Context;
}

namespace kavo::print {

// The summary window of the current printer, port and orientation.
void showPrinterSummary(Context& ctx);
// Asks whether to print with the current printer; N leads to the printer
// data menu and back. Returns kMenuEsc on Esc (the windows stay open).
int confirmPrinter(Context& ctx);
int printerDataMenu(Context& ctx);
int moreDriversMenu(Context& ctx);
int laserModeMenu(Context& ctx);
// Sets ScaleMode: full size or to scale; Esc means full size too.
int printScaleMenu(Context& ctx);

// "1/  8\" per Ft."-style numbers: ScaleFactor x 8 in three places (USA),
// x 100 in four (Metric).
std::string scaleNumber(const Context& ctx);

}  // namespace kavo::print
