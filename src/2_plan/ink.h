// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an element is drawn with: the colour that stands for the drawing
// colour, and whether it goes to the screen or to a printer page.
#pragma once

#include <optional>

#include "2_plan/canvas.h"

namespace kavo::plan {

struct Ink {
  // Replaces the configured drawing colour for every part of the element
  // that is normally drawn in it (highlight, painting an element off in 0).
  std::optional<int> colour;
  // A printer page: the print job has set PrintMode, so every coordinate
  // goes through the page transform, and texts and dimensions take their
  // printed form.
  bool page = false;

  static Ink screen() { return {}; }
  static Ink in(int colour) { return {colour, false}; }
  static Ink paper() { return {std::nullopt, true}; }

  int drawingColour(const Look& look) const { return colour ? *colour : look.drawingColour; }
};

}  // namespace kavo::plan
