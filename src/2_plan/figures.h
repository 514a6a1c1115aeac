// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figure library: 21 pieces of furniture and fixtures. A plan keeps one
// element per figure (kind 50 + 5 x figure + variant, the anchor in X1, Y1,
// the size factor in Text); the figure itself is drawn again each time from
// a fixed script of pen moves, lines and round shapes around the anchor, in
// plan units that the size factor and the scale factor shrink or stretch.
//
// Variants 1 to 4 are the orientations the program makes: 1 as the script
// reads, 3 a half turn, 2 and 4 reflections about the diagonals (not quarter
// turns). Variant 0 is drawn like variant 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2_plan/canvas.h"
#include "2_plan/element.h"
#include "2_plan/ink.h"

namespace kavo::plan {

constexpr int kFigureCount = 21;
constexpr double kMinFigureSize = 0.1;
constexpr double kMaxFigureSize = 10.0;

// The names the figure menu shows, by figure number.
extern const std::array<std::string_view, kFigureCount> kFigureNames;

inline bool isFigureKind(uint8_t kind) { return kind >= kind::kFirstFigure && kind <= kind::kLastFigure; }
inline int figureOf(uint8_t kind) { return (kind - kind::kFirstFigure) / 5; }
inline int variantOf(uint8_t kind) { return (kind - kind::kFirstFigure) % 5; }
inline uint8_t figureKind(int figure, int variant) {
  return static_cast<uint8_t>(kind::kFirstFigure + 5 * figure + variant);
}

// A size factor written into Text: one decimal, rounded, as "1.0" or "0.7".
std::string figureSizeText(double size);
// Text read as a real number: leading blanks, then a number and nothing
// else. Anything else reads as 0.
double figureSizeOf(const PlanElement& e);
// The size a figure is drawn at: 0 means 1.0, and the rest is held to
// 0.1 ... 10.0.
double drawnFigureSize(double size);
// One offset or radius of a script at `size`: rounded to the nearest pixel
// (halves away from zero), then divided by the scale factor, truncated.
int scaledFigureLength(int units, double size, int scaleFactor);

// The orientation a figure's variant (0 to 4) is drawn in: the variant
// itself, except for the refrigerator, which takes another's.
int figureTransform(int figure, int variant);

// Draws a figure anchored at (x, y) with the colour, line style, write mode
// and fill settings that are current, except where its script sets its own;
// `ink` is what "the drawing colour" stands for inside a script. Figure
// numbers outside 0 to 20 and variants outside 0 to 4 draw nothing.
void drawFigure(const Canvas& canvas, int x, int y, int figure, int variant, double size, const Ink& ink);
// The shape of a figure element, for the kind table.
void drawFigureElement(const Canvas& canvas, const PlanElement& e, const Ink& ink);

}  // namespace kavo::plan
