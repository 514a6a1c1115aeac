// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "2_plan/text_fit.h"

#include "1_platform/graphics.h"

namespace kavo::plan {

namespace {

void setUserSize(gfx::Graphics& g, int xm, int ym) {
  // Size 0 selects the user character size, where each axis is scaled by mult/div; for example,
  // 150/100 is 1.5 times.
  g.text.size = 0;
  g.text.multX = xm, g.text.divX = 100;
  g.text.multY = ym, g.text.divY = 100;
}

// Returns the x multiplier it set.
int fitHeight(gfx::Graphics& g, int h, int& ym) {
  int xasp, yasp;
  gfx::aspectRatio(g, xasp, yasp);
  g.text.size = 0;
  // "H" is measured at 1:1 scaling to get the font's own height.
  g.text.multX = g.text.divX = g.text.multY = g.text.divY = 1;
  const int th = gfx::textHeight(g, "H");
  // ym is a percentage: h 30 with "H" 10 pixels high gives 300. A zero height falls back to 100.
  ym = th > 0 ? static_cast<int>(static_cast<double>(h) / th * 100) : 100;
  // For horizontal text, x follows the ratio yasp/xasp; turned text uses the inverse ratio, since
  // its width runs along the other axis.
  const int xm = g.text.direction == gfx::kHorizDir ? static_cast<int>(static_cast<double>(ym) * yasp / xasp)
                                                    : static_cast<int>(static_cast<double>(ym) * xasp / yasp);
  setUserSize(g, xm, ym);
  return xm;
}

}  // namespace

void fitFontToHeight(gfx::Graphics& g, int h) {
  int ym;
  fitHeight(g, h, ym);
}

void fitFontToBox(gfx::Graphics& g, int h, int w, std::string_view text) {
  int ym;
  int xm = fitHeight(g, h, ym);
  const unsigned tw = static_cast<unsigned>(gfx::textWidth(g, text));
  // Only a text that is too wide is changed, and only in x. For example, xm 300, w 60 and a width
  // of 90 give xm 200, while ym keeps the height.
  if (tw > static_cast<unsigned>(w) && tw > 0) {
    xm = static_cast<int>(static_cast<double>(xm) * w / tw);
    setUserSize(g, xm, ym);
  }
}

}  // namespace kavo::plan
