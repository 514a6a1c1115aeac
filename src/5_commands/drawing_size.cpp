// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/drawing_size.h"

#include "1_platform/key_codes.h"
#include "2_plan/units.h"
#include "3_screen/keys.h"
#include "3_screen/status_bar.h"
#include "3_screen/tutorial_box.h"

namespace kavo::commands {

namespace {

constexpr int kMaxScale = 29;
constexpr int kAreaWidth = 640, kAreaHeight = 470;

void centredAt(gfx::Graphics& g, int y, std::string_view text) {
  gfx::outTextXY(g, gfx::maxX(g) / 2, y, text);
}

}  // namespace

// Each pixel of the area stands for `scale` inches, so feet are w / 12 and millimetres are w * 25;
// at scale 1 that gives 53 ft x 39 ft (640 / 12, 470 / 12) or 16000 mm x 11750 mm, the defaults
// the screen names.
std::string drawingSizeText(int scale, bool metric) {
  const long w = long{kAreaWidth} * scale, h = long{kAreaHeight} * scale;
  if (metric) return std::to_string(w * 25) + " mm   x  " + std::to_string(h * 25) + " mm";
  return std::to_string(w / 12) + " ft   x  " + std::to_string(h / 12) + " ft";
}

void chooseDrawingSize(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  const bool metric = ctx.metric();
  screen::hideHelpReminder(ctx);
  // The scale starts at 1 both here and in the units, whatever an earlier plan used.
  int scale = 1;
  ctx.units.scaleFactor = 1;
  // The prompt colour taken here is the one each new size line is drawn in after the old one is
  // erased.
  const int remembered = g.colour;
  g.colour = ctx.config.promptColour;
  g.text = {gfx::kTriplexFont, gfx::kHorizDir, 3, gfx::kCentreText, gfx::kTopText};
  centredAt(g, 70, "SELECT the MAXIMUM SIZE of your NEW PLAN");
  centredAt(g, 150,
            metric ? "The DEFAULT SIZE is 16000 mm by 11750 mm." : "The DEFAULT SIZE is 53 ft. by 39 ft.");
  centredAt(g, 330, "Press \"+\" or \"-\" to change the Size.");
  centredAt(g, 250, drawingSizeText(scale, metric));
  centredAt(g, 400, "<Enter> to select Current Size.");
  centredAt(g, 420, "<Esc> for Default Size.");
  if (ctx.draw.tutorialActive) {
    static constexpr std::string_view kTutorialLines[] = {
        "                SET MAXIMUM DRAWING SIZE",
        "",
        "Press +  or -  to change the maximum size of your new drawing.",
        "",
        "Press Enter to accept the currently displayed size.",
        "",
        "Press Esc to accept the default setting.",
        "",
        "",
        "NOTE:",
        "Use the smallest setting that will accomodate your drawing.",
    };
    screen::showMessageBox(ctx, kTutorialLines);
  }

  uint8_t key;
  do {
    key = ui::readKeyFromSet(ctx, ui::keySet({'+', '-', key::kEnter, key::kEsc}));
    // The old line is kept before the scale changes, so it can be overdrawn in colour 0 and the
    // new one drawn in its place; Esc goes back to scale 1 and shows that before the loop ends.
    const std::string before = drawingSizeText(scale, metric);
    // + stops at 29 and - stops at 1, so the cast below always fits in a byte.
    if (key == '+') scale = std::min(scale + 1, kMaxScale);
    if (key == '-' && scale > 1) --scale;
    if (key == key::kEsc) scale = 1;
    g.colour = 0;
    centredAt(g, 250, before);
    g.colour = remembered;
    centredAt(g, 250, drawingSizeText(scale, metric));
  } while (key != key::kEnter && key != key::kEsc);

  ctx.units.scaleFactor = static_cast<uint8_t>(scale);
  plan::setHeaderScaleFactor(ctx.plan, ctx.units.scaleFactor);
  g.colour = ctx.config.drawFore;
  plan::clearDrawingArea(g);
  screen::showSpeed(ctx);
  // Only scale 1 gets the wider wall spacing of 4; every larger scale gets 2.
  ctx.draw.wallSpacing = scale == 1 ? 4 : 2;
  screen::showHelpReminder(ctx);
}

}  // namespace kavo::commands
