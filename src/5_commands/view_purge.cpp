// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/view_purge.h"

#include <algorithm>
#include <cstdio>

#include "1_platform/key_codes.h"
#include "2_plan/renderer.h"
#include "3_screen/keys.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "5_commands/alter_common.h"
#include "5_commands/plan_edits.h"

namespace kavo::alter {

namespace {

constexpr int kPageStep = 10;
// How long the loop waits for a key before it shows its prompt again.
constexpr int kPollTimeout_ms = 250;

void showPrompt(Context& ctx) {
  ui::showPromptLines(ctx, "VIEW/PURGE", "use Home End PgUp PgDn + - keys", "Esc to Quit",
                      ctx.config.promptColour);
}

void showOperation(Context& ctx, int p) {
  screen::showMessage(ctx, operationText(p));
  screen::showLengthAngle(ctx, std::string(categoryName(elementCategory(ctx.plan.slot(p).kind))));
}

// A key held down must not pile up steps: what was typed meanwhile goes.
void flushKeys(Context& ctx) {
  while (platform::keyPressed(ctx.pf)) platform::readKey(ctx.pf);
}

struct Viewer {
  Context& ctx;
  int p = 1;  // the current element

  int replayEnd() const { return ctx.plan.replayEnd; }
  int last() const { return std::max(replayEnd() - 1, 1); }

  // Elements 1 to p - 1 as drawn, p highlighted; `clear` starts afresh,
  // otherwise what is missing is drawn over the screen as it is.
  void showUpTo(bool clear) {
    if (clear) plan::clearDrawingArea(ctx.g());
    for (int i = 1; i < p; ++i) drawNormally(ctx, i);
    highlightElement(ctx, p);
  }

  void forward() {
    if (p + 1 >= replayEnd() || ctx.plan.slot(p + 1).kind == plan::kind::kEndMarker) return;
    drawNormally(ctx, p);
    ++p;
    highlightElement(ctx, p);
  }

  void back() {
    if (p <= 1) return;
    --p;
    showUpTo(true);
  }

  // Returns whether an element went.
  bool purge() {
    if (p >= replayEnd() || !plan::removeSlot(ctx.plan, p)) return false;
    ctx.plan.replayEnd = ctx.plan.nextSlot;
    ctx.plan.planModified = true;
    if (p > 1) --p;
    showUpTo(true);
    return true;
  }

  // Returns whether an element went.
  bool extendedKey(uint8_t scan) {
    switch (scan) {
      case key::kHome:
        p = 1;
        plan::clearDrawingArea(ctx.g());
        highlightElement(ctx, 1);
        break;
      case key::kEnd:
        p = last();
        showUpTo(false);
        break;
      case key::kPgUp:
        p = std::max(p - kPageStep, 1);
        showUpTo(true);
        break;
      case key::kPgDn:
        p = std::max(std::min(p + kPageStep, replayEnd() - 1), 1);
        showUpTo(false);
        break;
      case key::kDel: return purge();
      default: platform::beep(ctx.pf); break;
    }
    return false;
  }
};

}  // namespace

std::string operationText(int p) {
  char number[32];
  std::snprintf(number, sizeof number, "%8.2f", static_cast<double>(p));
  return std::string(" Operation # ") + number;
}

void viewPurge(Context& ctx) {
  DrawingState& d = ctx.draw;
  plan::PlanState& plan = ctx.plan;
  const Point cursor = d.cursorPos;
  const bool crossHairs = d.crossHairsOn;
  d.crossHairsOn = false;
  plan::clearDrawingArea(ctx.g());
  plan::redrawPlan(ctx.canvas(), ctx.plan);

  Viewer v{ctx};
  v.p = v.last();
  highlightElement(ctx, v.p);
  showOperation(ctx, v.p);
  showPrompt(ctx);
  int shown = v.p;
  const ui::KeySet keys = ui::keySet({0, key::kEsc, '+', '-', 'G', 'I', 'O', 'Q', 'S'});
  for (bool done = false; !done;) {
    bool purged = false;
    if (platform::waitForKey(ctx.pf, kPollTimeout_ms)) {
      const uint8_t key = ui::readKeyFromSet(ctx, keys);
      if (platform::ctrlHeld(ctx.pf) || platform::altHeld(ctx.pf)) platform::beep(ctx.pf);
      switch (key) {
        case '+': v.forward(); break;
        case '-': v.back(); break;
        case key::kEsc: done = true; break;
        case 0: purged = v.extendedKey(ui::readKeyRaw(ctx)); break;
        default: platform::beep(ctx.pf); break;  // G, I, O, Q and S typed as letters
      }
    }
    // After a purge the number may stay while the element and its
    // category change.
    if (v.p != shown || purged) {
      flushKeys(ctx);
      showOperation(ctx, v.p);
      shown = v.p;
    }
    showPrompt(ctx);
  }

  screen::clearOdometers(ctx);
  plan::clearDrawingArea(ctx.g());
  plan::redrawPlan(ctx.canvas(), ctx.plan);
  d.cursorPos = cursor;
  plan.nextSlot = std::clamp(plan.replayEnd, 1, plan::kMaxNextSlot);
  d.crossHairsOn = crossHairs;
  screen::showModeBox(ctx);
}

}  // namespace kavo::alter
