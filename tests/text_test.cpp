// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text: the Small font's pixel glyphs at its smallest sizes, and the cache of
// stroked glyphs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "1_platform/graphics.h"
#include "2_plan/text_fit.h"

namespace kavo::gfx {
namespace {

struct Canvas {
  Canvas(int w, int h) : surface(w, h) { attach(g, surface); }
  Surface surface;
  Graphics g;
};

// The lit pixels: their bounding box, and the picture as rows of '#' and '.'
// cropped to it, prefixed with the box's corner.
struct Ink {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
  bool empty() const { return x2 < 0; }
  std::string picture;
};

Ink inkOf(const Surface& s) {
  Ink ink;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.at(x, y))
        ink.x1 = std::min(ink.x1, x), ink.y1 = std::min(ink.y1, y), ink.x2 = std::max(ink.x2, x),
        ink.y2 = std::max(ink.y2, y);
  ink.picture = std::to_string(ink.x1) + "," + std::to_string(ink.y1) + "\n";
  for (int y = ink.y1; y <= ink.y2; ++y, ink.picture += '\n')
    for (int x = ink.x1; x <= ink.x2; ++x) ink.picture += s.at(x, y) ? '#' : '.';
  return ink;
}

TEST(SmallText, EveryPrintableCharacterShowsAndDiffersFromTheOthers) {
  for (int size : {4, 3, 2, 1}) {
    std::map<std::string, char> seen;
    for (int c = 32; c < 127; ++c) {
      Canvas k(20, 20);
      k.g.text = {kSmallFont, kHorizDir, size, kLeftText, kTopText};
      const std::string text(1, static_cast<char>(c));
      outTextXY(k.g, 5, 5, text);
      const Ink ink = inkOf(k.surface);
      EXPECT_GT(textWidth(k.g, text), 1) << "size " << size << " '" << text << "'";
      if (c == ' ') {
        EXPECT_TRUE(ink.empty());
        continue;
      }
      ASSERT_FALSE(ink.empty()) << "size " << size << ": '" << text << "' draws nothing";
      const auto [other, fresh] = seen.emplace(ink.picture, static_cast<char>(c));
      EXPECT_TRUE(fresh) << "size " << size << ": '" << text << "' looks like '" << other->second << "'";
    }
  }
}

// Capitals fill the box's rows exactly; the box's last column is the blank
// that parts a glyph from the next; descenders hang below the box.
TEST(SmallText, TheBoxHoldsTheCapitalsExactly) {
  for (int size : {1, 2, 3, 4}) {
    for (const char* text : {"H", "HELP", "USA 4500", "Metric"}) {
      Canvas k(100, 30);
      k.g.text = {kSmallFont, kHorizDir, size, kLeftText, kTopText};
      outTextXY(k.g, 10, 10, text);
      const Ink ink = inkOf(k.surface);
      EXPECT_EQ(ink.x1, 10) << size << " " << text;
      EXPECT_EQ(ink.x2, 10 + textWidth(k.g, text) - 2) << size << " " << text;
      EXPECT_EQ(ink.y1, 10) << size << " " << text;
      EXPECT_EQ(ink.y2, 10 + textHeight(k.g, text) - 1) << size << " " << text;
    }
    Canvas k(100, 30);
    k.g.text = {kSmallFont, kHorizDir, size, kLeftText, kTopText};
    outTextXY(k.g, 10, 10, "gjpqy");
    EXPECT_GT(inkOf(k.surface).y2, 10 + textHeight(k.g, "g") - 1) << size;
    EXPECT_LE(inkOf(k.surface).y2, 10 + textHeight(k.g, "g") + 1) << size;
  }
}

// The deepest descender of each font and size lands on the last row that
// textDescent counts below the box: lines that far apart never touch.
TEST(Text, DescendersReachExactlyTextDescentBelowTheBox) {
  std::string every;
  for (int c = 33; c < 127; ++c) every += static_cast<char>(c);
  for (int font : {kDefaultFont, kSmallFont, kTriplexFont})
    for (int size = 1; size <= 10; ++size) {
      Canvas k(4200, 200);
      k.g.text = {font, kHorizDir, size, kLeftText, kTopText};
      outTextXY(k.g, 10, 60, every);
      const int lowest = 60 + textHeight(k.g, "M") - 1 + textDescent(k.g);
      if (font == kDefaultFont) {
        EXPECT_EQ(textDescent(k.g), 0) << size;  // the cell holds the descenders
        EXPECT_LE(inkOf(k.surface).y2, lowest) << size;
      } else {
        EXPECT_EQ(inkOf(k.surface).y2, lowest) << "font " << font << " size " << size;
      }
    }
}

TEST(SmallText, JustificationPlacesTheBoxInBothDirections) {
  for (int dir : {kHorizDir, kVertDir})
    for (int horiz : {kLeftText, kCentreText, kRightText})
      for (int vert : {kBottomText, kVCentreText, kTopText}) {
        Canvas k(100, 100);
        k.g.text = {kSmallFont, dir, 4, horiz, vert};
        outTextXY(k.g, 50, 50, "HELP");
        const int w = textWidth(k.g, "HELP"), h = textHeight(k.g, "HELP");
        const int along = horiz == kLeftText ? 0 : horiz == kCentreText ? w / 2 : w;
        const int across = vert == kTopText ? 0 : vert == kVCentreText ? (h - 1) / 2 : h;
        const Ink ink = inkOf(k.surface);
        const std::string name = "dir " + std::to_string(dir) + " horiz " + std::to_string(horiz) + " vert " +
                                 std::to_string(vert);
        if (dir == kHorizDir) {  // along x, across down
          EXPECT_EQ(ink.x1, 50 - along) << name;
          EXPECT_EQ(ink.x2, 50 - along + w - 2) << name;
          EXPECT_EQ(ink.y1, 50 - across) << name;
          EXPECT_EQ(ink.y2, 50 - across + h - 1) << name;
        } else {  // reads upwards: along up, across right
          EXPECT_EQ(ink.y2, 50 + along) << name;
          EXPECT_EQ(ink.y1, 50 + along - (w - 2)) << name;
          EXPECT_EQ(ink.x1, 50 - across) << name;
          EXPECT_EQ(ink.x2, 50 - across + h - 1) << name;
        }
      }
}

// The longest text each status box shows, written as the status bar writes
// it: Small size 4, vertically centred on row 2 of the box 472 - 479.
TEST(SmallText, StatusTextsStayInsideTheirBoxes) {
  struct Case {
    int x1, x2, x;
    int horiz;
    const char* text;
  };
  const Case cases[] = {
      {0, 250, 0, kLeftText, " Horiz 1544 ft  3 in  Vert 1133 ft  5 in      "},
      {0, 250, 0, kLeftText, " Horiz 463275 mm   Vert 340025 mm"},
      {250, 430, 89, kCentreText, "1916' 11''     359.9 degr"},
      {250, 430, 89, kCentreText, "574925 mm     359.9 degre"},
      {250, 325, 36, kCentreText, "Metric"},
      {430, 530, 2, kLeftText, " F1 = HELP"},
      {530, 639, 0, kLeftText, " Speed 145.0 ft"},
      {530, 639, 0, kLeftText, " Speed 43500 mm"},
  };
  for (const Case& c : cases) {
    Canvas k(640, 480);
    setViewport(k.g, {c.x1, 472, c.x2, 479, false});
    k.g.text = {kSmallFont, kHorizDir, 4, c.horiz, kVCentreText};
    outTextXY(k.g, c.x, 2, c.text);
    const Ink ink = inkOf(k.surface);
    EXPECT_GE(ink.x1, c.x1) << c.text;
    EXPECT_LE(ink.x2, c.x2) << c.text;
    EXPECT_EQ(ink.y1, 472) << c.text;
  }
  Canvas k(640, 480);
  setViewport(k.g, {0, 472, 639, 479, false});
  k.g.text = {kSmallFont, kHorizDir, 4, kLeftText, kVCentreText};
  std::string all;
  for (int c = 32; c < 127; ++c) all += static_cast<char>(c);
  outTextXY(k.g, 0, 2, all);
  EXPECT_EQ(inkOf(k.surface).y1, 472);
  EXPECT_EQ(inkOf(k.surface).y2, 479);
}

// Printing fits Small to a box by a user ratio: whichever glyphs
// it picks, the text must fit.
TEST(SmallText, FittedUserRatiosFit) {
  for (int h = 3; h <= 16; ++h) {
    Canvas k(20, 20);
    k.g.text = {kSmallFont, kHorizDir, 4, kLeftText, kTopText};
    plan::fitFontToBox(k.g, h, 10000, "M");
    EXPECT_LE(textHeight(k.g, "M"), h) << h;
    EXPECT_GE(textHeight(k.g, "M"), h - 1) << h;
    for (int w : {8, 20, 40, 400}) {
      plan::fitFontToBox(k.g, h, w, "Kitchen");
      EXPECT_LE(textHeight(k.g, "Kitchen"), h) << h << " " << w;
      EXPECT_LE(textWidth(k.g, "Kitchen"), w) << h << " " << w;
    }
  }
}

// A stroked string looks the same whether its glyphs are walked straight
// (first use), rasterised (second string), cached, or rasterised again after
// other fonts and sizes pushed them out of the cache, also through the clip.
TEST(GlyphCache, TextLooksTheSameColdWarmAndAfterEviction) {
  struct Case {
    const char* name;
    int direction, x, y;
  };
  const Case cases[] = {
      {"horizontal", kHorizDir, 10, 30},
      {"upwards", kVertDir, 40, 190},
      {"across the left edge", kHorizDir, -20, 30},
      {"upwards across the bottom", kVertDir, 40, 215},
  };
  for (const Case& c : cases) {
    Canvas k(200, 200);
    auto draw = [&] {
      clearViewport(k.g);
      k.g.text = {kTriplexFont, c.direction, 3, kLeftText, kTopText};
      outTextXY(k.g, c.x, c.y, "Twenty characters ok");
      return k.surface.pixels;
    };
    const std::vector<uint8_t> cold = draw();
    EXPECT_NE(inkOf(k.surface).picture, "") << c.name;
    EXPECT_EQ(draw(), cold) << c.name << ", rasterised";
    EXPECT_EQ(draw(), cold) << c.name << ", cached";
    for (int size = 1; size <= 10; ++size) {
      k.g.text = {size % 2 ? kSmallFont : kTriplexFont, kHorizDir, size, kLeftText, kTopText};
      outTextXY(k.g, 0, 0, "abc");
    }
    EXPECT_EQ(draw(), cold) << c.name << ", after eviction";
  }
}

}  // namespace
}  // namespace kavo::gfx
