// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plans whose records hold values at the ends of their fields: loaded byte
// for byte, then drawn, printed, exported and altered without overflow (the
// sanitizer build of this suite aborts on any). Where such shapes meet the
// page is checked pixel by pixel in graphics_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "3_screen/status_bar.h"
#include "4_services/plan_file.h"
#include "5_commands/export_page.h"
#include "5_commands/plan_edits.h"
#include "alter_plans.h"
#include "print_fixture.h"

namespace kavo {
namespace {

using plan::PlanElement;
namespace kind = plan::kind;

// Builds a record of kind k with style 0 and its text set; the texts used here are number strings
// such as 32767 and -32768, the ends of a signed 16-bit value.
PlanElement record(uint8_t k, int x1, int y1, int x2, int y2, const char* text) {
  PlanElement e = plan::makeElement(k, x1, y1, x2, y2, 0);
  plan::setText(e, text);
  return e;
}

// One plan to test: its name labels every failure, and its elements are written as one file in
// this order.
struct Extreme {
  const char* name;
  std::vector<PlanElement> elements;
};

// The last entry is built by a lambda: 20 kinds, 3 texts each, and 2 corner orders give 120
// elements.
const Extreme kExtremes[] = {
    {"double oval far off, spacing beyond 16 bits",
     {record(kind::kDoubleOval, 16000, -16000, 16000, 16000, "99999")}},
    {"double oval turned inside out", {record(kind::kDoubleOval, 320, 240, -400, 16000, "-32768")}},
    {"door far off", {record(kind::kDoor, 16000, -16000, 16000, 16000, "1")}},
    {"every kind at the ends of the range",
     [] {
       std::vector<PlanElement> all;
       for (const int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 50, 154, 241, 242, 243, 244, 245, 246, 253, 254, 255})
         for (const char* n : {"32767", "-32768", "1"}) {
           // The second record swaps which corner gets each extreme, so both orders of every
           // coordinate pair are tried.
           all.push_back(record(static_cast<uint8_t>(k), 32767, -32768, -32768, 32767, n));
           all.push_back(record(static_cast<uint8_t>(k), -32768, 32767, 32767, -32768, n));
         }
       return all;
     }()},
};

class ExtremeRecords : public test::PrintTest {};

// Each plan must load with no damage reported and every record unchanged, then export as PNG, PDF
// and SVG without error.
TEST_F(ExtremeRecords, LoadAsWrittenAndExportOnEveryPage) {
  for (const Extreme& x : kExtremes) {
    test::writePlanFile("X", x.elements);
    plan::PlanState p;
    plan::initElementStore(p, 1);
    files::LoadDamage damage;
    std::string refusal;
    ASSERT_TRUE(files::readPlanFile("X.PLN", p, damage, refusal)) << x.name << ": " << refusal;
    EXPECT_TRUE(damage.describe().empty()) << x.name;
    // Slots are numbered from 1, so nextSlot is one past the last element; for 120 elements it
    // must be 121.
    ASSERT_EQ(p.nextSlot, static_cast<int>(x.elements.size()) + 1) << x.name;
    // A byte-for-byte comparison, so any clamping or rewriting of an extreme value during loading
    // fails here.
    for (size_t i = 0; i < x.elements.size(); ++i)
      EXPECT_EQ(std::memcmp(&p.slot(static_cast<int>(i) + 1), &x.elements[i], sizeof(PlanElement)), 0)
          << x.name << ", element " << i + 1 << " was changed";

    using exporting::Format;
    // Each request differs in format, scale, orientation and dpi, so each is drawn onto a
    // different page.
    const exporting::ExportRequest requests[] = {
        {.planPath = "X.PLN", .outPath = "x.png", .format = Format::kPng},
        {.planPath = "X.PLN", .outPath = "x.pdf", .format = Format::kPdf, .toScale = true},
        {.planPath = "X.PLN", .outPath = "x.svg", .format = Format::kSvg, .landscape = true, .dpi = 600},
    };
    for (const exporting::ExportRequest& r : requests) {
      std::string error;
      EXPECT_EQ(exporting::exportPlan(r, error), exporting::kExported)
          << x.name << ", " << r.outPath << ": " << error;
    }
  }
}

// Works on the screen's own plan with no file, running printing and every alteration on the same
// extreme values.
TEST_F(ExtremeRecords, PrintAndAlterSoundly) {
  for (const Extreme& x : kExtremes) {
    test::Screen s;
    for (const PlanElement& e : x.elements) plan::appendElement(s.ctx.plan, e);
    for (const int code : {print::kLaserJet, print::kDotMatrix24Wide}) {
      test::choosePrinter(s.ctx, code, false, 2, 2);
      EXPECT_TRUE(test::printedPage(s.ctx)) << x.name;
    }
    platform::enterGraphics(s.ctx.pf);  // back from the page, which is gone
    plan::PlanState& p = s.ctx.plan;
    alter::reverseHorizontally(p, true);
    alter::reverseVertically(p, true);
    const alter::Box box = alter::planExtent(p);
    // The plan's extent is taken after both reversals. A left edge at -32768 gives a shift of
    // 32868 across.
    alter::shiftPlan(p, 100 - box.left, 100 - box.top);
    // Each element is resized from itself by a factor of 3, which takes values at the ends of the
    // range further out.
    for (int i = 1; i < p.nextSlot; ++i) p.slot(i) = alter::resized(p.slot(i), p.slot(i), 3.0);
    // Replays the altered plan, so the drawing code also meets the results of the reversals, shift
    // and resizing.
    screen::replayPlan(s.ctx);
  }
}

}  // namespace
}  // namespace kavo
