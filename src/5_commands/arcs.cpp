// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/arcs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "1_platform/key_codes.h"
#include "2_plan/angles.h"
#include "2_plan/renderer.h"
#include "3_screen/cursor.h"
#include "3_screen/keys.h"
#include "3_screen/questions.h"
#include "3_screen/status_bar.h"
#include "3_screen/typed_move.h"
#include "5_commands/command_keys.h"
#include "5_commands/plan_full.h"

namespace kavo::commands {

namespace {

constexpr uint8_t kCentreKey = 197;
constexpr double kLimit = 32767;
constexpr int kRimOffset = 20;  // how far the cursor jumps off the chord for the rim
constexpr int kCross = 3;       // half the size of the crosses on the ends

// The phase prompt's first line names the end to place; the rim has its own.
constexpr const char* kEndWords[] = {"FIRST", "SECOND", ""};

std::string phaseLine(int phase) {
  if (phase == 2) return "Move the Rim of the Arc with the Cursor";
  return std::string("Move the Cursor to the ") + kEndWords[phase] + " end of the Arc";
}

// The phase prompts show even with prompts turned off: they tell which point
// the cursor is placing.
void showPhasePrompt(Context& ctx, int phase) {
  if (phase > 0) ui::showPromptLines(ctx, phaseLine(phase - 1), "", "", 0);
  ui::showPromptLines(ctx, phaseLine(phase), "then press ENTER", "Esc to Quit", ctx.config.promptColour);
}

plan::PlanElement arcElement(const Arc& a, uint16_t style) {
  plan::PlanElement e = plan::makeElement(plan::kind::kArc, a.cx, a.cy, a.start, a.end, style);
  plan::setText(e, std::to_string(a.radius));
  return e;
}

struct ArcRun {
  Point point[3];  // first end, second end, rim
  bool set[3] = {};
  Arc current;
  Arc shown;  // the arc on the screen, drawn in `shownStyle`
  uint16_t shownStyle = 0;
  int phase = 0;
  bool rimEntered = false;
};

// The live arc follows the points: the one on the screen is drawn again in
// colour 0, in the style it was drawn in, and the new one drawn.
void updateArc(Context& ctx, ArcRun& run, bool erasePrevious) {
  gfx::Graphics& g = ctx.g();
  g.writeMode = gfx::kCopyPut;
  if (erasePrevious && run.shown.valid)
    plan::draw(ctx.canvas(), arcElement(run.shown, run.shownStyle), plan::Ink::in(0));
  g.colour = ctx.config.drawFore;
  if (run.set[0] && run.set[1] && run.set[2])
    arcThrough(run.current, run.point[0], run.point[1], run.point[2]);
  if (run.current.valid)
    plan::draw(ctx.canvas(), arcElement(run.current, ctx.draw.lineType), plan::Ink::screen());
  run.shown = run.current;
  run.shownStyle = ctx.draw.lineType;
}

void drawCross(Context& ctx, Point p) {
  gfx::Graphics& g = ctx.g();
  gfx::line(g, p.x - kCross, p.y, p.x + kCross, p.y);
  gfx::line(g, p.x, p.y - kCross, p.x, p.y + kCross);
}

int16_t clampTo(int v, int hi) { return static_cast<int16_t>(std::clamp(v, 0, hi)); }

// The rim starts 20 pixels right of the chord's middle when the chord is
// upright, else 20 pixels below it, so the first arc shown bulges away from
// the chord. The cursor stays in the drawing area.
void enterRim(Context& ctx, ArcRun& run) {
  DrawingState& d = ctx.draw;
  const Point a = run.point[0], b = run.point[1];
  screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
  const Point mid{static_cast<int16_t>(std::min(a.x, b.x) + std::abs(a.x - b.x) / 2),
                  static_cast<int16_t>(std::min(a.y, b.y) + std::abs(a.y - b.y) / 2)};
  d.anchorPoint = mid;
  const bool steep = std::abs(a.y - b.y) >= std::abs(a.x - b.x);
  d.cursorPos = {clampTo(mid.x + (steep ? kRimOffset : 0), plan::kDrawingArea.x2 - plan::kDrawingArea.x1),
                 clampTo(mid.y + (steep ? 0 : kRimOffset), plan::kDrawingArea.y2 - plan::kDrawingArea.y1)};
  screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
  run.rimEntered = true;
}

void appendArc(Context& ctx, const Arc& arc) {
  plan::appendElement(ctx.plan, arcElement(arc, ctx.draw.lineType));
  ctx.plan.planModified = true;
}

void runArc(Context& ctx) {
  DrawingState& d = ctx.draw;
  ArcRun run;
  showPhasePrompt(ctx, 0);
  d.anchorPoint = d.cursorPos;
  uint8_t key;
  do {
    if (run.phase == 2 && !run.rimEntered) enterRim(ctx, run);
    screen::showOdometers(ctx);
    run.point[run.phase] = d.cursorPos;
    run.set[run.phase] = true;
    // The arcs are drawn in copy mode: the cursor is taken off meanwhile, or
    // removing it would leave its pixels where an arc was erased.
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    updateArc(ctx, run, true);
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    // An extended key is taken a byte at a time: its scan code comes on the
    // next pass and acts as the character with that code (Up as H).
    key = ui::readKeyUpper(ctx);
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
    if (key == key::kEnter) {
      d.anchorPoint = d.cursorPos;
      screen::clearOdometers(ctx);
      if (run.phase < 2) drawCross(ctx, run.point[run.phase]);
      run.phase = (run.phase + 1) % 3;
      if (run.phase == 0) return appendArc(ctx, run.current);
      run.point[run.phase] = d.cursorPos;
      run.set[run.phase] = false;
      showPhasePrompt(ctx, run.phase);
      updateArc(ctx, run, false);
    } else if (isCursorKey(key) || key == kCentreKey || screen::isTypedMoveKey(ctx)) {
      screen::moveCursorKey(ctx);
    }
    screen::drawCursor(ctx, d.cursorPos.x, d.cursorPos.y);
  } while (key != key::kEsc);
  screen::clearOdometers(ctx);
}

}  // namespace

void arcThrough(Arc& arc, Point p1, Point p2, Point p3) {
  arc.valid = false;
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  const double d = 2 * ((x1 - x2) * (y2 - y3) - (x2 - x3) * (y1 - y2));
  if (d == 0) return;
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  const double cx = ((s1 - s2) * (y2 - y3) - (s2 - s3) * (y1 - y2)) / d;
  const double cy = ((x1 - x2) * (s2 - s3) - (x2 - x3) * (s1 - s2)) / d;
  const double r = std::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy));
  const auto outside = [](double v) { return v < -kLimit || v > kLimit; };
  if (outside(cx) || outside(cy) || outside(r)) return;

  arc.cx = static_cast<int16_t>(std::lround(cx));
  arc.cy = static_cast<int16_t>(std::lround(cy));
  arc.radius = static_cast<int16_t>(std::lround(r));
  // Screen y grows downwards, angles upwards.
  const auto angleOf = [&](Point p) {
    return static_cast<int>(std::lround(plan::degreesOf(plan::arcTan2(cy - p.y, p.x - cx))));
  };
  const int m = angleOf(p3);
  int start = angleOf(p1), end = angleOf(p2);
  // Of the two arcs between the ends, the one that holds the rim's angle.
  const auto wrap = [&] {
    if (start < end) std::swap(start, end);
    end += 360;
  };
  if (m < start) {
    if (end < m)
      std::swap(start, end);
    else
      wrap();
  } else if (end < m) {
    wrap();
  }
  if (start > 360) start -= 360;
  if (end > 360) end -= 360;
  if (start < 0) start += 360;
  arc.start = static_cast<int16_t>(start);
  arc.end = static_cast<int16_t>(end);
  arc.valid = true;
}

void arcCommand(Context& ctx) {
  if (!refuseWhenFull(ctx)) runArc(ctx);
  screen::replayPlan(ctx);
}

}  // namespace kavo::commands
