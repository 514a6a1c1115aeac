// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "6_program/opening_menu.h"

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/context.h"
#include "3_screen/cursor.h"
#include "3_screen/exit_program.h"
#include "3_screen/keys.h"
#include "3_screen/menu.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"
#include "4_services/file_selection.h"
#include "4_services/plan_file.h"
#include "4_services/printer_settings.h"
#include "5_commands/drawing_size.h"
#include "5_commands/printer_menus.h"
#include "6_program/colour_menu.h"
#include "6_program/program.h"
#include "6_program/tutorial.h"

namespace kavo::ui {

namespace {

// The screen row that both numbered menus here, the opening menu and the option menu, are placed
// at.
constexpr int kMenuRow = 15;

// Every window is closed before the console is cleared and the backdrop and help key box are
// painted again, so each showing of a menu starts on a bare screen.
void menuBackdrop(Context& ctx) {
  closeAllWindows(ctx);
  console::Console& c = ctx.pf.display.console;
  console::clrScr(c);
  paintBackdrop(ctx);
  helpKeyBox(ctx);
}

// The plan is emptied with the current scale factor and marked unmodified before the drawing
// screen opens; the drawing size is then chosen on the open screen.
void newPlan(Context& ctx) {
  closeAllWindows(ctx);
  plan::clearPlan(ctx.plan, ctx.units.scaleFactor);
  ctx.plan.planModified = false;
  screen::openDrawingScreen(ctx);
  commands::chooseDrawingSize(ctx);
}

// Returns false when the loaded plan's measurement system was refused.
bool openPlan(Context& ctx, const std::string& selected) {
  // A selected name with no file behind it skips both the clear and the load, so the plan already
  // in the table stays, and confirmPlanMode still decides on that name.
  if (files::fileExists(selected)) {
    plan::clearPlan(ctx.plan, ctx.units.scaleFactor);
    files::loadPlan(ctx, selected);
  }
  if (!files::confirmPlanMode(ctx, selected)) {
    closeAllWindows(ctx);
    return false;
  }
  ctx.plan.planModified = true;
  screen::openDrawingScreen(ctx);
  // The elements are drawn only once the drawing screen is open, and the status bar's line type
  // and speed follow.
  plan::redrawPlan(ctx.canvas(), ctx.plan);
  screen::showLineType(ctx, ctx.draw.lineType);
  screen::showSpeed(ctx);
  return true;
}

bool loadFromDisk(Context& ctx) {
  closeAllWindows(ctx);
  return openPlan(ctx, files::runFileSelection(ctx, files::FileOperation::kLoad));
}

// Returns true when the user chose to stay.
bool stayAfterQuitQuestion(Context& ctx) {
  // Only Esc, N and Y are accepted; Esc counts as Y, so anything but N ends the program with exit
  // code 0.
  const uint8_t answer = promptKey(ctx, "Quit Program?  Y or N ", keySet({key::kEsc, 'N', 'Y'}), 54, 10);
  if (answer != 'N') screen::exitProgram(ctx, 0);
  return true;
}

// Unless the printer data menu is left with Esc, the choices are shown and kept.
void printerOptions(Context& ctx) {
  closeAllWindows(ctx);
  // Leaving the printer data menu with Esc returns before the driver is prepared, so nothing is
  // shown or saved.
  if (print::printerDataMenu(ctx) == kMenuEsc) return;
  print::preparePrinterDriver(ctx);
  print::showPrinterSummary(ctx);
  saveSettings(ctx);
  closeAllWindows(ctx);
}

void optionMenu(Context& ctx) {
  // The backdrop is repainted on each pass because item 2's label depends on the mode that item 2
  // itself switches. The loop ends only through item 1, Esc, or Esc in the colour menu.
  for (;;) {
    menuBackdrop(ctx);
    // The active system is the one shown between << and >>.
    const std::string modes = ctx.metric() ? " Toggle between Modes         usa     << METRIC >> "
                                           : " Toggle between Modes      << USA >>     Metric    ";
    switch (runNumberedMenu(
        ctx, "Option Menu:",
        {" Save Option Settings and Exit ", modes, " Change Color Options  ", " Set Printer Options "},
        kMenuRow)) {
      case 1:
        saveSettings(ctx);
        closeAllWindows(ctx);
        return;
      case 2: toggleMeasureSystem(ctx); break;
      case 3:
        // Esc in the colour menu leaves the option menu as well, without saving the settings.
        if (colourMenu(ctx) == kMenuEsc) return;
        break;
      case 4: printerOptions(ctx); break;
      case kMenuEsc: closeAllWindows(ctx); return;
      case kMenuHelp:
        showHelpWindow(ctx, 2, 2, 78, 12, " Option Menu Help ",
                       {"", " Item 1. Save the current option settings and exit to Opening Menu.", "",
                        " Item 2. Switch drawing mode between USA (Feet/Inches) & Metric (mm).", "",
                        " Item 3. The Color Menu allows you to view & alter the screen colors.", "",
                        " Item 4. Set your printer options. (this can also be done at print time)",
                        "                                                                Hit Esc"});
        break;
      default: break;
    }
  }
}

// The tutorial runs on the plan in the table, not cleared or replayed.
void startTutorial(Context& ctx) {
  closeAllWindows(ctx);
  screen::openDrawingScreen(ctx);
  // Cross hairs go off and the tutorial starts at screen 0; tutorialStep with true then shows that
  // first page.
  ctx.draw.crossHairsOn = false;
  ctx.draw.tutorialScreen = 0;
  screen::tutorialStep(ctx, true);
}

// One showing of the menu; true once the drawing screen is open on a plan.
bool openingMenuOnce(Context& ctx) {
  menuBackdrop(ctx);
  switch (runNumberedMenu(
      ctx, "Do you want to:",
      {" Start a NEW Plan.  ", " Load a Plan from DISK ", " Kavo Tutorial ", " OPTION Menu          "},
      kMenuRow)) {
    // New plan and tutorial always end the menu; a load ends it only when openPlan accepted the
    // plan's mode.
    case 1: newPlan(ctx); return true;
    case 2: return loadFromDisk(ctx);
    case 3: startTutorial(ctx); return true;
    case 4: optionMenu(ctx); return false;
    // stayAfterQuitQuestion either ends the program or returns true, so this case always returns
    // false and the menu is shown again.
    case kMenuEsc: return !stayAfterQuitQuestion(ctx);
    case kMenuHelp:
      showHelpWindow(ctx, 2, 2, 78, 10, " Main Menu Selection ",
                     {" Item 1. Allows you to select a scale & then start a new plan.",
                      " Item 2. Brings you to the File Selection Screen to load a Plan from Disk.",
                      " Item 3. The Tutorial walks you through some Kavo routines.",
                      " Item 4. Toggle drawing modes, Change Screen Colors, Set Printer Data",
                      "                     Hit Esc"});
      return false;
    default: return false;
  }
}

}  // namespace

void openingMenu(Context& ctx) {
  for (;;) {
    // A BackToOpeningMenu thrown anywhere inside one showing is caught, and the menu is shown
    // afresh.
    try {
      if (openingMenuOnce(ctx)) break;
    } catch (const BackToOpeningMenu&) {
    }
  }
  // The cursor speed is reset only once a plan is open on the drawing screen.
  screen::resetSpeed(ctx);
}

void openPlanAtStart(Context& ctx, const std::string& name) {
  try {
    // Success resets the speed, as openingMenu would. A refused mode, or a BackToOpeningMenu from
    // the mode question, falls through to the opening menu.
    if (openPlan(ctx, name)) {
      screen::resetSpeed(ctx);
      return;
    }
  } catch (const BackToOpeningMenu&) {
  }
  openingMenu(ctx);
}

void toggleMeasureSystem(Context& ctx) {
  // dimensionsInMm follows the new system, and the cursor speed goes back to 0 on each switch.
  ctx.config.measureSystem = ctx.metric() ? kUsa : kMetric;
  ctx.draw.dimensionsInMm = ctx.metric();
  ctx.draw.cursorSpeed = 0;
}

}  // namespace kavo::ui
