// The pixels of stroked glyphs as drawn at one font and size, kept in a
// surface's scratch memory. Internal to the graphics surface.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/fonts.h"
#include "platform/scratch.h"

namespace kavo::gfx::detail {

// Each glyph's pixels relative to its origin on the pen line, each pixel
// once; rebuilt when the font or size changes.
struct GlyphCache {
  const fonts::StrokeFont* font = nullptr;
  double sx = 0, sy = 0;
  std::vector<std::vector<std::pair<int16_t, int16_t>>> pixels;
};

}  // namespace kavo::gfx::detail
