// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/export_dxf.h"

#include <dxflib/dl_dxf.h>
#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>

#include "1_platform/code_page.h"
#include "2_plan/figures.h"
#include "2_plan/kinds.h"
#include "2_plan/renderer.h"
#include "2_plan/store.h"
#include "2_plan/units.h"
#include "5_commands/dxf_sink.h"

namespace kavo::exporting {

namespace {

namespace fs = std::filesystem;

constexpr int kInches = 1, kMillimetres = 4;  // $INSUNITS
constexpr int kByLayer = 256;                 // colour
constexpr int kWhite = 7;                     // black on a light background
constexpr int kThickWeight = 50;              // 0.50 mm, a thick line's lineweight
constexpr int kLayerWeight = -3, kByLayerWeight = -1;
constexpr char kDotted[] = "DOTTED2";  // two pixels on, two off

// Where a shape in device pixels lies in the drawing: `unit` true units a
// pixel, y upwards from `bottom`.
struct Place {
  double unit;
  double bottom;
  double x(double px) const { return px * unit; }
  double y(double py) const { return (bottom - py) * unit; }
};

DxfLayer layerOf(plan::Sort sort) {
  switch (sort) {
    case plan::Sort::kWalls: return DxfLayer::kWalls;
    case plan::Sort::kDoors: return DxfLayer::kDoors;
    case plan::Sort::kDimensions: return DxfLayer::kDimensions;
    case plan::Sort::kText: return DxfLayer::kText;
    case plan::Sort::kFurniture: return DxfLayer::kFurniture;
    case plan::Sort::kAreas: return DxfLayer::kAreas;
    default: return DxfLayer::kLines;
  }
}

std::string layerName(DxfLayer l) { return std::string(kDxfLayerNames[static_cast<int>(l)]); }

// A figure's block name: its menu name in capitals, words joined by "_".
std::string blockName(int figure) {
  std::string name = "KAVO_";
  bool gap = false;
  for (char c : plan::kFigureNames[figure]) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && name.back() != '_') name += '_';
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

// A text for the file: ASCII as it is, every other character of code page
// 437 as a \U+ escape, which any DXF reader decodes whatever its code page.
// "%%" and "^" begin a reader's own codes ("%%d" a degree sign, "^J" a new
// line), so a percent sign of a "%%" is written as the code of one, "%%%",
// and a caret as "^ "; a lone percent sign stays as it is, which every
// reader reads. Control characters draw nothing on the page and become
// spaces, as in the PDF.
std::string dxfText(std::string_view cp437) {
  std::string out;
  for (size_t i = 0; i < cp437.size(); ++i) {
    const auto c = static_cast<unsigned char>(cp437[i]);
    const char32_t u = c < 32 || c == 127 ? U' ' : platform::fromCp437(c);
    const bool pairedPercent =
        (i + 1 < cp437.size() && cp437[i + 1] == '%') || (i > 0 && cp437[i - 1] == '%');
    if (u == '%' && pairedPercent) {
      out += "%%%";
    } else if (u == '^') {
      out += "^ ";
    } else if (u >= 32 && u < 127) {
      out += static_cast<char>(u);
    } else {
      char hex[16];
      std::snprintf(hex, sizeof hex, "\\U+%04X", static_cast<unsigned>(u));
      out += hex;
    }
  }
  return out;
}

// The shapes of one drawing, to be written as entities.
struct Heard {
  std::vector<DxfPiece> pieces;
  std::vector<DxfText> texts;
  std::vector<DxfFigure> figures;
};

// What `sink` hears of what `draw` draws through the drawing path, on a
// surface of the drawing area at scale factor 1.
Heard heardDrawing(DxfSink& sink, bool metric, const std::function<void(const plan::Canvas&)>& draw) {
  gfx::Surface page(plan::kDrawingArea.x2 + 1, plan::kDrawingArea.y2 + 1);
  gfx::Graphics g;
  gfx::attach(g, page);
  plan::Units units;
  plan::Look look;
  look.dimensionsInMm = look.metric = metric;
  page.vectors = &sink;
  draw(plan::Canvas{g, units, look, nullptr});
  page.vectors = nullptr;
  return {sink.pieces(), sink.texts(), sink.figures()};
}

// Everything the drawing path draws for the replayed plan, with each
// element's shapes on its kind's layer.
Heard replayPlan(plan::PlanState& plan, bool metric) {
  DxfSink sink;
  return heardDrawing(sink, metric, [&](const plan::Canvas& canvas) {
    plan::printReplay(canvas, plan, plan::Ink::screen(), [&](const plan::PlanElement& e) {
      sink.endFigure();
      sink.setLayer(layerOf(plan::kindDrawing(e.kind).sort));
      if (plan::isFigureKind(e.kind))
        sink.beginFigure({plan::figureOf(e.kind), plan::variantOf(e.kind),
                          plan::drawnFigureSize(plan::figureSizeOf(e)), e.x1, e.y1});
    });
  });
}

// The element variant that draws `figure` as its script reads.
int upright(int figure) {
  for (int v = 1; v <= 4; ++v)
    if (plan::figureTransform(figure, v) == 1) return v;
  return 1;
}

// A figure at size 1.0 and scale factor 1, anchored at the origin: its block.
Heard figureAlone(int figure, bool metric) {
  DxfSink sink(DxfSink::Cuts::kEverywhere);  // the parts left and above the origin too
  sink.setLayer(DxfLayer::kFurniture);
  return heardDrawing(sink, metric, [&](const plan::Canvas& canvas) {
    plan::PlanElement e = plan::makeElement(plan::figureKind(figure, upright(figure)), 0, 0, 0, 0, 0);
    plan::setText(e, "1.0");
    plan::draw(canvas, e, plan::Ink::screen());
  });
}

class Writer {
 public:
  Writer(DL_Dxf& dxf, DL_WriterA& w) : dxf_(dxf), w_(w) {}

  void piece(const DxfPiece& p, const Place& at, const std::string& layer) {
    const DL_Attributes a(layer, kByLayer, p.thick ? kThickWeight : kByLayerWeight,
                          p.dotted ? kDotted : "BYLAYER", 1.0);
    if (!p.curve) {
      if (p.x1 == p.x2 && p.y1 == p.y2) return;  // a dot has no length to draw
      dxf_.writeLine(w_, DL_LineData(at.x(p.x1), at.y(p.y1), 0, at.x(p.x2), at.y(p.y2), 0), a);
      return;
    }
    const double cx = at.x(p.cx), cy = at.y(p.cy);
    const bool whole = p.endDeg - p.startDeg >= 360 - 1e-9;
    if (p.rx == p.ry) {
      if (whole)
        dxf_.writeCircle(w_, DL_CircleData(cx, cy, 0, p.rx * at.unit), a);
      else
        dxf_.writeArc(w_, DL_ArcData(cx, cy, 0, p.rx * at.unit, p.startDeg, p.endDeg), a);
      return;
    }
    // The major axis along x or y; a parameter on y's major axis is a
    // quarter turn less than on the screen's ellipse.
    constexpr double kRad = std::numbers::pi / 180;
    const bool wide = p.rx > p.ry;
    const double shift = wide ? 0 : 90;
    const double from = whole ? 0 : (p.startDeg - shift) * kRad;
    const double to = whole ? 2 * std::numbers::pi : (p.endDeg - shift) * kRad;
    dxf_.writeEllipse(w_,
                      DL_EllipseData(cx, cy, 0, wide ? p.rx * at.unit : 0, wide ? 0 : p.ry * at.unit, 0,
                                     wide ? p.ry / p.rx : p.rx / p.ry, from, to),
                      a);
  }

  void text(const DxfText& t, const Place& at) {
    // Left on the baseline is the insertion point alone; any other
    // justification is the alignment point.
    const int h = t.horiz == gfx::kCentreText ? 1 : t.horiz == gfx::kRightText ? 2 : 0;
    const int v = t.vert == gfx::kVCentreText ? 2 : t.vert == gfx::kTopText ? 3 : 0;
    const double x = at.x(t.x), y = at.y(t.y);
    dxf_.writeText(w_,
                   DL_TextData(x, y, 0, x, y, 0, t.height_px * at.unit, 1.0, 0, h, v, dxfText(t.bytes),
                               "STANDARD", t.upwards ? std::numbers::pi / 2 : 0),
                   DL_Attributes(layerName(t.layer), kByLayer, kByLayerWeight, "BYLAYER", 1.0));
  }

  void insert(const DxfFigure& f, const Place& at) {
    // Variant 3 is a half turn; 2 and 4 mirror about a diagonal, which is
    // a mirror in y and a quarter turn.
    double angle = 0, sy = f.size;
    switch (plan::figureTransform(f.figure, f.variant)) {
      case 2: angle = 90, sy = -f.size; break;
      case 3: angle = 180; break;
      case 4: angle = 270, sy = -f.size; break;
      default: break;
    }
    dxf_.writeInsert(
        w_, DL_InsertData(blockName(f.figure), at.x(f.x), at.y(f.y), 0, f.size, sy, 1, angle, 1, 1, 0, 0),
        DL_Attributes(layerName(DxfLayer::kFurniture), kByLayer, kByLayerWeight, "BYLAYER", 1.0));
  }

  // The pieces, texts and figure inserts of the plan.
  void entities(const Heard& h, const Place& at) {
    for (const DxfPiece& p : h.pieces)
      if (p.figure < 0 || h.figures[p.figure].cut) piece(p, at, layerName(p.layer));
    for (const DxfText& t : h.texts) text(t, at);
    for (const DxfFigure& f : h.figures)
      if (!f.cut) insert(f, at);
  }

 private:
  DL_Dxf& dxf_;
  DL_WriterA& w_;
};

// Writes the drawing into the file `path` through dxflib.
bool writeDxf(const std::string& path, const Heard& plan, const std::map<int, Heard>& blocks, bool metric,
              const Place& at, const Place& blockAt) {
  DL_Dxf dxf;
  std::unique_ptr<DL_WriterA> w(dxf.out(path.c_str(), DL_Codes::AC1015));
  if (!w) return false;
  dxf.writeHeader(*w);
  w->dxfString(9, "$INSUNITS");
  w->dxfInt(70, metric ? kMillimetres : kInches);
  w->dxfString(9, "$MEASUREMENT");
  w->dxfInt(70, metric ? 1 : 0);
  w->sectionEnd();

  w->sectionTables();
  dxf.writeVPort(*w);
  w->tableLinetypes(4);
  dxf.writeLinetype(*w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(*w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(*w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  // Kavo's dotted line: two pixels on and two off, in pixels of the screen.
  double pattern[2] = {2 * at.unit, -2 * at.unit};
  dxf.writeLinetype(*w, DL_LinetypeData(kDotted, "Dotted __  __  __", 0, 2, 4 * at.unit, pattern));
  w->tableEnd();

  w->tableLayers(static_cast<int>(kDxfLayerNames.size()) + 1);
  dxf.writeLayer(*w, DL_LayerData("0", 0), DL_Attributes("", kWhite, kLayerWeight, "CONTINUOUS", 1.0));
  for (std::string_view name : kDxfLayerNames)
    dxf.writeLayer(*w, DL_LayerData(std::string(name), 0),
                   DL_Attributes("", kWhite, kLayerWeight, "CONTINUOUS", 1.0));
  w->tableEnd();

  w->tableStyle(1);
  dxf.writeStyle(*w, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  w->tableEnd();
  dxf.writeView(*w);
  dxf.writeUcs(*w);
  w->tableAppid(1);
  dxf.writeAppid(*w, "ACAD");
  w->tableEnd();
  dxf.writeDimStyle(*w, 2.5, 1.25, 0.625, 0.625, 2.5);
  dxf.writeBlockRecord(*w);
  for (const auto& [figure, heard] : blocks) dxf.writeBlockRecord(*w, blockName(figure));
  w->tableEnd();
  w->sectionEnd();

  w->sectionBlocks();
  for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(*w, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*w, space);
  }
  // A block's entities lie on layer 0, so an insert shows them on its own
  // layer.
  for (const auto& [figure, heard] : blocks) {
    dxf.writeBlock(*w, DL_BlockData(blockName(figure), 0, 0.0, 0.0, 0.0));
    Writer out(dxf, *w);
    for (const DxfPiece& p : heard.pieces) out.piece(p, blockAt, "0");
    dxf.writeEndBlock(*w, blockName(figure));
  }
  w->sectionEnd();

  w->sectionEntities();
  Writer(dxf, *w).entities(plan, at);
  w->sectionEnd();
  dxf.writeObjects(*w);
  dxf.writeObjectsEnd(*w);
  w->dxfEOF();
  w->close();
  return true;
}

// A directory only this process writes in, removed with what it holds.
class PrivateDir {
 public:
  PrivateDir() {
    std::error_code ec;  // TMPDIR naming nothing usable: the system's own
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    std::string pattern = (temp / "kavo-dxf-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PrivateDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  PrivateDir(const PrivateDir&) = delete;
  PrivateDir& operator=(const PrivateDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string dxfOfPlan(plan::PlanState& plan, const std::string& workDir, std::string& error) {
  const bool metric = plan.header().x1 == 1;
  const double unit = (metric ? 25.0 : 1.0) * plan::headerScaleFactor(plan);
  const Heard drawing = replayPlan(plan, metric);
  std::map<int, Heard> blocks;
  for (const DxfFigure& f : drawing.figures)
    if (!f.cut && !blocks.contains(f.figure)) blocks.emplace(f.figure, figureAlone(f.figure, metric));

  const std::string path = (fs::path(workDir) / "plan.dxf").string();
  const Place at{unit, double(plan::kDrawingArea.y2)};
  const Place blockAt{metric ? 25.0 : 1.0, 0};
  if (!writeDxf(path, drawing, blocks, metric, at, blockAt)) {
    error = "dxflib could not write " + path;
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) bytes.clear();
  // dxflib does not tell a failed write (a full disk): a drawing is whole
  // only when it reaches its end record.
  if (!bytes.ends_with("\nEOF\n")) {
    error = path + " could not be written whole (is the temporary directory full?)";
    return {};
  }
  return bytes;
}

int exportDxf(const ExportRequest& r, std::string& error) {
  if (overwritesPlan(r.planPath, r.outPath)) {
    error = r.outPath + ": the same file as the plan " + r.planPath + "; nothing was written";
    return kBadPlan;
  }
  auto plan = std::make_unique<plan::PlanState>();
  if (!loadPlanToExport(*plan, r.planPath, error)) return kBadPlan;
  const PrivateDir dir;
  if (dir.path().empty()) {
    error = r.outPath + ": no private directory to make the drawing in: " + std::strerror(errno);
    return kNotWritten;
  }
  std::string why;
  const std::string bytes = dxfOfPlan(*plan, dir.path(), why);
  if (bytes.empty()) {
    error = r.outPath + ": the drawing could not be made: " + why;
    return kNotWritten;
  }
  return writeExport(r.outPath, bytes, error);
}

}  // namespace kavo::exporting
