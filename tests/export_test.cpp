// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kavo export: a plan's printed page as PNG, PDF and SVG, checked against
// the screen replay, the print job's own page, and the page read back by
// poppler.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "1_platform/frame.h"
#include "1_platform/rgb_image.h"
#include "3_screen/configuration.h"
#include "4_services/plan_file.h"
#include "5_commands/export_page.h"
#include "5_commands/print_job.h"
#include "pdf_reader.h"
#include "print_fixture.h"

namespace kavo {
namespace {

namespace fs = std::filesystem;
using exporting::ExportRequest;
using exporting::Format;

// A small house with walls, framing, a table, doors, dimensions, a text and
// thick and dotted lines, drawn from the keyboard and saved.
const fs::path kHouse = fs::path(KAVO_SOURCE_DIR) / "tests" / "fixtures" / "HOUSE.PLN";

class Export : public ::testing::Test {
 protected:
  Export() { fs::copy_file(kHouse, "HOUSE.PLN"); }

  // Exports; the error is the failure message.
  void exportHouse(const ExportRequest& r) {
    std::string error;
    ASSERT_EQ(exporting::exportPlan(r, error), exporting::kExported) << error;
  }

  // The house in a drawing screen's context.
  void load(test::Screen& s) {
    files::LoadDamage damage;
    std::string refusal;
    ASSERT_TRUE(files::readPlanFile("HOUSE.PLN", s.ctx.plan, damage, refusal)) << refusal;
  }

  test::InTempDir dir;
};

TEST_F(Export, PngAtTheScreensScaleIsTheScreenReplay) {
  exportHouse({.planPath = "HOUSE.PLN", .outPath = "house.png", .format = Format::kPng});
  platform::Frame png;
  ASSERT_TRUE(platform::readPng("house.png", png));
  ASSERT_EQ(png.width, 680);  // letter paper at 80 dots an inch
  ASSERT_EQ(png.height, 880);
  EXPECT_EQ(png.palette[0].r, 0xFF);  // white paper, black dots
  EXPECT_EQ(png.palette[1].r, 0x00);

  test::Screen s;
  load(s);
  plan::clearDrawingArea(s.ctx.g());
  plan::redrawPlan(s.ctx.canvas(), s.ctx.plan);
  int lit = 0, footer = 0, beyond = 0;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) {
      const bool dot = png.pixels[static_cast<size_t>(y) * png.width + x] != 0;
      if (x >= 640 || y >= 480) {
        beyond += dot;
      } else if (y >= 470) {
        footer += dot;
      } else {
        lit += dot;
        ASSERT_EQ(dot, s.platform.display.screen.at(x, y) != 0) << "at (" << x << ", " << y << ")";
      }
    }
  EXPECT_GT(lit, 5000);
  EXPECT_GT(footer, 20);  // "Plan by:" under the drawing area
  EXPECT_EQ(beyond, 0);
}

// The export draws through the print job's own page: at a printer's dpi the
// PNG's dots are that printer's page, footer and scale label included.
TEST_F(Export, PngAtAPrintersDpiIsThePrintersPage) {
  for (const bool toScale : {false, true}) {
    SCOPED_TRACE(toScale ? "to scale" : "full size");
    exportHouse({.planPath = "HOUSE.PLN",
                 .outPath = "house.png",
                 .format = Format::kPng,
                 .toScale = toScale,
                 .dpi = 180});
    platform::Frame png;
    ASSERT_TRUE(platform::readPng("house.png", png));

    test::Screen s;
    load(s);
    s.ctx.print.scaleMode = toScale;
    test::choosePrinter(s.ctx, print::kDotMatrix24, false);
    std::unique_ptr<print::PrinterPage> page;
    ASSERT_EQ(print::openPrinterDevice(s.ctx, s.ctx.print.graphDriver, s.ctx.print.graphMode, page),
              print::kOpened);
    print::drawPage(s.ctx, 1.0, 1.0);
    gfx::attach(s.ctx.g(), s.platform.display.screen);
    const print::PageBitmap printed = print::packPage(page->surface);
    ASSERT_EQ(png.width, printed.width);
    ASSERT_EQ(png.height, printed.height);
    int differing = 0;
    for (int y = 0; y < png.height; ++y)
      for (int x = 0; x < png.width; ++x)
        differing += (png.pixels[static_cast<size_t>(y) * png.width + x] != 0) != printed.at(x, y);
    EXPECT_EQ(differing, 0);
  }
}

// A thumbnail is the drawing alone, cut to what is drawn with a margin of a
// twentieth of its longer side and fitted to the size asked for, written as
// a PNG whatever the file's name: dark where the printed page has the plan,
// and paper where it has nothing.
TEST_F(Export, AThumbnailIsTheDrawingFittedToItsSize) {
  // At 80 dpi full size a page dot is a drawing-area pixel, drawn as the
  // printers draw.
  exportHouse({.planPath = "HOUSE.PLN", .outPath = "page.png", .format = Format::kPng, .dpi = 80});
  platform::Frame page;
  ASSERT_TRUE(platform::readPng("page.png", page));
  constexpr int kAreaWidth = 640, kAreaHeight = 470;
  const auto drawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kAreaWidth && y < kAreaHeight &&
           page.pixels[static_cast<size_t>(y) * page.width + x] != 0;
  };
  int left = kAreaWidth, top = kAreaHeight, right = 0, bottom = 0;
  for (int y = 0; y < kAreaHeight; ++y)
    for (int x = 0; x < kAreaWidth; ++x)
      if (drawn(x, y))
        left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y),
        bottom = std::max(bottom, y + 1);
  const int margin = std::max(right - left, bottom - top) / 20;
  left = std::max(0, left - margin), top = std::max(0, top - margin);
  right = std::min(kAreaWidth, right + margin), bottom = std::min(kAreaHeight, bottom + margin);
  const double aspect = static_cast<double>(right - left) / (bottom - top);

  for (const int size : {16, 128, 256, 1024}) {
    SCOPED_TRACE(size);
    exportHouse({.planPath = "HOUSE.PLN", .outPath = "thumbnail.tmp", .thumbnail_px = size});
    platform::RgbImage t;
    ASSERT_TRUE(platform::readPng("thumbnail.tmp", t));
    ASSERT_EQ(std::max(t.width, t.height), size);
    EXPECT_NEAR(static_cast<double>(t.width) / t.height, aspect, 0.01 + 2.0 / size);
    // Pixel for pixel at the file managers' usual sizes; larger, the texts
    // are drawn smaller than the page's, as a finer printer draws them.
    if (size != 128 && size != 256) continue;
    // Page dots a thumbnail pixel spans. Texts are sized for the dots they
    // are drawn in, so their ends may lie up to a letter (8 dots) from the
    // page's; lines lie where the page has them, a pixel wide.
    const double step = static_cast<double>(right - left) / t.width;
    const int near = static_cast<int>(std::ceil(step)) + 8;
    const auto drawnNear = [&](double sx, double sy) {
      for (int dy = -near; dy <= near; ++dy)
        for (int dx = -near; dx <= near; ++dx)
          if (drawn(static_cast<int>(sx) + dx, static_cast<int>(sy) + dy)) return true;
      return false;
    };
    int dark = 0;
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) {
        const platform::Rgb c = t.at(x, y);
        ASSERT_TRUE(c.r == c.g && c.g == c.b) << "a colour at (" << x << ", " << y << ")";
        if (c.r > 160) continue;
        ++dark;
        ASSERT_TRUE(drawnNear(left + (x + 0.5) * step, top + (y + 0.5) * step))
            << "dark at (" << x << ", " << y << ") where nothing is drawn";
      }
    // Every line of the plan shows: each dot of the page darkens the
    // thumbnail where it falls, a line a pixel wide split evenly between two
    // pixels to the grey of half the light (188) in both; a text's end
    // within a letter.
    const int reach = static_cast<int>(std::ceil(8 / step));
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        if (!drawn(x, y)) continue;
        const int tx = std::min(t.width - 1, static_cast<int>((x - left) / step));
        const int ty = std::min(t.height - 1, static_cast<int>((y - top) / step));
        int darkest = 255;
        for (int dy = -reach; dy <= reach; ++dy)
          for (int dx = -reach; dx <= reach; ++dx)
            if (tx + dx >= 0 && ty + dy >= 0 && tx + dx < t.width && ty + dy < t.height)
              darkest = std::min<int>(darkest, t.at(tx + dx, ty + dy).r);
        ASSERT_LT(darkest, 192) << "the drawing at (" << x << ", " << y << ") is not in the thumbnail";
      }
    EXPECT_GT(dark, t.width * t.height / 50);
  }
}

// The dots per metre a PNG's pHYs chunk gives across; 0 without one.
long pngDotsPerMetre(const std::string& png) {
  const size_t at = png.find("pHYs");
  if (at == std::string::npos || at + 13 > png.size()) return 0;
  long v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(png[at + 4 + i]);
  return png[at + 12] == 1 ? v : 0;  // unit 1: the metre
}

// A PNG printed at the resolution it states comes out the paper's size: the
// tag holds the page's dots per inch however many fractions of a dot they
// have (95.54 at 1/8 inch a foot, 80 full size, 64 in landscape).
TEST_F(Export, APngPrintedAtItsResolutionIsThePapersSize) {
  struct Case {
    const char* name;
    bool toScale, landscape;
    int dpi;
    double widthIn;
  };
  const Case cases[] = {{"full size", false, false, 0, 8.5},
                        {"to scale", true, false, 0, 8.5},
                        {"to scale, landscape", true, true, 0, 11},
                        {"at 180 dpi", false, false, 180, 8.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exportHouse({.planPath = "HOUSE.PLN",
                 .outPath = "house.png",
                 .format = Format::kPng,
                 .toScale = c.toScale,
                 .landscape = c.landscape,
                 .dpi = c.dpi});
    platform::Frame png;
    ASSERT_TRUE(platform::readPng("house.png", png));
    const long perMetre = pngDotsPerMetre(test::fileBytes("house.png"));
    ASSERT_GT(perMetre, 0);
    // A dot a metre is 1/3000 of the resolution; a dot of the page's width 1/600.
    EXPECT_NEAR(png.width / (perMetre * 0.0254), c.widthIn, c.widthIn * 0.001);
  }
}

// The length of the longest run of dots along a row.
int longestRun(const print::PageBitmap& dots) {
  int longest = 0;
  for (int y = 0; y < dots.height; ++y)
    for (int x = 0, run = 0; x < dots.width; ++x) {
      run = dots.at(x, y) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  return longest;
}

TEST_F(Export, PdfIsThePageAtItsTrueSizeInVectors) {
  // A line of 96 pixels, 8 feet of a USA plan, with its end pixels: 97.
  test::Screen s;
  s.add(plan::kind::kLine, 100, 200, 196, 200);
  ASSERT_EQ(files::writeRecords("LINE.PLN", files::planRecords(s.ctx.plan, 0), files::Create::kNewOnly), 0);
  struct Case {
    const char* name;
    bool toScale, landscape;
    const char* pageSize;
    double inchesPerPixel;
  };
  const Case cases[] = {
      {"full size", false, false, "612 x 792", 1 / 80.0},
      {"landscape", false, true, "792 x 612", 1 / 64.0},
      {"to scale, 1/8 inch a foot", true, false, "612 x 792", print::kScaledUsaFactor / 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ASSERT_EQ(exporting::exportPlan({"LINE.PLN", "line.pdf", Format::kPdf, c.toScale, c.landscape}, error),
              exporting::kExported)
        << error;
    EXPECT_EQ(test::pdfPageSize("line.pdf"), c.pageSize);
    EXPECT_EQ(test::pdfImageCount("line.pdf"), 0);
    constexpr int kDpi = 300;
    const double y = 200.5 * c.inchesPerPixel;
    const test::PdfRaster r = test::rasterizePdf("line.pdf", kDpi, kDpi, 0, y - 0.05, 4, 0.1);
    ASSERT_GT(r.dots.width, 0);
    EXPECT_NEAR(longestRun(r.dots), 97 * c.inchesPerPixel * kDpi, 3);
  }
}

TEST_F(Export, SvgHoldsPathsAndNoPicture) {
  exportHouse({.planPath = "HOUSE.PLN", .outPath = "house.svg", .format = Format::kSvg});
  std::ifstream in("house.svg");
  const std::string svg(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(svg.find("width=\"612pt\" height=\"792pt\""), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);
  int paths = 0;
  for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
  EXPECT_GT(paths, 100);                                           // lines, outlines and text strokes
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);      // the dotted line
  EXPECT_NE(svg.find("stroke-linecap:round"), std::string::npos);  // the strokes of "Kitchen"
}

// A PDF of the plan can be searched: each text of the house is found as a
// word, the vertical dimension's reading upwards, at every scale.
TEST_F(Export, PdfHoldsThePlansTextsAsText) {
  struct Case {
    const char* name;
    bool toScale, landscape;
    int dpi;
  };
  const Case cases[] = {{"full size: pixel glyphs", false, false, 0},
                        {"at 300 dpi: strokes", false, false, 300},
                        {"to scale, landscape", true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exportHouse({.planPath = "HOUSE.PLN",
                 .outPath = "house.pdf",
                 .format = Format::kPdf,
                 .toScale = c.toScale,
                 .landscape = c.landscape,
                 .dpi = c.dpi});
    const std::vector<test::PdfWord> words = test::pdfWords("house.pdf");
    auto find = [&](const std::string& text) {
      return std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) { return w.text == text; });
    };
    for (const char* text : {"Kitchen", "13'", "4\"", "Plan", "by:"}) {
      const auto w = find(text);
      ASSERT_NE(w, words.end()) << text;
    }
    const auto along = find("Kitchen");
    EXPECT_GT(along->x2 - along->x1, 2 * (along->y2 - along->y1));
    const auto upwards = find("2'6\"");
    ASSERT_NE(upwards, words.end());
    EXPECT_LT(upwards->x2 - upwards->x1, upwards->y2 - upwards->y1);
  }
}

// The SVG's texts are <text> elements, invisible: the picture is the same
// without them.
TEST_F(Export, SvgHoldsThePlansTextsInvisibly) {
  exportHouse({.planPath = "HOUSE.PLN", .outPath = "house.svg", .format = Format::kSvg});
  const std::string svg = test::fileBytes("house.svg");
  for (const char* text : {">Kitchen<", ">13' 4\"<", ">2'6\"<", ">Plan by: <"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  int texts = 0;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    ++texts;
    EXPECT_NE(svg.substr(at, svg.find('>', at) - at).find("fill-opacity=\"0\""), std::string::npos);
  }
  EXPECT_EQ(texts, 7);
  if (std::system("command -v xmllint >/dev/null && command -v rsvg-convert >/dev/null") != 0)
    GTEST_SKIP() << "xmllint or rsvg-convert is not installed";
  EXPECT_EQ(std::system("xmllint --noout house.svg"), 0);
  const size_t from = svg.find("<g>\n<text "), to = svg.rfind("</g>\n</svg>");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  std::ofstream("bare.svg") << svg.substr(0, from) << svg.substr(to + 5);
  ASSERT_EQ(std::system("rsvg-convert -d 300 -p 300 -o house.png house.svg && "
                        "rsvg-convert -d 300 -p 300 -o bare.png bare.svg"),
            0);
  EXPECT_GT(fs::file_size("house.png"), 1000u);
  EXPECT_EQ(test::fileBytes("house.png"), test::fileBytes("bare.png"));
}

TEST_F(Export, APlanThatCannotBeReadWholeIsRefused) {
  const std::string house = test::fileBytes("HOUSE.PLN");
  struct Case {
    const char* name;
    std::string bytes;  // the plan file; none for "missing"
    const char* message;
  };
  const Case cases[] = {
      {"missing", "", "No such file"},
      {"shorter than a record", house.substr(0, 40), "not a plan file"},
      {"a record cut short", house.substr(0, 83 * 4 + 20), "damaged"},
      {"no end record", house.substr(0, 83 * 4), "no end record"},
      {"records after the end record", house + house.substr(83),
       "16 records after the end record were not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove("X.PLN");
    if (!c.bytes.empty()) std::ofstream("X.PLN", std::ios::binary) << c.bytes;
    std::string error;
    EXPECT_EQ(exporting::exportPlan({"X.PLN", "x.pdf", Format::kPdf}, error), exporting::kBadPlan);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_FALSE(fs::exists("x.pdf"));
  }
  std::string error;
  EXPECT_EQ(exporting::exportPlan({"HOUSE.PLN", "no-such-dir/x.png", Format::kPng}, error),
            exporting::kNotWritten);
  EXPECT_NE(error.find("no-such-dir/x.png"), std::string::npos) << error;
}

// A DOS name may hold any byte; a PDF's title is UTF-8.
TEST_F(Export, ANameThatIsNotUtf8ExportsToEveryFormat) {
  const std::string plan = "\x90T\x90.PLN";  // ETE with E acute in code page 437
  fs::copy_file("HOUSE.PLN", plan);
  for (const char* out : {"house.png", "house.svg", "house.pdf"}) {
    const Format format = fs::path(out).extension() == ".png"   ? Format::kPng
                          : fs::path(out).extension() == ".svg" ? Format::kSvg
                                                                : Format::kPdf;
    exportHouse({.planPath = plan, .outPath = out, .format = format});
    EXPECT_GT(fs::file_size(out), 1000u) << out;
  }
  EXPECT_EQ(test::pdfTitle("house.pdf"), "Kavo plan \xC3\x89T\xC3\x89");
}

// An export takes the owner's name from the settings, and never writes them,
// even when the file is short (the program's start would write it whole).
TEST_F(Export, TheSettingsAreReadAndNeverWritten) {
  exportHouse({.planPath = "HOUSE.PLN", .outPath = "nobody.png", .format = Format::kPng});
  std::string settings(50, '\0');
  settings[14] = 2;  // the owner's name, each character stored 2 up
  settings[15] = 'A' + 2, settings[16] = 'B' + 2;
  std::ofstream(ui::kConfigFileName, std::ios::binary) << settings;
  exportHouse({.planPath = "HOUSE.PLN", .outPath = "owner.png", .format = Format::kPng});
  EXPECT_EQ(test::fileBytes(ui::kConfigFileName), settings);
  EXPECT_NE(test::fileBytes("owner.png"), test::fileBytes("nobody.png"));  // "Plan by: AB"
  fs::remove(ui::kConfigFileName);
  ASSERT_EQ(::mkfifo(ui::kConfigFileName, 0600), 0);  // never waited for
  exportHouse({.planPath = "HOUSE.PLN", .outPath = "fifo.png", .format = Format::kPng});
  EXPECT_EQ(test::fileBytes("fifo.png"), test::fileBytes("nobody.png"));
}

// However the file to write is named, it is never the plan itself.
TEST_F(Export, ThePlanIsNeverTheFileWritten) {
  fs::create_directory("sub");
  fs::copy_file("HOUSE.PLN", "house.png");
  fs::create_hard_link("HOUSE.PLN", "hard.svg");
  fs::create_symlink("../HOUSE.PLN", "sub/soft.pdf");
  const std::string plan = test::fileBytes("HOUSE.PLN");
  struct Case {
    const char* plan;
    const char* out;
  };
  const Case cases[] = {
      {"house.png", "house.png"},         // a plan named as a picture
      {"house.png", "./house.png"},       // another spelling
      {"house.png", "sub/../house.png"},  // another path
      {"HOUSE.PLN", "hard.svg"},          // a hard link
      {"HOUSE.PLN", "sub/soft.pdf"},      // a symbolic link
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    std::string error;
    const Format format = fs::path(c.out).extension() == ".png"   ? Format::kPng
                          : fs::path(c.out).extension() == ".svg" ? Format::kSvg
                                                                  : Format::kPdf;
    EXPECT_EQ(exporting::exportPlan({c.plan, c.out, format}, error), exporting::kBadPlan);
    EXPECT_NE(error.find("the same file as the plan"), std::string::npos) << error;
  }
  EXPECT_EQ(test::fileBytes("HOUSE.PLN"), plan);
  EXPECT_EQ(test::fileBytes("house.png"), plan);
  EXPECT_TRUE(fs::is_symlink("sub/soft.pdf"));
}

}  // namespace
}  // namespace kavo
