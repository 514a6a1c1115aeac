// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/wall_spacing.h"

#include "1_platform/key_codes.h"
#include "3_screen/keys.h"

namespace kavo::commands {

namespace {

// The outer box runs from 50 pixels left and above the screen's centre to 50 right and below; the
// samples and text sit in a second viewport 2 pixels inside the frame, so their coordinates start
// at that inner corner.
constexpr int kHalfBox = 50;  // the box is 101 pixels square
constexpr int kMiddle = 50;   // the samples' middle, inside the box's 2-pixel margin

}  // namespace

// The spacing in pixels times the scale factor gives inches, and metric shows 25 mm to the inch.
// Spacing 6 with factor 2 is 12 units, shown as 12" or as 300 mm. A label longer than eight
// characters is cut to its first eight.
std::string wallSpacingLabel(int spacing, int scaleFactor, bool metric) {
  const long units = long{spacing} * scaleFactor;
  const std::string label = metric ? std::to_string(25 * units) + " mm" : std::to_string(units) + "\"";
  return label.substr(0, 8);
}

void chooseWallSpacing(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  int& spacing = ctx.draw.wallSpacing;
  // Kept so that Esc can bring back the spacing the box opened with, after any number of steps.
  const int remembered = spacing;
  const gfx::ViewPort saved = g.viewport;
  g.text.font = gfx::kSmallFont;
  g.text.direction = gfx::kHorizDir;
  g.text.size = 4;
  g.text.horiz = gfx::kCentreText;
  g.text.vert = gfx::kVCentreText;
  const int cx = gfx::maxX(g) / 2, cy = gfx::maxY(g) / 2;
  gfx::setViewport(g, {cx - kHalfBox, cy - kHalfBox, cx + kHalfBox, cy + kHalfBox, true});
  gfx::clearViewport(g);
  gfx::rectangle(g, 0, 0, 2 * kHalfBox, 2 * kHalfBox);
  gfx::setViewport(g, {cx - kHalfBox + 2, cy - kHalfBox + 2, cx + kHalfBox - 2, cy + kHalfBox - 2, false});
  // One text row is the height of "M" plus a pixel; the three help lines take rows 1 to 3 and the
  // Enter line sits one row above 100.
  const int h = gfx::textHeight(g, "M") + 1, m = kMiddle;
  gfx::outTextXY(g, m, h, "Up / Dn Arrows");
  gfx::outTextXY(g, m, 2 * h, "adjust space");
  gfx::outTextXY(g, m, 3 * h, "between lines");
  gfx::outTextXY(g, m, 100 - h, "Enter to Select");

  // An extended key arrives as 0, which only redraws, and then its scan
  // code: Up is H, Down is P.
  const ui::KeySet keys = ui::keySet({0, key::kEnter, key::kEsc, '2', '8', 'H', 'P'});
  uint8_t key;
  do {
    const std::string label = wallSpacingLabel(spacing, ctx.units.scaleFactor, ctx.metric());
    gfx::outTextXY(g, 20, m - h, label);
    gfx::line(g, m - 20, m, m + 20, m);
    gfx::line(g, m - 20, m + spacing, m + 20, m + spacing);
    key = ui::readKeyFromSet(ctx, keys);
    // Drawing the moved line and the label again in colour 0 wipes them before the spacing
    // changes. The fixed upper line is only ever drawn over, so it stays. The drawing colour is
    // then put back for the next pass.
    g.colour = 0;
    gfx::line(g, m - 20, m + spacing, m + 20, m + spacing);
    gfx::outTextXY(g, 20, m - h, label);
    g.colour = ctx.config.drawFore;
    if (key == key::kEsc) spacing = remembered;
    // Steps stop at the bounds: at 2 a narrowing key does nothing, and at 36 a widening key does
    // nothing.
    if ((key == '8' || key == 'H') && spacing > kMinWallSpacing) --spacing;
    if ((key == '2' || key == 'P') && spacing < kMaxWallSpacing) ++spacing;
  } while (key != key::kEnter && key != key::kEsc);
  gfx::setViewport(g, saved);
}

}  // namespace kavo::commands
