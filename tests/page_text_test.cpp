// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts on a page made of vectors: each string lies under its strokes or
// pixels as invisible text that a viewer finds and selects, without changing
// how the page looks; and text drawn from pixels is filled as one outline, so
// no seam shows inside a glyph however a viewer smooths its edges.
#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "1_platform/graphics.h"
#include "5_commands/cairo_sink.h"
#include "5_commands/page_vectors.h"
#include "pdf_reader.h"
#include "session.h"

namespace kavo {
namespace {

// Letter paper at 80 pixels an inch, the exported page at full size.
constexpr int kW = 680, kH = 880, kPageDpi = 80;

// A text of each kind the surface draws, each where no other is.
struct Label {
  const char* name;
  gfx::TextSettings text;
  int x, y;
  const char* chars;  // code page 437
  const char* utf8;   // as a viewer finds it
};
using gfx::kHorizDir, gfx::kVertDir, gfx::kLeftText, gfx::kTopText;
const Label kLabels[] = {
    {"pixel glyphs", {gfx::kSmallFont, kHorizDir, 4, kLeftText, kTopText}, 40, 40, "Kitchen", "Kitchen"},
    {"small pixel glyphs, upwards",
     {gfx::kSmallFont, kVertDir, 2, kLeftText, kTopText},
     40,
     300,
     "Hall",
     "Hall"},
    {"pixel glyphs stretched",
     {gfx::kSmallFont, kHorizDir, 0, kLeftText, kTopText, 3, 2, 1, 1},
     40,
     80,
     "Pantry",
     "Pantry"},
    {"bitmap font", {gfx::kDefaultFont, kHorizDir, 1, kLeftText, kTopText}, 200, 40, "Garage", "Garage"},
    {"bitmap font twice its size, upwards",
     {gfx::kDefaultFont, kVertDir, 2, kLeftText, kTopText},
     100,
     500,
     "Porch",
     "Porch"},
    {"Small strokes", {gfx::kSmallFont, kHorizDir, 7, kLeftText, kTopText}, 200, 120, "Bedroom", "Bedroom"},
    {"Triplex strokes, upwards",
     {gfx::kTriplexFont, kVertDir, 3, kLeftText, kTopText},
     400,
     600,
     "Study",
     "Study"},
    {"code page 437",
     {gfx::kSmallFont, kHorizDir, 7, kLeftText, kTopText},
     400,
     120,
     "Caf\x82",
     "Caf\xC3\xA9"},
    {"over a filled bar and a line",
     {gfx::kSmallFont, kHorizDir, 4, kLeftText, kTopText},
     300,
     300,
     "Closet",
     "Closet"},
};

void drawLabel(gfx::Graphics& g, const Label& l) {
  g.text = l.text;
  gfx::outTextXY(g, l.x, l.y, l.chars);
}

// The page with every label, a bar and a line under the last.
void drawLabels(gfx::Graphics& g) {
  gfx::bar(g, 290, 290, 330, 310);
  gfx::line(g, 280, 303, 380, 303);
  for (const Label& l : kLabels) drawLabel(g, l);
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The page drawn by `draw` as a PDF file at `path`, with the sink's texts
// over it or not; `page` receives the pixels.
void writePagePdf(const std::string& path, const std::function<void(gfx::Graphics&)>& draw, bool texts,
                  gfx::Surface& page) {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &bytes, 612, 792);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 72.0 / kPageDpi, 72.0 / kPageDpi);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  {
    exporting::CairoSink sink(cr, kW, kH);
    page.vectors = &sink;
    gfx::Graphics g;
    gfx::attach(g, page);
    draw(g);
    page.vectors = nullptr;
    if (texts) sink.showTexts(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  std::ofstream(path, std::ios::binary) << bytes;
}

// The lit pixels' box.
struct Box {
  int x1 = kW, y1 = kH, x2 = -1, y2 = -1;
};
Box inkOf(const Label& l) {
  gfx::Surface s(kW, kH);
  gfx::Graphics g;
  gfx::attach(g, s);
  drawLabel(g, l);
  Box b;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (s.at(x, y))
        b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x),
        b.y2 = std::max(b.y2, y);
  return b;
}

class PageText : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

// A viewer's box of the word lies along the pixels of the text, a pixel or
// two either way, and across them covers their middle.
TEST_F(PageText, EveryTextIsFoundWhereItIsDrawn) {
  gfx::Surface page(kW, kH);
  writePagePdf("page.pdf", drawLabels, true, page);
  const std::vector<test::PdfWord> words = test::pdfWords("page.pdf");
  ASSERT_EQ(words.size(), std::size(kLabels));
  constexpr double kPixel = 72.0 / kPageDpi;  // points
  for (const Label& l : kLabels) {
    SCOPED_TRACE(l.name);
    auto w =
        std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) { return w.text == l.utf8; });
    ASSERT_NE(w, words.end());
    const Box ink = inkOf(l);
    const bool up = l.text.direction == kVertDir;
    // Along the text: pixel edges from the first lit pixel to past the last.
    const double from = (up ? ink.y1 : ink.x1) * kPixel, to = ((up ? ink.y2 : ink.x2) + 1) * kPixel;
    EXPECT_NEAR(up ? w->y1 : w->x1, from, 3 * kPixel);  // stroked glyphs keep a bearing
    EXPECT_NEAR(up ? w->y2 : w->x2, to, 3 * kPixel);
    const double middle = ((up ? ink.x1 + ink.x2 : ink.y1 + ink.y2) + 1) / 2.0 * kPixel;
    EXPECT_LT(up ? w->x1 : w->y1, middle);
    EXPECT_GT(up ? w->x2 : w->y2, middle);
    const double across = ((up ? ink.x2 - ink.x1 : ink.y2 - ink.y1) + 1) * kPixel;
    EXPECT_LT((up ? w->x2 - w->x1 : w->y2 - w->y1), 2 * across);
  }
}

TEST_F(PageText, TheInvisibleTextsLeaveThePageAsItWas) {
  gfx::Surface with(kW, kH), without(kW, kH);
  writePagePdf("with.pdf", drawLabels, true, with);
  writePagePdf("without.pdf", drawLabels, false, without);
  ASSERT_EQ(test::pdfWords("without.pdf").size(), 0u);
  const test::GreyRaster a = test::greyPdf("with.pdf", 300), b = test::greyPdf("without.pdf", 300);
  ASSERT_GT(a.width, 0);
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y) && differing++ == 0) firstX = x, firstY = y;
  EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
}

// Every dot of a 600-dpi rendering that lies wholly inside the lit pixels of
// a text is ink: abutting squares would leave lighter dots along their
// shared edges wherever an edge falls inside a dot.
TEST_F(PageText, TextDrawnFromPixelsShowsNoSeam) {
  constexpr int kDpi = 600;
  constexpr double kScale = double(kDpi) / kPageDpi;  // dots a pixel: 7.5, so every other edge splits a dot
  gfx::Surface page(kW, kH);
  writePagePdf("page.pdf", drawLabels, false, page);
  const test::GreyRaster r = test::greyPdf("page.pdf", kDpi);
  ASSERT_EQ(r.width, kW * kScale);
  auto lit = [&](double x, double y) {
    return page.at(static_cast<int>(x / kScale), static_cast<int>(y / kScale)) != 0;
  };
  for (const Label& l : kLabels) {
    const bool strokes =
        l.text.font == gfx::kTriplexFont || (l.text.font == gfx::kSmallFont && l.text.size > 4);
    if (strokes) continue;
    SCOPED_TRACE(l.name);
    const Box ink = inkOf(l);
    int inside = 0, seams = 0, firstX = -1, firstY = -1;
    for (int y = static_cast<int>(ink.y1 * kScale); y < (ink.y2 + 1) * kScale; ++y)
      for (int x = static_cast<int>(ink.x1 * kScale); x < (ink.x2 + 1) * kScale; ++x) {
        constexpr double kIn = 0.01;
        if (!lit(x + kIn, y + kIn) || !lit(x + 1 - kIn, y + kIn) || !lit(x + kIn, y + 1 - kIn) ||
            !lit(x + 1 - kIn, y + 1 - kIn))
          continue;
        ++inside;
        if (r.at(x, y) != 0 && seams++ == 0) firstX = x, firstY = y;
      }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(seams, 0) << "of " << inside << " dots inside the glyphs; first at (" << firstX << ", "
                        << firstY << "), grey " << int(r.at(std::max(firstX, 0), std::max(firstY, 0)));
  }
}

// The page a print job sends to a printer of the system, upright or turned
// onto the paper, holds its texts too.
TEST_F(PageText, APrintedPageCarriesItsTexts) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "upright");
    gfx::Surface page(turned ? kH : kW, turned ? kW : kH);
    std::string error, pdf;
    {
      print::PageVectors vectors(page, kPageDpi, kPageDpi);
      gfx::Graphics g;
      gfx::attach(g, page);
      drawLabels(g);
      pdf = vectors.pdf(print::sheetFor(page.width / double(kPageDpi), page.height / double(kPageDpi)),
                        "Texts", error);
    }
    ASSERT_FALSE(pdf.empty()) << error;
    std::ofstream("printed.pdf", std::ios::binary) << pdf;
    std::vector<std::string> found;
    for (const test::PdfWord& w : test::pdfWords("printed.pdf")) found.push_back(w.text);
    for (const Label& l : kLabels)
      EXPECT_NE(std::find(found.begin(), found.end(), l.utf8), found.end()) << l.name;
  }
}

}  // namespace
}  // namespace kavo
