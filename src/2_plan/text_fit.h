// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing a stroked font to a height and width in device pixels, for text on
// printer pages: printed element texts, and the print job's footer and labels.
#pragma once

#include <string_view>

namespace kavo::gfx {
struct Graphics;
}

namespace kavo::plan {

// Scales the current font (user character size) so that "H" is h pixels
// high, its width following the device's aspect ratio so that the letters
// keep their shape on paper whose dots are not square.
void fitFontToHeight(gfx::Graphics& g, int h);
// fitFontToHeight, then narrower if `text` would be wider than w pixels.
void fitFontToBox(gfx::Graphics& g, int h, int w, std::string_view text);

}  // namespace kavo::plan
