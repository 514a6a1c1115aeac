// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "6_program/plan_keys.h"

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/exit_program.h"
#include "3_screen/keys.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"
#include "4_services/file_selection.h"
#include "4_services/plan_file.h"
#include "5_commands/drawing_size.h"
#include "6_program/opening_menu.h"
#include "6_program/program.h"
#include "6_program/tutorial.h"

namespace kavo::screen {

namespace {

// Both the abandon and the load questions accept only Esc, A and S.
uint8_t readAnswer(Context& ctx) { return ui::readKeyFromSet(ctx, ui::keySet({key::kEsc, 'A', 'S'})); }

// The plan is replayed over the cleared drawing area, and the help reminder that the questions hid
// comes back.
void backToThePlan(Context& ctx) {
  replayPlan(ctx);
  showHelpReminder(ctx);
}

// The abandon question: A, or S once the plan is saved; 0 when the user
// stays with the plan (Esc, or a save cancelled or failed), which is shown again.
uint8_t askToAbandon(Context& ctx) {
  hideHelpReminder(ctx);
  plan::clearDrawingArea(ctx.g());
  ui::showAbandonQuestion(ctx);
  const uint8_t answer = readAnswer(ctx);
  // savePlan runs only for S. A save that is cancelled or fails falls through like Esc, so the
  // plan is redrawn and 0 returned.
  if (answer == 'A' || (answer == 'S' && files::savePlan(ctx))) return answer;
  backToThePlan(ctx);
  return 0;
}

// The plan goes, and the opening menu chooses what comes next.
void toOpeningMenu(Context& ctx) {
  platform::enterText(ctx.pf);
  // The plan is emptied and marked unmodified; openingMenu returns only once the drawing screen is
  // open on some plan.
  plan::clearPlan(ctx.plan, ctx.units.scaleFactor);
  ctx.plan.planModified = false;
  ui::openingMenu(ctx);
}

}  // namespace

void loadKey(Context& ctx) {
  // The question is asked only for a modified plan outside the tutorial. Esc or a failed save
  // replays the plan and loads nothing; otherwise the plan's name is forgotten.
  if (ctx.plan.planModified && !ctx.draw.tutorialActive) {
    plan::clearDrawingArea(ctx.g());
    ui::showLoadQuestion(ctx);
    const uint8_t answer = readAnswer(ctx);
    if (answer == key::kEsc || (answer == 'S' && !files::savePlan(ctx))) return replayPlan(ctx);
    ctx.files.planName.clear();
  }
  platform::enterText(ctx.pf);
  const std::string selected = files::runFileSelection(ctx, files::FileOperation::kLoad);
  // As in openPlan, a name with no file keeps the current plan in the table.
  if (files::fileExists(selected)) {
    plan::clearPlan(ctx.plan, ctx.units.scaleFactor);
    files::loadPlan(ctx, selected);
  }
  // A refused mode goes through the opening menu, which returns with a plan open; in the tutorial
  // its page is then shown again.
  if (files::confirmPlanMode(ctx, selected)) {
    openDrawingScreen(ctx);
    replayPlan(ctx);
    showSpeed(ctx);
    if (ctx.draw.tutorialActive) tutorialStep(ctx, true);
  } else {
    ui::closeAllWindows(ctx);
    ui::openingMenu(ctx);
    if (ctx.draw.tutorialActive) showTutorialPageAgain(ctx);
  }
}

void saveKey(Context& ctx) {
  // The plan is redrawn whether or not the save succeeded.
  files::savePlan(ctx);
  plan::redrawPlan(ctx.canvas(), ctx.plan);
}

void deleteFileKey(Context& ctx) {
  platform::enterText(ctx.pf);
  // The selection screen covers the plan, so the drawing screen is reopened and the plan replayed
  // after the deletion.
  files::deletePlanFile(ctx, files::runFileSelection(ctx, files::FileOperation::kDelete));
  openDrawingScreen(ctx);
  replayPlan(ctx);
}

// In the tutorial a new plan is started without the question.
void newPlanKey(Context& ctx) {
  const bool tutorial = ctx.draw.tutorialActive;
  // In the tutorial askToAbandon is skipped, so the help reminder and drawing area are cleared
  // here instead.
  if (tutorial) hideHelpReminder(ctx), plan::clearDrawingArea(ctx.g());
  const uint8_t answer = tutorial ? 'A' : askToAbandon(ctx);
  // 0 means the user stays; askToAbandon has already redrawn the plan.
  if (!answer) return;
  // Only A forgets the name; after S the just-saved plan's name is kept.
  if (answer == 'A') ctx.files.planName.clear();
  plan::clearDrawingArea(ctx.g());
  plan::clearPlan(ctx.plan, ctx.units.scaleFactor);
  ctx.plan.planModified = false;
  commands::chooseDrawingSize(ctx);
  // The new plan has no anchor point, so a pending line is dropped and the odometers cleared.
  ctx.draw.linePending = false;
  clearOdometers(ctx);
  if (tutorial) tutorialStep(ctx, true);
}

void abandonKey(Context& ctx) {
  const uint8_t answer = askToAbandon(ctx);
  if (!answer) return;
  // Only A drops a pending line; after a save it is left as it is.
  if (answer == 'A') ctx.draw.linePending = false;
  toOpeningMenu(ctx);
}

void leaveQuestion(Context& ctx) {
  hideHelpReminder(ctx);
  plan::clearDrawingArea(ctx.g());
  const uint8_t answer = ui::askLeaveDrawing(ctx);
  // A or X ends the program with exit code 0 without saving. Any other answer but Esc tries a
  // save, and a failed save returns to the plan.
  if (answer == 'A' || answer == 'X') exitProgram(ctx, 0);
  if (answer == key::kEsc || !files::savePlan(ctx)) return backToThePlan(ctx);
  toOpeningMenu(ctx);
}

}  // namespace kavo::screen
