// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kavo export PLAN.PLN OUT.dxf: a plan of every kind exported and read back
// with ezdxf (tests/tools/dxf_entities.py), entity by entity: its layers, its
// true-unit coordinates, its figure inserts, ezdxf's audit, and dimensions
// whose drawn length is what their text says.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "2_plan/element.h"
#include "2_plan/figures.h"
#include "2_plan/store.h"
#include "4_services/plan_file.h"
#include "5_commands/export_page.h"
#include "records.h"
#include "session.h"

namespace kavo {
namespace {

using plan::PlanElement;
using test::record;
namespace kind = plan::kind;

// One item the reader printed: its type, then its fields.
struct Item {
  std::string type;
  std::vector<std::string> fields;
  double num(size_t i) const { return std::stod(fields.at(i)); }
};

// The Python that has ezdxf, if any.
std::optional<std::string> pythonWithEzdxf() {
  for (const char* python : {"/usr/bin/python3", "python3"})
    if (std::system((std::string(python) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0) return python;
  return std::nullopt;
}

std::vector<Item> readBack(const std::string& python, const std::string& dxf) {
  const std::string command =
      python + " " + KAVO_SOURCE_DIR + "/tests/tools/dxf_entities.py " + dxf + " 2>/dev/null";
  std::vector<Item> items;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return items;
  std::string out;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ::pclose(p);
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    Item item;
    std::istringstream fields(line);
    std::getline(fields, item.type, '\t');
    for (std::string f; std::getline(fields, f, '\t');) item.fields.push_back(f);
    items.push_back(item);
  }
  return items;
}

std::vector<Item> ofType(const std::vector<Item>& items, const std::string& type, const std::string& layer) {
  std::vector<Item> out;
  for (const Item& i : items)
    if (i.type == type && !i.fields.empty() && i.fields[0] == layer) out.push_back(i);
  return out;
}

// Whether a LINE joins the two points, either way round, to a thousandth.
bool joins(const Item& line, double x1, double y1, double x2, double y2) {
  auto near = [](double a, double b) { return std::abs(a - b) < 1e-3; };
  const double a = line.num(1), b = line.num(2), c = line.num(3), d = line.num(4);
  return (near(a, x1) && near(b, y1) && near(c, x2) && near(d, y2)) ||
         (near(a, x2) && near(b, y2) && near(c, x1) && near(d, y1));
}

int countJoining(const std::vector<Item>& lines, double x1, double y1, double x2, double y2) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const Item& l) { return joins(l, x1, y1, x2, y2); }));
}

// A length written as a dimension writes it: feet and inches, or millimetres.
double textLength(const std::string& text, bool metric) {
  if (metric) return std::stod(text);
  const size_t foot = text.find('\'');
  double inches = std::stod(text.substr(0, foot)) * 12;
  if (foot + 1 < text.size()) inches += std::stod(text.substr(foot + 1));
  return inches;
}

class DxfExport : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::optional<std::string> found = pythonWithEzdxf();
    if (!found) GTEST_SKIP() << "ezdxf is not installed (Debian package python3-ezdxf): no DXF read back";
    python = *found;
  }

  // Saves the elements as a plan of that scale and system, exports it and
  // reads the drawing back.
  std::vector<Item> exported(const std::vector<PlanElement>& elements, uint8_t scale, bool metric) {
    plan::PlanState p;
    plan::initElementStore(p, scale);
    for (const PlanElement& e : elements) plan::appendElement(p, e);
    EXPECT_EQ(files::writeRecords("PLAN.PLN", files::planRecords(p, metric ? 1 : 0), files::Create::kReplace),
              0);
    std::string error;
    EXPECT_EQ(exporting::exportPlan(
                  {.planPath = "PLAN.PLN", .outPath = "plan.dxf", .format = exporting::Format::kDxf}, error),
              exporting::kExported)
        << error;
    return readBack(python, "plan.dxf");
  }

  std::string python;
  test::InTempDir dir;
};

// Drawing-area y 469 is the drawing's y 0, and y grows upwards.
constexpr double kBottom = 469;

const std::vector<PlanElement> kEveryKind = {
    record(kind::kWallStart, 100, 100, 244, 100, "4"),  // a 12 ft wall
    record(kind::kWallStart, 100, 200, 300, 200, "4"),
    record(kind::kDoor, 130, 200, 130, 230, "7"),  // in that wall, opening down
    record(kind::kLine, 300, 50, 400, 50),
    record(kind::kEraseLine, 320, 50, 340, 50),  // cuts 20 pixels out of the line
    record(kind::kText, 50, 300, 0, 0, "Kitchen"),
    record(kind::kRectangle, 400, 300, 450, 340),
    record(kind::kOval, 500, 200, 30, 20),
    record(kind::kOval, 500, 100, 25, 25),
    record(kind::kArc, 200, 300, 0, 90, "40"),
    record(kind::kDimension, 100, 150, 244, 150),            // 12'
    record(kind::kDimension, 560, 100, 560, 250),            // 12' 6"
    record(plan::figureKind(0, 1), 300, 400, 0, 0, "1.0"),   // a sofa as drawn
    record(plan::figureKind(14, 2), 450, 380, 0, 0, "0.5"),  // a king-size bed, mirrored, half size
    record(plan::figureKind(3, 1), 600, 300, 0, 0, "1.0"),   // a chair that a cleared area cuts
    record(kind::kLine, 20, 420, 90, 420),
    record(kind::kText, 40, 400, 0, 0, "Gone"),
    record(kind::kClearedArea, 30, 380, 80, 460),
    record(kind::kClearedArea, 600, 280, 630, 320),
    record(kind::kFraming, 20, 20, 80, 60, "16"),
    record(kind::kDoubleRectangle, 150, 20, 250, 80, "4"),
    record(kind::kDoubleOval, 350, 150, 30, 20, "4"),
};

TEST_F(DxfExport, EveryKindOnItsLayerInInches) {
  const std::vector<Item> items = exported(kEveryKind, 1, false);
  ASSERT_FALSE(items.empty());
  auto first = [&](const std::string& type) {
    auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.type == type; });
    return it == items.end() ? Item{} : *it;
  };
  EXPECT_EQ(first("UNITS").fields, std::vector<std::string>{"1"});  // inches
  EXPECT_EQ(first("AUDIT").fields.at(0), "0") << "ezdxf's audit found errors";
  std::vector<std::string> layers;
  for (const Item& i : items)
    if (i.type == "LAYER") layers.push_back(i.fields[0]);
  for (const char* layer : {"walls", "doors", "dimensions", "text", "furniture", "lines", "areas"})
    EXPECT_NE(std::find(layers.begin(), layers.end(), layer), layers.end()) << layer;
  for (const Item& i : items) EXPECT_NE(i.type, "OTHER") << i.fields.at(1);

  // The 12 ft wall is 144 inches long; the wall with the door lost its face
  // across the doorway.
  const std::vector<Item> walls = ofType(items, "LINE", "walls");
  EXPECT_EQ(countJoining(walls, 100, kBottom - 100, 244, kBottom - 100), 1);
  EXPECT_EQ(countJoining(walls, 100, kBottom - 200, 129.5, kBottom - 200), 1);
  EXPECT_EQ(countJoining(walls, 160.5, kBottom - 200, 300, kBottom - 200), 1);
  EXPECT_GE(walls.size(), 2u * 4 + 8);  // framing, double rectangle and the walls' faces

  // The door: its swing arc and leaf, on its own layer.
  const std::vector<Item> doorArcs = ofType(items, "ARC", "doors");
  ASSERT_EQ(doorArcs.size(), 1u);
  EXPECT_DOUBLE_EQ(doorArcs[0].num(1), 130);
  EXPECT_DOUBLE_EQ(doorArcs[0].num(2), kBottom - 200);
  EXPECT_DOUBLE_EQ(doorArcs[0].num(3), 30);
  EXPECT_DOUBLE_EQ(doorArcs[0].num(4), 270);
  EXPECT_DOUBLE_EQ(doorArcs[0].num(5), 360);
  EXPECT_EQ(countJoining(ofType(items, "LINE", "doors"), 130, kBottom - 200, 130, kBottom - 230), 1);

  // The line, less what the erase line covered.
  const std::vector<Item> lines = ofType(items, "LINE", "lines");
  EXPECT_EQ(countJoining(lines, 300, kBottom - 50, 319.5, kBottom - 50), 1);
  EXPECT_EQ(countJoining(lines, 340.5, kBottom - 50, 400, kBottom - 50), 1);
  EXPECT_EQ(countJoining(lines, 20, kBottom - 420, 29.5, kBottom - 420), 1);
  EXPECT_EQ(countJoining(lines, 80.5, kBottom - 420, 90, kBottom - 420), 1);
  const std::vector<Item> arcs = ofType(items, "ARC", "lines");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].fields, (std::vector<std::string>{"lines", "200.000000", "169.000000", "40.000000",
                                                      "0.000000", "90.000000"}));

  // Rectangles, circles and ovals.
  EXPECT_EQ(ofType(items, "LINE", "areas").size(), 4u);
  const std::vector<Item> circles = ofType(items, "CIRCLE", "areas");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].fields, (std::vector<std::string>{"areas", "500.000000", "369.000000", "25.000000"}));
  const std::vector<Item> ovals = ofType(items, "ELLIPSE", "areas");
  ASSERT_EQ(ovals.size(), 1u);
  EXPECT_EQ(ovals[0].fields, (std::vector<std::string>{"areas", "500.000000", "269.000000", "30.000000",
                                                       "0.000000", "0.666667", "0.000000", "6.283185"}));

  // The text at its height; the one a cleared area covered is gone.
  const std::vector<Item> texts = ofType(items, "TEXT", "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].fields.back(), "Kitchen");
  EXPECT_DOUBLE_EQ(texts[0].num(1), 50);
  EXPECT_DOUBLE_EQ(texts[0].num(2), kBottom - 300);
  EXPECT_GT(texts[0].num(3), 4);

  // Each dimension's text says the length between its ticks.
  const std::vector<Item> dimensionTexts = ofType(items, "TEXT", "dimensions");
  const std::vector<Item> dimensionLines = ofType(items, "LINE", "dimensions");
  auto hasTick = [&](double x1, double y1, double x2, double y2) {
    return countJoining(dimensionLines, x1, y1, x2, y2) == 1;
  };
  ASSERT_GE(dimensionTexts.size(), 2u);
  EXPECT_EQ(dimensionTexts[0].fields.back(), "12'");
  EXPECT_TRUE(hasTick(100, kBottom - 145, 100, kBottom - 155));
  EXPECT_TRUE(hasTick(244, kBottom - 145, 244, kBottom - 155));
  EXPECT_DOUBLE_EQ(textLength(dimensionTexts[0].fields.back(), false), 244 - 100);
  // The vertical one writes its feet and inches in two lines.
  ASSERT_EQ(dimensionTexts.size(), 3u);
  EXPECT_EQ(dimensionTexts[1].fields.back() + dimensionTexts[2].fields.back(), "12'6\"");
  EXPECT_TRUE(hasTick(555, kBottom - 100, 565, kBottom - 100));
  EXPECT_TRUE(hasTick(555, kBottom - 250, 565, kBottom - 250));
  EXPECT_DOUBLE_EQ(textLength(dimensionTexts[1].fields.back() + dimensionTexts[2].fields.back(), false),
                   250 - 100);

  // Figures: a block each, inserted turned and sized; the cut chair is its
  // strokes instead.
  std::vector<std::string> blocks;
  for (const Item& i : items)
    if (i.type == "BLOCK") {
      blocks.push_back(i.fields[0]);
      EXPECT_GT(i.num(1), 4) << i.fields[0];
    }
  EXPECT_EQ(blocks, (std::vector<std::string>{"KAVO_SOFA", "KAVO_KING_SIZE"}));
  const std::vector<Item> inserts = ofType(items, "INSERT", "furniture");
  ASSERT_EQ(inserts.size(), 2u);
  EXPECT_EQ(inserts[0].fields, (std::vector<std::string>{"furniture", "KAVO_SOFA", "300.000000", "69.000000",
                                                         "1.000000", "1.000000", "0.000000"}));
  EXPECT_EQ(inserts[1].fields, (std::vector<std::string>{"furniture", "KAVO_KING_SIZE", "450.000000",
                                                         "89.000000", "0.500000", "-0.500000", "90.000000"}));
  const std::vector<Item> chair = ofType(items, "LINE", "furniture");
  EXPECT_FALSE(chair.empty());
  for (const Item& l : chair)
    EXPECT_LT(std::min(l.num(1), l.num(3)), 600 + 0.5) << "right of the cleared area";
}

// A metric plan at scale 2: millimetres, 50 a pixel.
TEST_F(DxfExport, MetricPlanInMillimetres) {
  const std::vector<Item> items =
      exported({record(kind::kLine, 10, 10, 50, 10), record(kind::kDimension, 100, 100, 140, 100)}, 2, true);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].type, "UNITS");
  EXPECT_EQ(items[0].fields, std::vector<std::string>{"4"});
  const std::vector<Item> lines = ofType(items, "LINE", "lines");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(joins(lines[0], 500, (kBottom - 10) * 50, 2500, (kBottom - 10) * 50));
  const std::vector<Item> texts = ofType(items, "TEXT", "dimensions");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].fields.back(), "2000");
  const std::vector<Item> ticks = ofType(items, "LINE", "dimensions");
  EXPECT_EQ(countJoining(ticks, 5000, (kBottom - 95) * 50, 5000, (kBottom - 105) * 50), 1);
  EXPECT_EQ(countJoining(ticks, 7000, (kBottom - 95) * 50, 7000, (kBottom - 105) * 50), 1);
  EXPECT_DOUBLE_EQ(textLength("2000", true), 7000 - 5000);
}

// A text says in the drawing what it says in the plan, also where DXF
// readers have codes of their own ("%%d" a degree sign, "^J" a new line):
// there the file holds the codes of the characters themselves ("%%%" a
// percent sign, "^ " a caret). Control characters, which draw nothing, are
// spaces; other characters are \U+ codes, read whatever the reader's code
// page.
TEST_F(DxfExport, TextsKeepWhatTheySay) {
  exported({record(kind::kText, 50, 100, 0, 0, "50%%d ^J 100% \x01x"),
            record(kind::kText, 50, 200, 0, 0, "Caf\x82")},
           1, false);
  std::ifstream in("plan.dxf");
  std::vector<std::string> values;  // of group code 1: a text's, among others
  for (std::string code, value; std::getline(in, code) && std::getline(in, value);)
    if (code.find_first_not_of(' ') != std::string::npos && std::stoi(code) == 1) values.push_back(value);
  for (const char* text : {"50%%%%%%d ^ J 100%  x", "Caf\\U+00E9"})
    EXPECT_NE(std::find(values.begin(), values.end(), text), values.end()) << text;
}

// dxflib says nothing of a write that fails (a full disk): the drawing is
// given out only when it is whole, and no file is written.
TEST(DxfExportFaults, ADrawingThatCannotBeWrittenWholeIsNoDrawing) {
  test::InTempDir dir;
  plan::PlanState p;
  plan::initElementStore(p, 1);
  for (int i = 0; i < 200; ++i) plan::appendElement(p, record(kind::kLine, i, 10, i, 400));
  ASSERT_EQ(files::writeRecords("PLAN.PLN", files::planRecords(p, 0), files::Create::kReplace), 0);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // a file may grow to 4 KiB, no more, as on a full disk
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const int code = exporting::exportPlan(
        {.planPath = "PLAN.PLN", .outPath = "plan.dxf", .format = exporting::Format::kDxf}, error);
    const bool toldWhy = error.find("could not be written whole") != std::string::npos;
    std::_Exit(code == exporting::kNotWritten && toldWhy ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(std::filesystem::exists("plan.dxf"));
}

}  // namespace
}  // namespace kavo
