// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of stroked glyphs as drawn at a few fonts and sizes, kept in a
// surface's scratch memory. Internal to the graphics surface.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "1_platform/fonts.h"
#include "1_platform/scratch.h"

namespace kavo::gfx::detail {

// A pixel of a glyph relative to its origin at the capitals' top-left. Left
// uninitialised when made in bulk: the rasteriser fills it.
struct GlyphPixel {
  GlyphPixel() {}
  GlyphPixel(int px, int py) : x(static_cast<int16_t>(px)), y(static_cast<int16_t>(py)) {}
  int16_t x, y;
};

// One font at one scale: each glyph's pixels, each pixel once. A glyph is
// rasterised only when a second string draws it; until then its strokes are
// walked straight onto the device.
struct GlyphSet {
  struct Span {
    uint32_t first = 0;
    uint16_t count = 0;
    bool built = false;
    uint32_t lastString = 0;  // the cache's string count when last walked straight
  };
  const fonts::StrokeFont* font = nullptr;
  double sx = 0, sy = 0;
  int64_t fixedX = 0, fixedY = 0;  // sx and sy in 16.16 fixed point
  uint32_t lastUse = 0;
  std::vector<Span> spans;         // by character from 32
  std::vector<GlyphPixel> pixels;  // all glyphs' pixels, span by span
};

// The program takes turns between fonts and sizes (prompts, element texts,
// printouts), so a few sets stay warm side by side, the least recently used
// making way for a new one.
struct GlyphCache {
  static constexpr size_t kSets = 6;
  std::array<GlyphSet, kSets> sets;
  uint32_t strings = 0;  // strings drawn, the clock of the sets' last use
  // Marks that let a glyph under construction keep each pixel once.
  std::vector<uint32_t> marks;
  uint32_t markGeneration = 0;
};

}  // namespace kavo::gfx::detail
