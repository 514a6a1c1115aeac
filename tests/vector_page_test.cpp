// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vectors of an exported page against the pixels: every primitive drawn
// on a surface with a cairo sink, the vectors rendered without smoothing at
// one pixel a device pixel, must cover the pixels the raster lit.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "1_platform/graphics.h"
#include "5_commands/cairo_sink.h"

namespace kavo {
namespace {

constexpr int kW = 160, kH = 120;

struct Match {
  int lit = 0;     // pixels the raster lit
  int missed = 0;  // of those, left white by the vectors
  int extra = 0;   // pixels the vectors blackened and the raster left alone
};

Match drawBoth(const std::function<void(gfx::Graphics&)>& draw) {
  gfx::Surface s(kW, kH);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
  cairo_t* cr = cairo_create(image);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  exporting::CairoSink sink(cr, kW, kH);
  s.vectors = &sink;
  gfx::Graphics g;
  gfx::attach(g, s);
  draw(g);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  Match m;
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint32_t px;
      std::memcpy(&px, data + y * stride + 4 * x, 4);
      const bool dark = (px & 0xFF) < 128, lit = s.at(x, y) != 0;
      m.lit += lit;
      m.missed += lit && !dark;
      m.extra += dark && !lit;
    }
  cairo_surface_destroy(image);
  return m;
}

TEST(VectorPage, TheVectorsCoverThePixelsTheRasterLights) {
  using G = gfx::Graphics&;
  auto thick = [](G g) { g.line = {gfx::kSolidLine, gfx::kThickWidth}; };
  auto dotted = [](G g) { g.line = {gfx::kDottedLine, gfx::kNormalWidth}; };
  struct Case {
    const char* name;
    std::function<void(G)> draw;
    double tolerance;  // the share of lit pixels that may differ: where a stroke's edge cuts pixels
  };
  const Case cases[] = {
      {"horizontal line", [](G g) { gfx::line(g, 10, 20, 150, 20); }, 0},
      {"vertical thick line", [&](G g) { thick(g), gfx::line(g, 30, 5, 30, 110); }, 0},
      {"dotted horizontal line", [&](G g) { dotted(g), gfx::line(g, 10, 50, 149, 50); }, 0},
      {"steep line", [](G g) { gfx::line(g, 10, 110, 60, 5); }, 0.1},
      {"thick diagonal", [&](G g) { thick(g), gfx::line(g, 10, 10, 150, 110); }, 0.1},
      {"dotted diagonal", [&](G g) { dotted(g), gfx::line(g, 10, 100, 150, 30); }, 0.25},
      {"rectangle in a viewport",
       [](G g) {
         gfx::setViewport(g, {20, 20, 100, 80, true});
         gfx::rectangle(g, -10, 10, 60, 200);
       },
       0},
      {"circle", [](G g) { gfx::circle(g, 80, 60, 50); }, 0.2},
      {"thick ellipse", [&](G g) { thick(g), gfx::ellipse(g, 80, 60, 0, 360, 70, 40); }, 0.2},
      // A curve's dots fall a pixel apart where its steps turn diagonal;
      // the dashes of the vectors keep one length: the dots drift.
      {"dotted ellipse", [&](G g) { dotted(g), gfx::ellipse(g, 80, 60, 0, 360, 70, 40); }, 0.7},
      {"arc across 0 degrees", [](G g) { gfx::arc(g, 80, 60, 300, 60, 45); }, 0.2},
      {"filled ellipse", [](G g) { gfx::fillEllipse(g, 80, 60, 40, 25); }, 0.05},
      {"pie slice", [](G g) { gfx::pieSlice(g, 80, 60, 30, 160, 60, 45); }, 0.05},
      {"bar", [](G g) { gfx::bar(g, 10, 10, 60, 40); }, 0},
      {"stroked text",
       [](G g) {
         g.text = {gfx::kTriplexFont, gfx::kHorizDir, 2, gfx::kLeftText, gfx::kTopText};
         gfx::outTextXY(g, 5, 20, "Kavo 12'6\"");
       },
       0.35},
      {"pixel text, upwards",
       [](G g) {
         g.text = {gfx::kSmallFont, gfx::kVertDir, 4, gfx::kCentreText, gfx::kVCentreText};
         gfx::outTextXY(g, 80, 60, "Hall 3'");
       },
       0},
      {"pixel text, stretched",
       [](G g) {
         g.text = {gfx::kSmallFont, gfx::kHorizDir, 0, gfx::kLeftText, gfx::kTopText, 3, 2, 1, 1};
         gfx::outTextXY(g, 5, 20, "Bath @8");
       },
       0},
      {"bitmap text twice its size, in a viewport",
       [](G g) {
         gfx::setViewport(g, {20, 20, 100, 80, true});
         g.text = {gfx::kDefaultFont, gfx::kHorizDir, 2, gfx::kLeftText, gfx::kTopText};
         gfx::outTextXY(g, -5, 10, "B@\xDB\xDB");
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Match m = drawBoth(c.draw);
    ASSERT_GT(m.lit, 20);
    EXPECT_LE(m.missed, c.tolerance * m.lit) << m.missed << " of " << m.lit << " lit pixels missed";
    EXPECT_LE(m.extra, c.tolerance * m.lit) << m.extra << " pixels more than the " << m.lit << " lit";
  }
}

}  // namespace
}  // namespace kavo
