// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each printer language read back into dots by an independent reader must
// give exactly the page that was drawn, on letter and wide paper, in
// portrait and landscape.
#include "4_services/printer_streams.h"

#include <gtest/gtest.h>

#include "4_services/page_bitmap.h"
#include "print_fixture.h"
#include "stream_readers.h"

namespace kavo {
namespace {

using print::PageBitmap;

int dots(const PageBitmap& p) {
  int n = 0;
  for (uint8_t b : p.bits) n += __builtin_popcount(b);
  return n;
}

// The first dot where the two differ, for the failure message.
std::string firstDifference(const PageBitmap& a, const PageBitmap& b) {
  if (a.width != b.width || a.height != b.height) return "sizes differ";
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y))
        return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

using Reader = std::string (*)(std::string_view, PageBitmap&);

class PrinterStreams : public test::PrintTest {};

TEST_F(PrinterStreams, ReadBackAsTheDrawnPage) {
  struct Case {
    const char* name;
    int code, quality;
    Reader read;
  };
  const Case cases[] = {
      {"9-pin", print::kDotMatrix9, 2, test::readEscP},
      {"9-pin wide", print::kDotMatrix9Wide, 2, test::readEscP},
      {"24-pin", print::kDotMatrix24, 2, test::readEscP2},
      {"24-pin wide", print::kDotMatrix24Wide, 2, test::readEscP2},
      {"X24", print::kProprinterX24, 2, test::readProprinter},
      {"X24 wide", print::kProprinterX24Wide, 2, test::readProprinter},
      {"LaserJet 75 dpi", print::kLaserJet, 1, test::readPcl},
      {"LaserJet 150 dpi", print::kLaserJet, 2, test::readPcl},
      {"DeskJet 150 dpi", print::kDeskJet500, 2, test::readPcl},
  };
  for (const Case& c : cases)
    for (bool landscape : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (landscape ? " landscape" : " portrait"));
      test::Screen s;
      test::addMixedPlan(s);
      test::choosePrinter(s.ctx, c.code, landscape, c.quality);
      const auto page = test::printedPage(s.ctx);
      ASSERT_TRUE(page);
      const PageBitmap drawn = print::packPage(page->surface);
      const PageBitmap paper = landscape ? print::turnOntoPaper(drawn) : drawn;
      const print::PrintedPage printed = print::finishPage(*page, "test");
      PageBitmap read(paper.width, paper.height);
      EXPECT_EQ(c.read(printed.stream, read), "");
      EXPECT_GT(dots(paper), 1000);
      EXPECT_EQ(firstDifference(read, paper), "");
    }
}

TEST(PageBitmap, TurningPutsThePageTopDownThePaperLeft) {
  PageBitmap page(13, 5);
  page.set(0, 0);   // top left: to the bottom left of the paper
  page.set(12, 0);  // top right: to the top left
  page.set(12, 4);  // bottom right: to the top right
  const PageBitmap paper = print::turnOntoPaper(page);
  ASSERT_EQ(paper.width, 5);
  ASSERT_EQ(paper.height, 13);
  EXPECT_TRUE(paper.at(0, 12));
  EXPECT_TRUE(paper.at(0, 0));
  EXPECT_TRUE(paper.at(4, 0));
  EXPECT_EQ(dots(paper), 3);
}

TEST(PageBitmap, PackBitsKeepsEveryRow) {
  const std::vector<std::vector<uint8_t>> rows = {
      {}, {7}, {0, 0}, {1, 2, 3, 4, 5}, std::vector<uint8_t>(300, 0xff), {1, 1, 2, 3, 3, 3, 4, 5, 5},
  };
  for (const auto& row : rows) {
    std::string packed;
    print::packBits(row.data(), static_cast<int>(row.size()), packed);
    // Read back through the PCL reader, as one packed row.
    std::string stream = "\x1b*r1A\x1b*b2M\x1b*b" + std::to_string(packed.size()) + "W" + packed;
    PageBitmap read(static_cast<int>(row.size()) * 8 + 8, 1);
    ASSERT_EQ(test::readPcl(stream, read), "");
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(read.row(0)[i], row[i]) << "byte " << i;
  }
  std::string packed;
  const std::vector<uint8_t> run(300, 0xff);
  print::packBits(run.data(), 300, packed);
  EXPECT_EQ(packed.size(), 6u);  // three runs of at most 128
}

}  // namespace
}  // namespace kavo
