// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/status_bar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "2_plan/angles.h"
#include "2_plan/renderer.h"
#include "2_plan/units.h"

namespace kavo::screen {

namespace {

// All boxes share the 8-pixel row from y = 472 to 479. Neighbouring boxes share their edge column,
// for example 250 and 325. The length-and-angle box spans both the mode and line-type boxes, and
// kStatusRow spans the whole row.
constexpr gfx::ViewPort kOdometerBox{0, 472, 250, 479, true};
constexpr gfx::ViewPort kModeBox{250, 472, 325, 479, true};
constexpr gfx::ViewPort kLineTypeBox{325, 472, 430, 479, true};
constexpr gfx::ViewPort kHelpBox{430, 472, 530, 479, true};
constexpr gfx::ViewPort kSpeedBox{530, 472, 639, 479, true};
constexpr gfx::ViewPort kLengthAngleBox{250, 472, 430, 479, true};
constexpr gfx::ViewPort kStatusRow{0, 472, 639, 479, true};

// Runs `paint(w, h)` with `box` as the viewport, then puts the viewport back.
template <class Paint>
void inBox(Context& ctx, const gfx::ViewPort& box, Paint&& paint) {
  // The text font, direction and size are set here but not restored. Only the viewport is put
  // back.
  gfx::Graphics& g = ctx.g();
  const gfx::ViewPort saved = g.viewport;
  gfx::setViewport(g, box);
  g.text.font = gfx::kSmallFont;
  g.text.direction = gfx::kHorizDir;
  g.text.size = 4;
  // w and h are the largest coordinates inside the box, not pixel counts. For the mode box, w =
  // 325 - 250 = 75 and h = 7, so it has 76 by 8 pixels.
  paint(box.x2 - box.x1, box.y2 - box.y1);
  gfx::setViewport(g, saved);
}

void justify(gfx::Graphics& g, int horiz) {
  g.text.horiz = horiz;
  // Vertical centring makes y = (h - 2) / 2 = 2 the middle of every 8-pixel box.
  g.text.vert = gfx::kVCentreText;
}

// `text` alone in `box`, `x` pixels from its left, in the prompt colour.
void showPromptText(Context& ctx, const gfx::ViewPort& box, int x, const std::string& text) {
  inBox(ctx, box, [&](int, int h) {
    gfx::Graphics& g = ctx.g();
    gfx::clearViewport(g);
    const int colour = g.colour;
    g.colour = ctx.config.promptColour;
    justify(g, gfx::kLeftText);
    gfx::outTextXY(g, x, (h - 2) / 2, text);
    // Only the colour is put back; the justification stays left.
    g.colour = colour;
  });
}

// Puts back the drawing foreground and background after status text has been drawn.
void drawingColours(Context& ctx) {
  ctx.g().colour = ctx.config.drawFore;
  gfx::setBkColour(ctx.g(), ctx.config.drawBack);
}

// Right-aligned in at least `width` characters with one decimal; fixed1(2.5, 4) gives " 2.5".
std::string fixed1(double v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*.1f", width, v);
  return buf;
}

}  // namespace

void replayPlan(Context& ctx) {
  plan::clearDrawingArea(ctx.g());
  plan::redrawPlan(ctx.canvas(), ctx.plan);
  showLineType(ctx, ctx.draw.lineType);
}

// Graphics starts in copy mode with the drawing colours. The separator at y = 470 is drawn while
// the viewport still covers the whole screen. The viewport is then narrowed to the drawing area,
// which every status box leaves in place. The line type is reset to 0.
void openDrawingScreen(Context& ctx) {
  platform::enterGraphics(ctx.pf);
  gfx::Graphics& g = ctx.g();
  gfx::clearViewport(g);
  g.writeMode = gfx::kCopyPut;
  drawingColours(ctx);
  gfx::line(g, 0, 470, 639, 470);
  gfx::setViewport(g, plan::kDrawingArea);
  showModeBox(ctx);
  showSpeed(ctx);
  showHelpReminder(ctx);
  ctx.draw.lineType = 0;
  showLineType(ctx, 0);
}

void showModeBox(Context& ctx) {
  inBox(ctx, kModeBox, [&](int w, int h) {
    gfx::Graphics& g = ctx.g();
    gfx::clearViewport(g);
    const int colour = g.colour;
    g.colour = 1;
    justify(g, gfx::kCentreText);
    // Colour 1 is used here, not the prompt colour.
    gfx::outTextXY(g, (w - 2) / 2, (h - 2) / 2, ctx.metric() ? "Metric" : "USA");
    g.colour = colour;
  });
  // Re-applies the current line type to the graphics state and redraws its sample.
  showLineType(ctx, ctx.draw.lineType);
}

void showModeBoxText(Context& ctx, const std::string& text) { showPromptText(ctx, kModeBox, 2, text); }

bool fitsModeBox(Context& ctx, const std::string& text) {
  bool fits = false;
  // The text starts 2 pixels in, so it fits when 2 plus its width is at most w (75 for the mode
  // box).
  inBox(ctx, kModeBox, [&](int w, int) { fits = 2 + gfx::textWidth(ctx.g(), text) <= w; });
  return fits;
}

std::vector<uint8_t> saveModeBox(Context& ctx) {
  std::vector<uint8_t> pixels;
  // Reads the pixels row by row, (w + 1) × (h + 1) = 76 × 8 = 608 bytes. restoreModeBox writes
  // them back in the same order.
  inBox(ctx, kModeBox, [&](int w, int h) {
    for (int y = 0; y <= h; ++y)
      for (int x = 0; x <= w; ++x) pixels.push_back(static_cast<uint8_t>(gfx::getPixel(ctx.g(), x, y)));
  });
  return pixels;
}

void restoreModeBox(Context& ctx, const std::vector<uint8_t>& pixels) {
  inBox(ctx, kModeBox, [&](int w, int h) {
    size_t i = 0;
    for (int y = 0; y <= h; ++y)
      for (int x = 0; x <= w && i < pixels.size(); ++x) gfx::putPixel(ctx.g(), x, y, pixels[i++]);
  });
}

// Metric shows one step as (speed + 1) × per millimetres. USA speed 0 shows per inches; higher
// speeds show feet with one decimal. For example, speed 3 with per = 6 gives 24 / 12 = " 2.0 ft".
std::string speedText(const Context& ctx) {
  const long s = ctx.draw.cursorSpeed, per = plan::lengthPerPixel(ctx.units, ctx.metric());
  std::string t;
  if (ctx.metric())
    t = std::to_string((s + 1) * per) + " mm";
  else if (s == 0)
    t = std::to_string(per) + " in";
  else
    t = fixed1(static_cast<double>(s + 1) * per / 12.0, 4) + " ft";
  // Cut to 8 characters so that " Speed " plus the text stays inside the speed box.
  return t.substr(0, 8);
}

void showSpeed(Context& ctx) {
  inBox(ctx, kSpeedBox, [&](int, int h) {
    gfx::Graphics& g = ctx.g();
    gfx::clearViewport(g);
    justify(g, gfx::kLeftText);
    gfx::outTextXY(g, 0, (h - 2) / 2, " Speed " + speedText(ctx));
  });
}

void hideHelpReminder(Context& ctx) {
  inBox(ctx, kHelpBox, [&](int, int) { gfx::clearViewport(ctx.g()); });
}

void showHelpReminder(Context& ctx) {
  inBox(ctx, kHelpBox, [&](int, int h) {
    justify(ctx.g(), gfx::kLeftText);
    gfx::outTextXY(ctx.g(), 2, (h - 2) / 2, " F1 = HELP");
  });
}

void clearOdometers(Context& ctx) {
  inBox(ctx, kOdometerBox, [&](int, int) { gfx::clearViewport(ctx.g()); });
  drawingColours(ctx);
}

std::string odometerText(const Context& ctx, Point from, Point to) {
  // Inches (USA) or millimetres (Metric).
  const long per = plan::lengthPerPixel(ctx.units, ctx.metric());
  // The coordinates are widened to long before subtracting. For USA, a horizontal distance of 30
  // inches becomes "2 ft  6 in".
  const long h = std::labs(long{from.x} - to.x) * per, v = std::labs(long{from.y} - to.y) * per;
  if (ctx.metric()) return std::to_string(h) + " mm" + "   Vert " + std::to_string(v) + " mm";
  return std::to_string(h / 12) + " ft  " + std::to_string(h % 12) + " in" + "  Vert " +
         std::to_string(v / 12) + " ft  " + std::to_string(v % 12) + " in      ";
}

void showOdometers(Context& ctx) {
  inBox(ctx, kOdometerBox, [&](int, int h) {
    gfx::Graphics& g = ctx.g();
    gfx::clearViewport(g);
    justify(g, gfx::kLeftText);
    gfx::outTextXY(g, 0, (h - 2) / 2,
                   " Horiz " + odometerText(ctx, ctx.draw.anchorPoint, ctx.draw.cursorPos));
  });
  // The drawing colours are set again after the status text.
  drawingColours(ctx);
}

std::string lengthAngleText(const Context& ctx, int x1, int y1, int x2, int y2) {
  const long dx = std::labs(long{x2} - x1), dy = std::labs(long{y2} - y1);
  // Pixel length is the rounded Euclidean distance; dx = 3, dy = 4 gives 5.
  const long len = std::lround(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  const long per = plan::lengthPerPixel(ctx.units, ctx.metric());
  std::string length;
  if (ctx.metric()) {
    length = std::to_string(len * per) + " mm";
  } else {
    const double f = per * (len / 12.0);
    const double whole = std::trunc(f);
    // This is the fractional feet × 12, rounded to whole inches. With per = 6 and len = 5, f =
    // 2.5, so whole = 2 and inches = lround(50 × 0.12) = 6, giving "2' 6''". A fraction of about
    // .96 or more rounds to 12.
    const long inches = std::lround(((f * 100) - (whole * 100)) * 0.12);
    length = std::to_string(static_cast<long>(whole)) + "' " + std::to_string(inches) + "''";
  }
  length = length.substr(0, 13);
  // The vertical difference is y1 - y2 because screen y grows downwards, so a line going up the
  // screen gets the positive value.
  const double a = plan::degreesOf(plan::arcTan2(y1 - y2, x2 - x1));
  // The length part is at most 13 characters; the whole text is cut to 25 characters.
  return (length + "     " + fixed1(a, 3) + " degrees").substr(0, 25);
}

void showLengthAngle(Context& ctx, const std::string& text) {
  inBox(ctx, kLengthAngleBox, [&](int w, int h) {
    gfx::Graphics& g = ctx.g();
    gfx::clearViewport(g);
    const int colour = g.colour;
    g.colour = ctx.config.promptColour;
    justify(g, gfx::kCentreText);
    gfx::outTextXY(g, (w - 2) / 2, (h - 2) / 2, text.substr(0, 25));
    g.colour = colour;
  });
}

void clearStatusBar(Context& ctx) {
  // Clears y = 472 to 479 only; the separator at y = 470 stays.
  inBox(ctx, kStatusRow, [&](int, int) { gfx::clearViewport(ctx.g()); });
}

void restoreStatusBar(Context& ctx) {
  // The mode box and odometers are not redrawn here; their boxes stay as the caller left them.
  showSpeed(ctx);
  showHelpReminder(ctx);
  showLineType(ctx, ctx.draw.lineType);
}

void showMessage(Context& ctx, const std::string& text) { showPromptText(ctx, kOdometerBox, 0, text); }

std::string areaTotalText(const Context& ctx, double total) {
  char number[32];
  // The total is padded to 8 characters with two decimals, so 12.5 becomes "   12.50".
  std::snprintf(number, sizeof number, "%8.2f", total);
  return std::string(ctx.metric() ? " Total calculated Sq meter" : " Total calculated Sq Ft.") + number;
}

void showAreaTotal(Context& ctx, double total) { showMessage(ctx, areaTotalText(ctx, total)); }

// The sample is a short line across the box in the drawing colour.
void showLineType(Context& ctx, int type) {
  // The line type is applied to graphics for any value. The sample is drawn only for types 0 to 2.
  plan::applyLineType(ctx.g(), type);
  if (type < 0 || type > 2) return;
  inBox(ctx, kLineTypeBox, [&](int w, int h) {
    gfx::Graphics& g = ctx.g();
    gfx::clearViewport(g);
    const int colour = g.colour;
    const int mode = g.writeMode;
    g.colour = ctx.config.drawFore;
    // The sample is drawn in copy mode, then the caller's colour and write mode are restored.
    g.writeMode = gfx::kCopyPut;
    gfx::line(g, 10, h / 2, w - 10, h / 2);
    g.colour = colour;
    g.writeMode = mode;
  });
}

}  // namespace kavo::screen
