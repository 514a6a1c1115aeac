// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory the primitives reuse from call to call: the marks that let a shape
// plot each pixel once, and the rasterised glyphs of the stroked fonts.
// Internal to the graphics surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kavo::gfx::detail {

struct GlyphCache;  // text.cpp

struct Scratch {
  Scratch();
  ~Scratch();

  // A mark that no pixel of an `n`-pixel surface holds yet: a fresh
  // generation, so the buffer is cleared only once in four billion shapes.
  uint32_t* freshStamp(size_t n, uint32_t& mark);

  std::vector<uint32_t> stamp;
  uint32_t stampGeneration = 0;
  std::unique_ptr<GlyphCache> glyphs;
};

}  // namespace kavo::gfx::detail
