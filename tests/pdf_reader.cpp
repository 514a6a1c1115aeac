// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_reader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kavo::test {

namespace {

// Runs `command` through the shell and returns everything it wrote to standard output. If popen
// fails the result is empty, and every reader below treats empty output as a failed read.
std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

}  // namespace

// pdftoppm renders the first page to one bit a dot. Offsets and sizes are given in inches and
// turned into dots by rounding: x = 0.5 at 600 dpi starts the crop at dot 300.
PdfRaster rasterizePdf(const std::string& pdf, int dpiX, int dpiY, double x, double y, double width,
                       double height) {
  PdfRaster r;
  r.dpiX = dpiX, r.dpiY = dpiY;
  std::ostringstream cmd;
  cmd << "pdftoppm -mono -singlefile -rx " << dpiX << " -ry " << dpiY << " -x " << std::lround(x * dpiX)
      << " -y " << std::lround(y * dpiY) << " -W " << std::lround(width * dpiX) << " -H "
      << std::lround(height * dpiY) << " '" << pdf << "'";
  std::istringstream in(output(cmd.str()));
  std::string magic;
  int w = 0, h = 0;
  in >> magic >> w >> h;
  // Skips the single whitespace byte that ends the header, so the packed bits are read from their
  // first byte.
  in.get();
  // On a header that is not a sensible "P4", r is returned with its dpi set but its bitmap left at
  // its default.
  if (magic != "P4" || w <= 0 || h <= 0) return r;
  r.dots = print::PageBitmap(w, h);
  in.read(reinterpret_cast<char*>(r.dots.bits.data()), static_cast<std::streamsize>(r.dots.bits.size()));
  // A short read empties the bitmap rather than keep part of its rows.
  if (!in) r.dots = {};
  return r;
}

GreyRaster greyPdf(const std::string& pdf, int dpi) {
  // Only an 8-bit greyscale "P5" with a maximum of 255 is accepted, so each byte of r.grey is one
  // dot.
  std::istringstream in(output("pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " '" + pdf + "'"));
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  GreyRaster r;
  if (magic != "P5" || w <= 0 || h <= 0 || max != 255) return r;
  r.grey.resize(static_cast<size_t>(w) * h);
  in.read(reinterpret_cast<char*>(r.grey.data()), static_cast<std::streamsize>(r.grey.size()));
  // A short read gives a raster of width 0, which callers test before comparing.
  if (!in) return {};
  r.width = w, r.height = h;
  return r;
}

std::vector<PdfWord> pdfWords(const std::string& pdf) {
  // pdftotext -bbox writes one line for each word of page 1, giving its box in points. Lines
  // without all five fields, such as page tags, are skipped.
  std::istringstream in(output("pdftotext -f 1 -l 1 -bbox -enc UTF-8 '" + pdf + "' - 2>/dev/null"));
  std::vector<PdfWord> words;
  std::string line;
  while (std::getline(in, line)) {
    PdfWord w{};
    char text[512] = {};
    if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%511[^<]",
                    &w.x1, &w.y1, &w.x2, &w.y2, text) != 5)
      continue;
    // The entities pdftotext writes.
    static const std::pair<std::string, std::string> kEntities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    w.text = text;
    // &amp; comes last, so "&amp;lt;" ends as "&lt;", not "<".
    for (const auto& [entity, c] : kEntities)
      for (size_t at = w.text.find(entity); at != std::string::npos; at = w.text.find(entity, at + 1))
        w.text.replace(at, entity.size(), c);
    words.push_back(w);
  }
  return words;
}

std::string pdfPageSize(const std::string& pdf) {
  std::istringstream in(output("pdfinfo '" + pdf + "'"));
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Page size:", 0) == 0) {
      // Skips the spaces after the 10-character "Page size:" label: "Page size:      612 x 792 pts
      // (letter)" gives "612 x 792".
      const size_t start = line.find_first_not_of(' ', 10);
      const size_t end = line.find(" pts");
      return line.substr(start, end - start);
    }
  return {};
}

std::string pdfTitle(const std::string& pdf) {
  std::istringstream in(output("pdfinfo -enc UTF-8 '" + pdf + "'"));
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Title:", 0) == 0) return line.substr(line.find_first_not_of(' ', 6));
  return {};
}

int pdfImageCount(const std::string& pdf) {
  std::istringstream in(output("pdfimages -list '" + pdf + "' 2>/dev/null"));
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) ++lines;
  // Under fewer than two lines the tool printed nothing usable, reported as -1.
  return lines >= 2 ? lines - 2 : -1;  // two lines of headings
}

int pdfPathCount(const std::string& pdf) {
  // Counts the "<path" tags of an SVG rendering. The result is -1 when no SVG came back.
  const std::string svg = output("pdftocairo -svg '" + pdf + "' - 2>/dev/null");
  if (svg.find("<svg") == std::string::npos) return -1;
  int paths = 0;
  for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
  return paths;
}

}  // namespace kavo::test
