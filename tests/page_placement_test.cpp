// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a printed page lies inside what a printer can print on its paper:
// at the corner of that area, moved back only as far as its blank edges
// allow, and what is cut part by part when it is too large.
#include "4_services/page_placement.h"

#include <gtest/gtest.h>

namespace kavo {
namespace {

using print::InkBox;
using print::kFooter;
using print::kPageParts;
using print::kPlan;
using print::kScaleLabel;
using print::PaperMargins;

constexpr PaperMargins kUsual = {0.25, 0.5, 0.25, 0.5};

TEST(PagePlacement, ThePageGoesInsideTheMarginsAndIsCutOnlyWhereItMust) {
  // A letter page of 100 dots an inch: 850 x 1100 dots.
  struct Case {
    const char* name;
    PaperMargins margins;
    std::array<InkBox, kPageParts> ink;
    double x_in, y_in;
    print::PartCut planCut, footerCut;
  };
  const Case cases[] = {
      {"nothing drawn: the corner of the printable area", kUsual, {}, 0.25, 0.5, {}, {}},
      {"a page that fits from that corner",
       kUsual,
       {InkBox{0, 600, 99, 619}, InkBox{0, 0, 799, 599}, InkBox{}},
       0.25,
       0.5,
       {},
       {}},
      {"ink to the paper's right edge, blank at its left: moved back",
       kUsual,
       {InkBox{}, InkBox{100, 100, 849, 200}, InkBox{}},
       -0.25,
       0.5,
       {},
       {}},
      {"ink from edge to edge: the far side is cut",
       kUsual,
       {InkBox{0, 1000, 99, 1019}, InkBox{0, 0, 849, 999}, InkBox{}},
       0.25,
       0.5,
       {0, 0, 0.5, 0},
       {0, 0, 0, 0.2}},
      {"no margins: the page stays where it is",
       {},
       {InkBox{0, 1000, 99, 1019}, InkBox{0, 0, 849, 999}, InkBox{}},
       0,
       0,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const print::PagePlacement p = print::placePage(8.5, 11, 100, 100, c.margins, c.ink);
    EXPECT_NEAR(p.x_in, c.x_in, 1e-9);
    EXPECT_NEAR(p.y_in, c.y_in, 1e-9);
    const print::PartCut& plan = p.cuts[kPlan];
    EXPECT_NEAR(plan.left, c.planCut.left, 1e-9);
    EXPECT_NEAR(plan.top, c.planCut.top, 1e-9);
    EXPECT_NEAR(plan.right, c.planCut.right, 1e-9);
    EXPECT_NEAR(plan.bottom, c.planCut.bottom, 1e-9);
    EXPECT_NEAR(p.cuts[kFooter].bottom, c.footerCut.bottom, 1e-9);
    EXPECT_EQ(p.cut(), c.planCut.any() || c.footerCut.any());
    EXPECT_FALSE(p.cuts[kScaleLabel].any());
  }
}

// A page turned onto its paper has the paper's margins in its own
// directions: its left edge along the paper's bottom, its top along the
// paper's left.
TEST(PagePlacement, ATurnedPageTakesThePapersMarginsTurned) {
  const PaperMargins paper = {0.1, 0.2, 0.3, 0.4};
  const PaperMargins page = print::marginsOnPage(paper, true);
  EXPECT_EQ(page.left, 0.4);
  EXPECT_EQ(page.top, 0.1);
  EXPECT_EQ(page.right, 0.2);
  EXPECT_EQ(page.bottom, 0.3);
  EXPECT_EQ(print::marginsOnPage(paper, false).left, 0.1);
}

TEST(PagePlacement, NewInkIsWhatTheLastPartDrew) {
  gfx::Surface s(20, 10);
  s.pixels[3 * 20 + 4] = 1;
  EXPECT_EQ(print::newInk(s, {}), (InkBox{4, 3, 4, 3}));
  const std::vector<uint8_t> before = s.pixels;
  s.pixels[9 * 20 + 19] = 15;
  s.pixels[0 * 20 + 10] = 2;
  EXPECT_EQ(print::newInk(s, before), (InkBox{10, 0, 19, 9}));
  EXPECT_TRUE(print::newInk(s, s.pixels).empty());
}

}  // namespace
}  // namespace kavo
