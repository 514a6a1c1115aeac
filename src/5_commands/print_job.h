// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print command: the printer's state, the settings menus, and the print
// job that replays the plan onto the printer's page with its footer and
// scale label.
#pragma once

#include <functional>
#include <string>

#include "2_plan/ink.h"
#include "3_screen/context.h"
#include "4_services/page_placement.h"

namespace kavo::print {

// Alt+P (with PrinterCheck set by the key loop). Returns with the drawing
// screen open and the plan redrawn.
void printPlan(Context& ctx);
// 0 when the printer is ready or not asked (PrinterCheck off, or a port
// other than LPT 1); else the trouble of troubleOf() in cups_printer.h.
int printerStatus(Context& ctx);
// The trouble text over the drawing screen.
void showPrinterTrouble(Context& ctx, int status);
// Opens the printer's device, draws the plan, footer and scale label on its
// page, and closes it, which prints the page.
void printJob(Context& ctx);
// What the print job draws on the open device, with the page factors in
// PrintScaleX and PrintScaleY: the footer, the plan through the page
// transform (the factors times the corrections) and, to scale, the scale
// label. Leaves the factors as they were and PrintMode off. An export draws
// its page through here too, so a printout and an export cannot differ.
// `drawn` hears of each part of the page once it is drawn.
void drawPage(Context& ctx, double correctionX, double correctionY, const plan::Ink& ink = plan::Ink::paper(),
              const std::function<void(PagePart)>& drawn = nullptr);
void drawPlanFooter(Context& ctx);
void drawScaleLabel(Context& ctx);
std::string scaleLabel(const Context& ctx);
void showDriverLoadFailure(Context& ctx);

}  // namespace kavo::print
