// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

#include "2_plan/units.h"

namespace kavo::plan {

const std::array<std::string_view, kFigureCount> kFigureNames = {
    "sofa",      "Love Seat",  "Dining set", "Chair",     "Coffee table", "TV",       "Wood Stove",
    "Bath Tub",  "Shower",     "Commode",    "Bath Sink", "Wash & Dry",   "Desk",     "Dresser",
    "King Size", "Queen Size", "Full Size",  "Twin Size", "Kit Sink",     "Cook Top", "Refrigerator",
};

namespace {

// One step of a script. Offsets and radii are plan units at size 1.0 and
// scale factor 1; the pen is the surface's current position.
enum class Op : uint8_t {
  kOrigin,         // O: the pen to the anchor
  kMove,           // m(dx, dy): move the pen by the turned offset
  kLine,           // l(dx, dy): a line by the turned offset, the pen to its end
  kEllipse,        // E(rx, ry): radii exchanged in the diagonal reflections
  kCircle,         // C(r)
  kScreenCircle,   // c(r): the same size in pixels on a printer page
  kFilled,         // F(rx, ry): a filled ellipse, radii never exchanged
  kScreenFilled,   // f(rx, ry): the same size in pixels on a printer page
  kArc,            // A(r): a short arc whose angles follow the orientation
  kColour0,        // the background colour
  kDrawingColour,  // the drawing colour, whatever was current before
  kRememberColour,
  kRememberedColour,
  kDotted,      // dotted, normal width
  kSolid,       // solid, normal width
  kEmptyFill0,  // empty fill in colour 0, so filled shapes cover what lies beneath
};

struct Step {
  Op op;
  int16_t a = 0, b = 0;
};

// The script notation, so that each script reads as it is written down.
constexpr Step O{Op::kOrigin};
constexpr Step m(int dx, int dy) { return {Op::kMove, static_cast<int16_t>(dx), static_cast<int16_t>(dy)}; }
constexpr Step l(int dx, int dy) { return {Op::kLine, static_cast<int16_t>(dx), static_cast<int16_t>(dy)}; }
constexpr Step E(int rx, int ry) {
  return {Op::kEllipse, static_cast<int16_t>(rx), static_cast<int16_t>(ry)};
}
constexpr Step C(int r) { return {Op::kCircle, static_cast<int16_t>(r)}; }
constexpr Step c(int r) { return {Op::kScreenCircle, static_cast<int16_t>(r)}; }
constexpr Step F(int rx, int ry) { return {Op::kFilled, static_cast<int16_t>(rx), static_cast<int16_t>(ry)}; }
constexpr Step f(int rx, int ry) {
  return {Op::kScreenFilled, static_cast<int16_t>(rx), static_cast<int16_t>(ry)};
}
constexpr Step A(int r) { return {Op::kArc, static_cast<int16_t>(r)}; }
constexpr Step kColour0{Op::kColour0};
constexpr Step kDrawingColour{Op::kDrawingColour};
constexpr Step kRememberColour{Op::kRememberColour};
constexpr Step kRememberedColour{Op::kRememberedColour};
constexpr Step kDotted{Op::kDotted};
constexpr Step kSolid{Op::kSolid};
constexpr Step kEmptyFill0{Op::kEmptyFill0};

// clang-format off
// Sofa and love seat: overall width L and depth D (both even).
constexpr std::array<Step, 30> sofa(int L, int D) {
  return {
      O, m(-L / 2, D / 2), l(0, 6 - D), l(6, -6), l(L - 12, 0), l(6, 6), l(0, D - 6),
      O, m(6 - L / 2, D / 2), l(0, 9 - D), l(3, -3), l(L - 18, 0), l(3, 3), l(0, D - 9), l(6, 0), m(-L, 0),
          l(6, 0),
      O, m(0, 8 - D / 2), l(0, D - 12),
      O, m(0, D / 2 - 4), l(-3, 3), l(13 - L / 2, 0), l(-3, -3),
      O, m(0, D / 2 - 4), l(3, 3), l(L / 2 - 13, 0), l(3, -3)};
}

// The beds: overall length L and nominal width W; the frame is w = W - 6
// wide and the mattress k = L - 6 long. The corner posts, filled with the
// background, cover the lines beneath them.
constexpr std::array<Step, 25> bed(int L, int W) {
  const int w = W - 6, k = L - 6;
  return {
      kEmptyFill0, O, m(-w / 2, -L / 2), l(w, 0), m(0, L), l(-w, 0), m(0, -L), m(0, 3), l(w, 0), l(0, k),
          l(-w, 0), l(0, -k), m(3, 0), l(0, 18), l(w - 6, 0), l(0, -18),
      O, m(-w / 2, -k / 2), F(4, 4), m(w, 0), F(4, 4), m(-2, k), F(4, 4), m(5 - w, 0), F(4, 4)};
}

constexpr auto kSofa = sofa(68, 32);
constexpr auto kLoveSeat = sofa(48, 30);
constexpr auto kKingSize = bed(84, 80);
constexpr auto kQueenSize = bed(78, 62);
constexpr auto kFullSize = bed(78, 54);
constexpr auto kTwinSize = bed(76, 42);

constexpr Step kDiningSet[] = {
    O, m(-7, -25), l(14, 0), l(0, 2), l(-14, 0), l(0, -2), m(0, 48), l(14, 0), l(0, 2), l(-14, 0), l(0, -2),
    O, m(-37, -8), l(0, 16), l(2, 0), l(0, -16), l(-2, 0), m(72, 0), l(0, 16), l(2, 0), l(0, -16), l(-2, 0),
    O, E(30, 20)};
constexpr Step kChair[] = {
    O, m(-12, -15), l(24, 0), l(0, 6), l(-24, 0), l(0, -6),
    O, m(-12, -13), l(-4, 0), l(-2, 2), l(0, 26), l(6, 0), l(0, -24),
    O, m(12, -13), l(4, 0), l(2, 2), l(0, 26), l(-6, 0), l(0, -24),
    O, m(11, 9), l(-3, 3), l(-17, 0), l(-3, -3)};
constexpr Step kCoffeeTable[] = {O, E(22, 11), E(21, 10)};
constexpr Step kTv[] = {
    O, m(-15, -10), l(30, 0), l(0, 20), l(-15, 0), m(0, -31), A(34), m(0, 31), l(-15, 0), l(0, -20),
    O, m(-2, -1), l(-8, -4), f(2, 1),
    O, m(2, -1), l(8, -4), f(2, 1)};
constexpr Step kWoodStove[] = {
    O, m(-18, -12), l(36, 0), l(0, 24), l(-36, 0), l(0, -24), m(0, 20), l(36, 0),
    O, m(0, -3), C(6), C(5)};
constexpr Step kBathTub[] = {
    O, m(-30, -15), l(60, 0), l(0, 30), l(-60, 0), l(0, -30),
    O, m(-22, -11), l(44, 0), l(4, 4), l(0, 14), l(-4, 4), l(-44, 0), l(-4, -4), l(0, -14), l(4, -4),
        m(4, 10), C(2)};
constexpr Step kShower[] = {
    O, m(-18, -18), l(36, 0), l(0, 36), l(-36, 0), l(0, -36),
    O, m(-16, -16), l(32, 0), l(0, 32), l(-32, 0), l(0, -32), l(32, 32), m(-32, 0), l(32, -32),
    O, E(3, 3), m(-1, -16), l(0, 6), l(2, 0), l(0, -6), m(-1, 6), E(2, 2), m(-8, -4), c(2), m(16, 0), c(2)};
constexpr Step kCommode[] = {
    O, m(15, -12), l(0, 24), l(-9, 0), l(0, -20), l(-2, 0), l(0, -2), l(2, 0), l(0, 2), l(0, -4), l(9, 0),
    O, m(-5, 0), E(11, 8), E(9, 6)};
// The last stroke, in the background colour, opens the spout's base.
constexpr Step kBathSink[] = {
    O, E(8, 6), C(1), m(-10, -8), l(20, 0), l(0, 16), l(-20, 0), l(0, -16), m(5, 1), F(1, 1), m(10, 0),
        F(1, 1), m(-3, 1), l(-1, 3), l(-2, 0), l(-1, -3), kColour0, l(4, 0), kDrawingColour};
constexpr Step kWashAndDry[] = {
    O, m(-28, -13), l(56, 0), l(0, 26), l(-56, 0), l(0, -26), m(0, 2), l(56, 0), m(0, 4), l(-56, 0),
    O, m(0, -13), l(0, 26), m(-6, -4), l(-16, 0), l(0, -10), l(16, 0), l(0, 10), m(18, 4), l(0, 2),
        l(6, 0), l(0, -2)};
// The two strokes in the background colour wipe out the desk's outline where
// the chair stands in front of it.
constexpr Step kDesk[] = {
    kRememberColour, O, m(-24, -13), l(48, 0), l(0, 24), l(-48, 0), l(0, -24), m(1, 24), l(0, 2), l(14, 0),
        l(0, -2), m(32, 0), l(0, 2), l(-14, 0), l(0, -2), m(-1, 4), l(-16, 0), l(0, 2), l(16, 0), l(0, -2),
    O, m(-22, -15), l(0, 4), l(-5, 7), l(0, 6), l(8, 0), m(0, -18), A(20), m(0, 18), l(8, 0), l(0, -6),
        l(-5, -7), l(0, -4), l(-6, 0),
    O, m(-22, -13), kColour0, l(6, 0),
    O, m(-24, -8), l(0, 11), kRememberedColour,
    O, m(-11, 3), l(18, 0), l(0, 6), l(-18, 0), l(0, -6), m(2, 2), kDotted, l(14, 0), m(0, 2), l(-14, 0),
        kSolid,
    O, m(18, -8), C(1), C(2)};
constexpr Step kDresser[] = {
    O, m(-16, -8), l(32, 0), l(0, 16), l(-32, 0), l(0, -16), m(0, 14), l(16, 0), l(0, 2), m(0, -2),
        l(16, 0), m(-8, 4), C(1), m(-16, 0), C(1)};
constexpr Step kKitSink[] = {
    O, m(-16, -11), l(32, 0), l(0, 22), l(-32, 0), l(0, -22),
    O, m(-14, -9), l(13, 0), l(0, 18), l(-13, 0), l(0, -18),
    O, m(14, -9), l(-13, 0), l(0, 18), l(13, 0), l(0, -18),
    O, m(-8, 0), C(2), C(1), m(16, 0), C(2), C(1), m(0, -8), E(1, 3), m(-16, 0), E(1, 3)};
constexpr Step kCookTop[] = {
    O, m(-15, -11), l(30, 0), l(0, 22), l(-30, 0), l(0, -22), m(6, 0), l(0, 22), m(6, -6), C(1), C(3),
        m(12, 0), C(1), C(3), m(0, -10), C(1), C(3), m(-12, 0), C(1), C(3), m(-9, 0), C(1), m(0, 4), C(1),
        m(0, 4), C(1), m(0, 4), C(1)};
constexpr Step kRefrigerator[] = {
    O, m(-16, -14), l(32, 0), l(0, 25), l(-32, 0), m(32, 0), l(0, 3), l(-32, 0), l(0, -28), m(30, 28),
        l(0, 2), l(-5, 0), l(0, -2)};

constexpr std::span<const Step> kScripts[kFigureCount] = {
    kSofa,    kLoveSeat,  kDiningSet, kChair,    kCoffeeTable, kTv,     kWoodStove,
    kBathTub, kShower,    kCommode,   kBathSink, kWashAndDry,  kDesk,   kDresser,
    kKingSize, kQueenSize, kFullSize, kTwinSize, kKitSink,     kCookTop, kRefrigerator,
};
// clang-format on

constexpr int kRefrigeratorFigure = 20;
// The refrigerator alone is drawn with the transform of another variant.
constexpr int kRefrigeratorTransform[5] = {3, 4, 1, 2, 3};

struct Angles {
  int start, end;
};
// The arcs face the way the orientation turns the script; variant 2 is
// centred on 178 degrees.
constexpr Angles kArcAngles[5] = {{250, 290}, {250, 290}, {158, 198}, {70, 110}, {340, 20}};

std::pair<int, int> turned(int variant, int a, int b) {
  switch (variant) {
    case 2: return {-b, -a};
    case 3: return {-a, -b};
    case 4: return {b, a};
    default: return {a, b};
  }
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether `s` is a whole decimal number: a sign, digits with an optional
// point, an optional exponent.
bool isNumber(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    const size_t from = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i - from;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') ++i, mantissa += digits();
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::string figureSizeText(double size) {
  const long tenths = std::lround(size * 10 + std::copysign(1e-9, size));
  const std::string whole =
      std::to_string(std::labs(tenths) / 10) + "." + std::to_string(std::labs(tenths) % 10);
  return tenths < 0 ? "-" + whole : whole;
}

double figureSizeOf(const PlanElement& e) {
  const std::string text = textOf(e);
  std::string_view s = text;
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  if (!isNumber(s)) return 0;
  if (s.front() == '+') s.remove_prefix(1);
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return std::isfinite(v) ? v : 0;
}

double drawnFigureSize(double size) {
  if (std::isnan(size) || size == 0) return 1.0;
  return std::clamp(size, kMinFigureSize, kMaxFigureSize);
}

int scaledFigureLength(int units, double size, int scaleFactor) {
  const double p = units * size;
  // Sizes are decimal fractions that a double holds only nearly (0.7 x 5
  // comes out just below 3.5), so a product within a hair of a half counts
  // as the half.
  const long rounded = std::lround(p + std::copysign(1e-9, p));
  return static_cast<int>(rounded / std::max(scaleFactor, 1));
}

int figureTransform(int figure, int variant) {
  return figure == kRefrigeratorFigure ? kRefrigeratorTransform[variant] : variant;
}

void drawFigure(const Canvas& canvas, int x, int y, int figure, int variant, double size, const Ink& ink) {
  if (figure < 0 || figure >= kFigureCount || variant < 0 || variant > 4) return;
  gfx::Graphics& g = canvas.g;
  const Units& u = canvas.units;
  size = drawnFigureSize(size);
  const int scale = u.scaleFactor;
  const int v = figureTransform(figure, variant);
  auto S = [&](int units) { return scaledFigureLength(units, size, scale); };
  auto pageX = [&](int px) { return toPageX(u, px); };
  auto pageY = [&](int px) { return toPageY(u, px); };
  const int ax = pageX(x), ay = pageY(y);
  int remembered = g.colour;
  for (const Step& s : kScripts[figure]) {
    switch (s.op) {
      case Op::kOrigin: gfx::moveTo(g, ax, ay); break;
      case Op::kMove:
      case Op::kLine: {
        const auto [a, b] = turned(v, S(s.a), S(s.b));
        if (s.op == Op::kMove)
          gfx::moveTo(g, g.cpX + pageX(a), g.cpY + pageY(b));
        else
          gfx::lineRel(g, pageX(a), pageY(b));
        break;
      }
      case Op::kEllipse: {
        int a = S(s.a), b = S(s.b);
        if (v == 2 || v == 4) std::swap(a, b);
        gfx::ellipse(g, g.cpX, g.cpY, 0, 360, pageX(a), pageY(b));
        break;
      }
      case Op::kCircle: gfx::circle(g, g.cpX, g.cpY, pageX(S(s.a))); break;
      case Op::kScreenCircle: gfx::circle(g, g.cpX, g.cpY, S(s.a)); break;
      case Op::kFilled: gfx::fillEllipse(g, g.cpX, g.cpY, pageX(S(s.a)), pageY(S(s.b))); break;
      case Op::kScreenFilled: gfx::fillEllipse(g, g.cpX, g.cpY, S(s.a), S(s.b)); break;
      case Op::kArc: gfx::arc(g, g.cpX, g.cpY, kArcAngles[v].start, kArcAngles[v].end, pageX(S(s.a))); break;
      case Op::kColour0: g.colour = 0; break;
      case Op::kDrawingColour: g.colour = ink.drawingColour(canvas.look); break;
      case Op::kRememberColour: remembered = g.colour; break;
      case Op::kRememberedColour: g.colour = remembered; break;
      case Op::kDotted: g.line = {gfx::kDottedLine, gfx::kNormalWidth}; break;
      case Op::kSolid: g.line = {gfx::kSolidLine, gfx::kNormalWidth}; break;
      case Op::kEmptyFill0: g.fill = {gfx::kEmptyFill, 0}; break;
    }
  }
}

void drawFigureElement(const Canvas& canvas, const PlanElement& e, const Ink& ink) {
  if (!isFigureKind(e.kind)) return;
  drawFigure(canvas, e.x1, e.y1, figureOf(e.kind), variantOf(e.kind), figureSizeOf(e), ink);
}

}  // namespace kavo::plan
