/*
 * Reads and writes plan files as a flat run of fixed-size PlanElement records: a header whose x1
 * holds the measure system, the elements, then an end-marker record. Loading goes through
 * readPlan, which repairs each element and tallies the repairs in a LoadDamage that damageWindow
 * shows. Saving builds the records with planRecords and writes them with writeRecords. The screen
 * operations act on runFileSelection's answer, and markKept records, after a successful read or
 * write, the state that later counts as unchanged.
 */
#include "files/plan_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "context.h"
#include "files/file_selection.h"
#include "screen/status_bar.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/windows.h"

namespace kavo::files {

namespace {

// One record on the disk is the in-memory PlanElement, byte for byte.
constexpr size_t kRecord = sizeof(plan::PlanElement);
// No plan reaches this far: the drawing area is 640 x 470 pixels, and a
// moved or mirrored plan stays within a few screens of it. Coordinates
// beyond are brought to it, so later arithmetic on them cannot overflow.
constexpr int kCoordinateLimit = 16000;

// Case-sensitive, and the text may sit anywhere in the name: an answer from runFileSelection
// carries ".PLN" only when a file was chosen.
bool hasPlanExtension(const std::string& name) { return name.find(".PLN") != std::string::npos; }
// "HOUSE.PLN" gives "HOUSE"; a name without a dot comes back whole.
std::string beforeFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

// Repairs one element read from a file; counts what it had to change.
void repair(plan::PlanElement& e, LoadDamage& d) {
  if (e.textLength > plan::kTextCapacity) e.textLength = plan::kTextCapacity, ++d.textsCut;
  bool brought = false;
  auto limited = [&](int16_t v) {  // the record is packed: its fields are copied, never pointed at
    const int16_t l = static_cast<int16_t>(std::clamp<int>(v, -kCoordinateLimit, kCoordinateLimit));
    brought |= l != v;
    return l;
  };
  e.x1 = limited(e.x1), e.y1 = limited(e.y1), e.x2 = limited(e.x2), e.y2 = limited(e.y2);
  d.coordinatesBrought += brought;
}

void damageWindow(Context& ctx, const std::string& name, const LoadDamage& d) {
  std::vector<std::string> lines = {"", " " + name + " is damaged. What could be read was loaded:", ""};
  for (const std::string& l : d.describe()) lines.push_back("  - " + l);
  lines.push_back("");
  lines.push_back(" Save the plan under a new name to keep what was loaded.     Hit any key");
  // The window's height grows with the number of damage lines.
  ui::showHelpWindow(ctx, 2, 5, 78, 8 + static_cast<int>(lines.size()), " Damaged Plan File ", lines);
}

// `failure` is an errno value, shown through strerror.
void notSavedWindow(Context& ctx, const std::string& name, int failure) {
  ui::showHelpWindow(ctx, 4, 8, 76, 16, " The Plan was NOT saved ",
                     {"", " " + name + " could not be written:", " " + std::string(std::strerror(failure)),
                      "", " The plan is still here; no file on the disk was left half-written.", "",
                      "                                                  Hit any key"});
}

}  // namespace

// Copies slots 0 to end, both included, and turns the copy's last record into the end marker; the
// plan itself is left as it was. With nextSlot 4 that gives five records: the header, three
// elements and the end marker.
std::vector<plan::PlanElement> planRecords(const plan::PlanState& plan, uint8_t measureSystem) {
  const int end = std::clamp(plan.nextSlot, 1, plan::kLastSlot);
  std::vector<plan::PlanElement> records(plan.elementTable.begin(), plan.elementTable.begin() + end + 1);
  plan::PlanElement& header = records.front();
  header.x1 = measureSystem == 1 ? 1 : 0;  // bytes 1-2
  records.back().kind = plan::kind::kEndMarker;
  return records;
}

int writeRecords(const std::string& path, const std::vector<plan::PlanElement>& records, Create mode,
                 const FileCalls& calls) {
  return writeWhole(path, records.data(), records.size() * kRecord, mode, calls);
}

// An empty list means nothing was repaired. A missing end record is named only when neither a
// cut-off record nor a read failure already accounts for it.
std::vector<std::string> LoadDamage::describe() const {
  std::vector<std::string> out;
  if (partialBytes)
    out.push_back("the file ends in " + std::to_string(partialBytes) + " bytes of a cut-off record");
  if (elementsLeftOut)
    out.push_back(std::to_string(elementsLeftOut) + " elements beyond the 1000 a plan holds were left out");
  if (textsCut)
    out.push_back(std::to_string(textsCut) + " texts were longer than 71 characters and were cut");
  if (coordinatesBrought)
    out.push_back(std::to_string(coordinatesBrought) +
                  " elements lay far outside any plan and were brought in");
  if (scaleRepaired) out.push_back("the drawing size was not valid; the default size is used");
  if (readFailed) out.push_back("the file could not be read to its end");
  if (noEndRecord && !partialBytes && !readFailed) out.push_back("the file has no end record");
  return out;
}

// A file that cannot be opened fails the first read, so it returns false just like a file shorter
// than one record.
bool readPlanFile(const std::string& path, plan::PlanState& plan, LoadDamage& d) {
  std::ifstream in(path, std::ios::binary);
  return readPlan(in, plan, d);
}

bool readPlan(std::istream& in, plan::PlanState& plan, LoadDamage& d) {
  plan::PlanElement header;
  // Only a header that cannot be read in full returns false, and then the plan is untouched; past
  // this point the plan is cleared and true is returned however damaged the rest is.
  if (!in.read(reinterpret_cast<char*>(&header), kRecord)) return false;
  plan::clearPlan(plan, 1);
  plan.header() = header;
  const uint8_t scale = plan::headerScaleFactor(plan);
  // A scale factor outside 1 to 29 is replaced by 1 and reported.
  if (scale < 1 || scale > 29) plan::setHeaderScaleFactor(plan, 1), d.scaleRepaired = true;

  plan::PlanElement e;
  for (;;) {
    in.read(reinterpret_cast<char*>(&e), kRecord);
    const std::streamsize got = in.gcount();
    // A short read ends the loop: partialBytes holds the leftover bytes (0 at a clean end that has
    // no end record), and bad() tells a read error from an early end.
    if (got < static_cast<std::streamsize>(kRecord)) {
      d.partialBytes = got;
      d.readFailed = in.bad();
      d.noEndRecord = true;
      break;
    }
    if (e.kind == plan::kind::kEndMarker) break;
    // Once the plan is full, reading goes on to the end only to count the elements left out.
    if (!plan::hasRoom(plan)) {
      ++d.elementsLeftOut;
      continue;
    }
    repair(e, d);
    plan::appendElement(plan, e);
  }
  return true;
}

// A name without ".PLN" loads nothing, and a missing file returns with nothing changed. A file
// shorter than one record reopens the load screen and loops on the new answer. A successful read
// is marked kept before the damage window is shown.
void loadPlan(Context& ctx, std::string name) {
  for (;;) {
    if (!hasPlanExtension(name)) break;
    const std::optional<std::string> path = findFile(name);
    if (!path) return;
    LoadDamage damage;
    if (!readPlanFile(*path, ctx.plan, damage)) {
      name = runFileSelection(ctx, FileOperation::kLoad);  // shorter than one record: choose again
      continue;
    }
    plan::markKept(ctx.plan);
    if (!damage.describe().empty()) damageWindow(ctx, name, damage);
    break;
  }
  // Reached after a load and also when the answer had no ".PLN"; either way planModified is set
  // and the plan name becomes the part before the first dot.
  ctx.plan.planModified = true;
  ctx.files.planName = beforeFirstDot(name);
}

bool savePlan(Context& ctx) {
  platform::enterText(ctx.pf);
  const std::string selected = runFileSelection(ctx, FileOperation::kSave);
  const bool chosen = hasPlanExtension(selected);
  if (chosen) {
    plan::PlanState& plan = ctx.plan;
    // The live table also gets the end marker at nextSlot, and the header's x1 is set from
    // metric().
    plan.slot(plan.nextSlot).kind = plan::kind::kEndMarker;
    plan.header().x1 = ctx.metric() ? 1 : 0;
    const int failure = writeRecords(pathForSaving(selected), planRecords(plan, ctx.config.measureSystem),
                                     Create::kReplace, ctx.fileCalls);
    // A failed write leaves the plan unmarked and planName unchanged, sounds two high tones, shows
    // the error and returns false after reopening the drawing screen.
    if (failure) {
      platform::highTone(ctx.pf);
      platform::highTone(ctx.pf);
      notSavedWindow(ctx, selected, failure);
      screen::openDrawingScreen(ctx);
      return false;
    }
    plan::markKept(plan);
  }
  // Also reached when no file was chosen: a typed name without ".PLN" still becomes the plan name.
  ctx.files.planName = beforeFirstDot(selected);
  screen::openDrawingScreen(ctx);
  return chosen;
}

void deletePlanFile(Context& ctx, const std::string& name) {
  if (!hasPlanExtension(name)) return;
  platform::chirp(ctx.pf);
  // Only Y or N is accepted, and N leaves the file alone. A file that cannot be found after Y is
  // passed over with no message.
  if (ui::promptKey(ctx, " Delete " + name + " ?   Y or N", ui::keySet({'N', 'Y'}), 15, 19) == 'N') return;
  const std::optional<std::string> path = findFile(name);
  if (path && ::unlink(path->c_str()) != 0) {
    const int failure = errno;
    ui::showHelpWindow(
        ctx, 4, 8, 76, 13, " The Plan File was NOT deleted ",
        {"", " " + name + ": " + std::strerror(failure), "", "                          Hit any key"});
  }
}

bool confirmPlanMode(Context& ctx, const std::string& selectedFile) {
  // An x1 of 1 marks a metric plan and 0 a foot/inch plan. Any other value, or a plan whose mode
  // matches the current one, returns true with no window; x1 = 0 while metric() is true shows the
  // window.
  const uint16_t h = static_cast<uint16_t>(ctx.plan.header().x1);
  const bool metric = ctx.metric();
  if (!((h == 0 && metric) || (h == 1 && !metric))) return true;
  const std::string plan = h == 1 ? " Metric" : " Foot/Inch";
  const std::string current = metric ? " Metric" : " Foot/Inch";
  ui::paintBackdrop(ctx);
  ui::openWindow(ctx, 2, 2, 76, 15, ctx.config.helpFore, ctx.config.helpBack,
                 " The Plan Mode differs from the current Drawing Mode ");
  console::Console& c = ctx.pf.display.console;
  for (const std::string& line :
       {std::string(), " " + selectedFile + " was saved in the " + plan + " drawing mode.", std::string(),
        " You currently are in the " + current + " drawing mode.", std::string(),
        std::string(" Each drawing mode uses a different scale."), std::string(),
        " If this plan is loaded into the " + current + " Mode, any Auto-Dimension",
        " numbers will differ from what they were in the" + plan + " Mode by a",
        std::string(" factor of about 1.6 %."), std::string()})
    console::writeLn(c, line);
  console::write(c, " the Option Menu switches modes ...... see your manual for more details");
  const uint8_t answer = ui::promptKey(ctx, " <Enter> loads Plan .. <Esc> for Opening Menu.",
                                       ui::keySet({ui::kEnter, ui::kEsc}), 10, 15);
  ui::closeWindow(ctx);
  // Enter returns true to load the plan; Esc returns false.
  return answer == ui::kEnter;
}

}  // namespace kavo::files
