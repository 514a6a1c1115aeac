// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/dimension.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "2_plan/units.h"

namespace kavo::plan {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMmPerFoot = 304.8;
constexpr int kMmPerPixel = 25;   // Metric, at scale 1
constexpr int kBlankFromPx = 36;  // shorter lengths keep feet and inches together
constexpr int kArrowRoomPx = 35;  // page pixels a dimension needs for arrowheads
constexpr int kTickPx = 5;

std::string number(double v) { return std::to_string(std::lround(v)); }  // halves away from zero

std::string cut(const std::string& s, size_t n) { return s.substr(0, n); }

void setLabelStyle(gfx::Graphics& g, int direction) {
  g.text.font = gfx::kSmallFont;
  g.text.direction = direction;
  g.text.size = 4;
  g.text.horiz = gfx::kCentreText;
  g.text.vert = gfx::kVCentreText;
}

// The length written in the gap of a horizontal dimension from a to c at y:
// the gap is as wide as the text and one "M" more, never wider than the line.
void horizontalLabel(const Canvas& canvas, const Ink& ink, int m, int a, int c, int y, int n) {
  gfx::Graphics& g = canvas.g;
  setLabelStyle(g, gfx::kHorizDir);
  const std::string s = formatLength(canvas, n);
  const double scaleX = ink.page ? canvas.units.printScaleX : 1.0;
  const int nPage = static_cast<int>(std::lround(n * scaleX));
  const int w =
      ink.page ? static_cast<int>(std::lround(gfx::textWidth(g, s) * scaleX)) : gfx::textWidth(g, s + "M");
  const int gap = std::min(w / 2, nPage / 2);
  if (a < c) {
    gfx::line(g, a, y, m - gap, y);
    gfx::line(g, m + gap, y, c, y);
  } else {
    gfx::line(g, a, y, m + gap, y);
    gfx::line(g, m - gap, y, c, y);
  }
  if (ink.page) setPrintTextSize(canvas.units, g);
  gfx::outTextXY(g, m, y, s);
}

// A vertical dimension from b to d at x: millimetres read upwards in the gap,
// or feet above the middle and inches below it. These texts are not
// formatLength's: no blank after the foot mark, and Metric inches are
// truncated here while the one-line test rounds them.
void verticalLabel(const Canvas& canvas, const Ink& ink, int m, int b, int d, int x, int n) {
  gfx::Graphics& g = canvas.g;
  setLabelStyle(g, gfx::kHorizDir);
  int t = 3 * gfx::textHeight(g, "M") + 2;
  if (ink.page) {
    t = static_cast<int>(std::trunc(canvas.units.printScaleY * 30));
    setPrintTextSize(canvas.units, g);
  }
  const int gap = std::min(t / 2, n / 2);  // n in plan pixels, also on a page
  if (b < d) {
    gfx::line(g, x, b, x, m - gap);
    gfx::line(g, x, m + gap, x, d);
  } else {
    gfx::line(g, x, b, x, m + gap);
    gfx::line(g, x, m - gap, x, d);
  }

  const long len = long{n} * canvas.units.scaleFactor;
  if (canvas.look.dimensionsInMm) {
    const std::string mm = canvas.look.metric ? std::to_string(kMmPerPixel * len) : number(len * kMmPerInch);
    setLabelStyle(g, gfx::kVertDir);
    if (ink.page) setPrintTextSize(canvas.units, g);
    gfx::outTextXY(g, x, m, cut(mm, 12));
    return;
  }
  const double f = canvas.look.metric ? kMmPerPixel * len / kMmPerFoot : len / 12.0;
  const double whole = std::trunc(f);
  const double inches = (f - whole) * 12;
  const std::string feet = cut(std::to_string(static_cast<long>(whole)), 4) + "'";
  if (std::lround(inches) < 1) {
    gfx::outTextXY(g, x, m, feet);
    return;
  }
  const long shown = canvas.look.metric ? static_cast<long>(std::trunc(inches)) : std::lround(inches);
  g.text.vert = gfx::kBottomText;
  gfx::outTextXY(g, x, m, feet);
  g.text.vert = gfx::kTopText;
  gfx::outTextXY(g, x, m, cut(std::to_string(shown), 4) + "\"");
}

}  // namespace

std::string formatLength(const Canvas& canvas, int n) {
  const long sf = canvas.units.scaleFactor;
  if (canvas.look.dimensionsInMm) {
    const std::string mm =
        canvas.look.metric ? std::to_string(kMmPerPixel * n * sf) : number(n * kMmPerInch * sf);
    return cut(mm, 12);
  }
  const double f =
      canvas.look.metric ? static_cast<double>(kMmPerPixel * n * sf) / kMmPerFoot : n / 12.0 * sf;
  const double whole = std::trunc(f);
  const double inches = (100 * f - 100 * whole) * 0.12;
  std::string text = std::to_string(static_cast<long>(whole));
  if (inches == 0) return cut(text + "'", 12);
  text += n >= kBlankFromPx ? "' " : "'";
  return cut(text + number(inches) + "\"", 12);
}

void drawDimension(const Canvas& canvas, const PlanElement& e, const Ink& ink) {
  auto pageX = [&](int v) { return toPageX(canvas.units, v); };
  auto pageY = [&](int v) { return toPageY(canvas.units, v); };
  gfx::Graphics& g = canvas.g;
  int x2 = e.x2, y2 = e.y2;
  const bool horizontal = std::abs(e.x1 - x2) > std::abs(e.y1 - y2);
  if (horizontal)
    y2 = e.y1;
  else
    x2 = e.x1;
  const int n = horizontal ? std::abs(e.x1 - x2) : std::abs(e.y1 - y2);
  const int a = pageX(e.x1), b = pageY(e.y1), c = pageX(x2), d = pageY(y2);

  if (horizontal) {
    const int h = std::abs(a - c);
    const int m = a < c ? a + h / 2 : a - h / 2;
    if (h > kArrowRoomPx) {
      const int s = a < c ? 1 : -1;  // towards the other end
      gfx::line(g, a + s, b, a + 4 * s, b - 3);
      gfx::line(g, a + s, b, a + 4 * s, b + 3);
      gfx::line(g, c - s, d, c - 4 * s, d - 3);
      gfx::line(g, c - s, d, c - 4 * s, d + 3);
    }
    gfx::line(g, a, b - kTickPx, a, b + kTickPx);
    gfx::line(g, c, d - kTickPx, c, d + kTickPx);
    horizontalLabel(canvas, ink, m, a, c, b, n);
    return;
  }
  const int h = std::abs(b - d);
  const int m = b < d ? b + h / 2 : b - h / 2;
  // Only a short millimetre dimension goes without arrowheads.
  if (h > kArrowRoomPx || !canvas.look.dimensionsInMm) {
    const int s = b < d ? 1 : -1;
    gfx::line(g, a, b + s, a + 3, b + 4 * s);
    gfx::line(g, a, b + s, a - 3, b + 4 * s);
    gfx::line(g, c, d - s, c + 3, d - 4 * s);
    gfx::line(g, c, d - s, c - 3, d - 4 * s);
  }
  gfx::line(g, a - kTickPx, b, a + kTickPx, b);
  gfx::line(g, c - kTickPx, d, c + kTickPx, d);
  verticalLabel(canvas, ink, m, b, d, a, n);
}

}  // namespace kavo::plan
