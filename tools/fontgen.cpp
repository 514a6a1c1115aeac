// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time converter: renders the PC bitmap fonts with FreeType and reads the
// Hershey stroke fonts, then writes them as C++ tables so that the program
// needs no font files at run time.
//
//   fontgen CGA.ttf VGA8.ttf rowmans.jhf rowmant.jhf out.cpp
#include <ft2build.h>
#include FT_FREETYPE_H

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Code page 437 puts pictures in the control range, which iconv maps to the
// control characters themselves; these are the code points of those pictures.
constexpr char32_t kControlPictures[32] = {0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                           0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                           0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                           0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char32_t kHouse = 0x2302;  // code 127

char32_t cp437ToUnicode(int code) {
  if (code < 32) return kControlPictures[code];
  if (code == 127) return kHouse;
  iconv_t cd = iconv_open("UTF-32LE", "CP437");
  if (cd == (iconv_t)-1) throw std::runtime_error("iconv has no CP437");
  char in = static_cast<char>(code);
  unsigned char out[4] = {};
  char* inp = &in;
  char* outp = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = 4;
  size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (rc == (size_t)-1) throw std::runtime_error("CP437 code without Unicode");
  return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
}

// Renders all 256 code page 437 characters into cells of 8 x `height`.
std::vector<std::vector<uint8_t>> renderBitmapFont(const char* path, int height) {
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType init failed");
  if (FT_New_Face(lib, path, 0, &face)) throw std::runtime_error(std::string("cannot open ") + path);
  if (FT_Set_Pixel_Sizes(face, 0, height)) throw std::runtime_error("pixel size refused");
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  std::vector<std::vector<uint8_t>> cells(256, std::vector<uint8_t>(height, 0));
  for (int code = 0; code < 256; ++code) {
    const char32_t cp = cp437ToUnicode(code);
    if (cp == 0) continue;
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0) throw std::runtime_error("glyph missing for code " + std::to_string(code));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
      throw std::runtime_error("glyph render failed");
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
      const int y = ascender - g->bitmap_top + static_cast<int>(row);
      if (y < 0 || y >= height) continue;
      for (unsigned col = 0; col < bm.width; ++col) {
        const int x = g->bitmap_left + static_cast<int>(col);
        if (x < 0 || x >= 8) continue;
        const uint8_t byte = bm.buffer[row * bm.pitch + col / 8];
        if (byte & (0x80 >> (col % 8))) cells[code][y] |= static_cast<uint8_t>(0x80 >> x);
      }
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return cells;
}

struct HersheyGlyph {
  int left = 0, right = 0;
  std::vector<std::pair<int, int>> points;  // (-128, -128) lifts the pen
};

// A .jhf line: glyph number (5 columns), vertex count (3 columns), then one
// pair of characters per vertex, each coordinate offset from 'R'. The first
// pair holds the left and right bounds; " R" lifts the pen.
std::vector<HersheyGlyph> readHershey(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("cannot open ") + path);
  std::vector<HersheyGlyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 10) continue;
    const int count = std::stoi(line.substr(5, 3));
    std::string pairs = line.substr(8);
    while (static_cast<int>(pairs.size()) < count * 2 && std::getline(in, line)) pairs += line;
    if (static_cast<int>(pairs.size()) < count * 2) throw std::runtime_error("short glyph record");
    HersheyGlyph g;
    g.left = pairs[0] - 'R';
    g.right = pairs[1] - 'R';
    for (int i = 1; i < count; ++i) {
      const char a = pairs[2 * i], b = pairs[2 * i + 1];
      if (a == ' ' && b == 'R')
        g.points.push_back({-128, -128});
      else
        g.points.push_back({a - 'R', b - 'R'});
    }
    glyphs.push_back(std::move(g));
  }
  return glyphs;
}

// Hershey triplex's J has equal left and right bounds in the data; give it
// bounds around its strokes with the side bearing of I.
void repairZeroAdvances(std::vector<HersheyGlyph>& glyphs) {
  const HersheyGlyph& capitalI = glyphs['I' - 32];
  int iMin = 127, iMax = -127;
  for (auto [x, y] : capitalI.points)
    if (x != -128) iMin = std::min(iMin, x), iMax = std::max(iMax, x);
  const int bearing = std::max(1, iMin - capitalI.left);
  for (HersheyGlyph& g : glyphs) {
    if (g.right > g.left || g.points.empty()) continue;
    int lo = 127, hi = -127;
    for (auto [x, y] : g.points)
      if (x != -128) lo = std::min(lo, x), hi = std::max(hi, x);
    g.left = lo - bearing;
    g.right = hi + bearing;
  }
}

void writeBitmap(std::ostream& out, const char* name, const std::vector<std::vector<uint8_t>>& cells) {
  const size_t h = cells[0].size();
  out << "const uint8_t " << name << "[256][" << h << "] = {\n";
  for (const auto& cell : cells) {
    out << "  {";
    for (size_t i = 0; i < h; ++i) out << (i ? "," : "") << static_cast<int>(cell[i]);
    out << "},\n";
  }
  out << "};\n\n";
}

void writeStroke(std::ostream& out, const char* name, const std::vector<HersheyGlyph>& glyphs) {
  std::ostringstream points, index;
  int offset = 0;
  for (const HersheyGlyph& g : glyphs) {
    index << "  {" << g.left << "," << g.right << "," << offset << "," << g.points.size() << "},\n";
    for (auto [x, y] : g.points) points << "{" << x << "," << y << "},";
    points << "\n";
    offset += static_cast<int>(g.points.size());
  }
  out << "static const StrokePoint " << name << "Points[] = {\n" << points.str() << "};\n";
  out << "static const StrokeGlyph " << name << "Glyphs[] = {\n" << index.str() << "};\n";
  out << "const StrokeFont " << name << " = {" << name << "Glyphs, " << glyphs.size() << ", " << name
      << "Points};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: fontgen CGA.ttf VGA8.ttf rowmans.jhf rowmant.jhf out.cpp\n");
    return 1;
  }
  try {
    auto cga = renderBitmapFont(argv[1], 8);
    auto vga = renderBitmapFont(argv[2], 16);
    auto small = readHershey(argv[3]);
    auto triplex = readHershey(argv[4]);
    repairZeroAdvances(small);
    repairZeroAdvances(triplex);
    std::ofstream out(argv[5]);
    out << "// Generated at build time by tools/fontgen.cpp; do not edit.\n";
    out << "#include \"1_platform/fonts.h\"\n\nnamespace kavo::fonts {\n\n";
    writeBitmap(out, "kFont8x8", cga);
    writeBitmap(out, "kFont8x16", vga);
    writeStroke(out, "kSmallFont", small);
    writeStroke(out, "kTriplexFont", triplex);
    out << "}  // namespace kavo::fonts\n";
    if (!out) throw std::runtime_error("cannot write output");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
