// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/plan_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "1_platform/key_codes.h"
#include "3_screen/context.h"
#include "3_screen/keys.h"
#include "3_screen/menu.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"
#include "4_services/file_selection.h"

namespace kavo::files {

namespace {

// Loads, saves and deletes plan files made of fixed-size records, each the bytes of one plan
// element, and kRecord (with its long copy kRecordBytes) is that size. Loading opens the path
// without waiting and refuses anything but a regular file at least one record long. readRecords
// then walks the records through a ReadAt callback, so a disk file (readPlanFile) and a byte
// buffer (readPlan) share one parser. Damage found on the way is gathered in LoadDamage and
// described in a window. Saving copies the table into records with planRecords and writes them in
// one piece through writeRecords, showing the errno text when that fails.
constexpr size_t kRecord = sizeof(plan::PlanElement);
constexpr long kRecordBytes = kRecord;

// With no dot, find gives npos and substr keeps the whole name; "HOUSE.PLN" gives "HOUSE".
std::string beforeFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

// Repairs one element read from a file; counts what it had to change. Its
// coordinates are kept as they are, whatever they hold: drawing, moving and
// mirroring are sound over their whole range.
void repair(plan::PlanElement& e, LoadDamage& d) {
  // Only the length byte is checked: a length above kTextCapacity is cut to it, so a text never
  // claims more characters than its field holds, and each cut counts once in textsCut.
  if (e.textLength > plan::kTextCapacity) e.textLength = plan::kTextCapacity, ++d.textsCut;
}

// count(1, "byte") gives "1 byte" and count(3, "record") gives "3 records"; zero takes the plural
// too.
std::string count(long n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// The window grows with the damage: its height is 8 plus the line count, so two damage lines make
// 7 lines and a window 15 high.
void damageWindow(Context& ctx, const std::string& name, const LoadDamage& d) {
  std::vector<std::string> lines = {"", " " + name + " is damaged. What could be read was loaded:", ""};
  for (const std::string& l : d.describe()) lines.push_back("  - " + l);
  lines.push_back("");
  lines.push_back(" Save the plan under a new name to keep what was loaded.     Hit any key");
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

void showNotLoaded(Context& ctx, const PlanRefusal& refused) {
  // A name from the desktop can be longer than the window is wide.
  const auto fit = [](const std::string& s, size_t n) {
    // A longer string keeps n-3 characters plus "...", so the result is exactly n long; both
    // callers pass n of 48 or 70.
    return s.size() <= n ? s : s.substr(0, n - 3) + "...";
  };
  platform::highTone(ctx.pf);
  ui::showHelpWindow(ctx, 4, 8, 76, 14, " The Plan was NOT loaded ",
                     {"", " " + fit(refused.name, 48) + " could not be loaded:", " " + fit(refused.why, 70),
                      "", "                                                  Hit any key"});
}

std::vector<plan::PlanElement> planRecords(const plan::PlanState& plan, uint8_t measureSystem) {
  // nextSlot is clamped into 1..kLastSlot and slots 0 to end are copied inclusive: nextSlot 5
  // gives 6 records, the header, slots 1-4, and slot 5, which becomes the end marker. The plan
  // itself is not changed.
  const int end = std::clamp(plan.nextSlot, 1, plan::kLastSlot);
  std::vector<plan::PlanElement> records(plan.elementTable.begin(), plan.elementTable.begin() + end + 1);
  plan::PlanElement& header = records.front();
  // 1 for measureSystem 1, else 0; confirmPlanMode reads this field back after a load.
  header.x1 = measureSystem == 1 ? 1 : 0;  // bytes 1-2
  // Whatever the last copied slot held, the written file ends with the end marker that readRecords
  // stops at.
  records.back().kind = plan::kind::kEndMarker;
  return records;
}

int writeRecords(const std::string& path, const std::vector<plan::PlanElement>& records, Create mode,
                 const FileCalls& calls) {
  // The vector's elements lie next to each other, so they go out as one block of size() times the
  // record size.
  return writeWhole(path, records.data(), records.size() * kRecord, mode, calls);
}

// One sentence per kind of damage, in a fixed order; an empty result means a sound load, and
// loadPlan shows the damage window only when it is not empty.
std::vector<std::string> LoadDamage::describe() const {
  std::vector<std::string> out;
  if (partialBytes)
    out.push_back("the file ends in " + std::to_string(partialBytes) + " bytes of a cut-off record");
  if (elementsLeftOut)
    out.push_back(count(elementsLeftOut, "record") + " beyond the 1000 elements a plan holds " +
                  (elementsLeftOut == 1 ? "was" : "were") + " left out");
  if (bytesAfterEnd) {
    // The bytes after the end record are split into whole records and leftover bytes: were a
    // record 83 bytes, 170 bytes would read as "2 records and 4 bytes".
    const long records = bytesAfterEnd / kRecordBytes, rest = bytesAfterEnd % kRecordBytes;
    std::string unread = records ? count(records, "record") : "";
    if (records && rest) unread += " and ";
    if (rest) unread += count(rest, "byte");
    // "was" only when a single record or a single byte is left in all; "1 record and 2 bytes"
    // takes "were".
    out.push_back(unread + " after the end record " + (records + rest == 1 ? "was" : "were") + " not read");
  }
  if (textsCut)
    out.push_back(std::to_string(textsCut) + " texts were longer than 71 characters and were cut");
  if (scaleRepaired) out.push_back("the drawing size was not valid; the default size is used");
  if (readFailed) out.push_back("the file could not be read to its end");
  // A missing end record is reported by itself only when neither a cut-off record nor a failed
  // read already says why the file stopped.
  if (noEndRecord && !partialBytes && !readFailed) out.push_back("the file has no end record");
  return out;
}

namespace {

// Reads `size` bytes from `offset` on; returns how many were read (fewer
// only at the end of the file), or -1 when reading failed.
using ReadAt = std::function<long(void* into, long size, long offset)>;

// The records of a plan file `fileSize` bytes long. Reading stops at the
// first end record or when the table is full, so a file of any length costs
// at most one plan's worth of reading.
bool readRecords(const ReadAt& readAt, long fileSize, plan::PlanState& plan, LoadDamage& d) {
  plan::PlanElement header;
  // A file shorter than one record, or a header that cannot be read whole, returns false before
  // the table is cleared, so a refused file leaves the plan as it was.
  if (fileSize < kRecordBytes || readAt(&header, kRecordBytes, 0) != kRecordBytes) return false;
  plan::clearPlan(plan, 1);
  plan.header() = header;
  const uint8_t scale = plan::headerScaleFactor(plan);
  // A scale outside 1 to 29 is set to 1 and reported.
  if (scale < 1 || scale > 29) plan::setHeaderScaleFactor(plan, 1), d.scaleRepaired = true;

  long at = kRecordBytes;
  plan::PlanElement e;
  while (plan::hasRoom(plan)) {
    // wanted is limited to what the file still holds, so a cut-off record is read as far as it
    // goes; at the exact end wanted is 0 and no read is made.
    const long wanted = std::min(kRecordBytes, fileSize - at);
    const long got = wanted > 0 ? readAt(&e, wanted, at) : 0;
    // Any short record ends the load: got is the cut-off bytes (0 at the exact end), or -1 for a
    // failed read, which counts as no partial bytes and sets readFailed.
    if (got < kRecordBytes) {
      d.partialBytes = std::max(got, 0L);
      d.readFailed = got < 0;
      d.noEndRecord = true;
      return true;
    }
    at += kRecordBytes;
    // The first end marker ends the load; every byte after it is counted from the file size, not
    // read.
    if (e.kind == plan::kind::kEndMarker) {
      d.bytesAfterEnd = fileSize - at;
      return true;
    }
    // The element is repaired before it enters the table.
    repair(e, d);
    plan::appendElement(plan, e);
  }
  // The table is full. What follows is counted, not read; only the last
  // record is looked at, for whether the file ends as a plan file does.
  const long rest = fileSize - at, records = rest / kRecordBytes;
  // Past a full table: with 3 whole records and 10 bytes left, partialBytes is 10; if the third
  // record is an end marker, 2 elements count as left out, otherwise all 3 do and noEndRecord is
  // set.
  d.partialBytes = rest % kRecordBytes;
  plan::PlanElement last;
  // Only the last whole record is read, skipping any trailing partial bytes; with no whole record
  // left, the file counts as unended.
  const bool ended = records > 0 &&
                     readAt(&last, kRecordBytes, at + (records - 1) * kRecordBytes) == kRecordBytes &&
                     last.kind == plan::kind::kEndMarker;
  d.elementsLeftOut = ended ? records - 1 : records;
  d.noEndRecord = !ended;
  return true;
}

// Reads as much of `size` bytes as there is, through short reads and signals.
long readFully(int fd, void* into, long size, long offset) {
  long got = 0;
  while (got < size) {
    const ssize_t n =
        ::pread(fd, static_cast<char*>(into) + got, static_cast<size_t>(size - got), offset + got);
    // A signal retries the same offset. Any other error gives -1 even after some bytes arrived,
    // and 0 is the end of the file, which leaves got below size.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += n;
  }
  return got;
}

// Closes the descriptor when it goes out of scope, so every return path of the callers releases
// the file.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens `path` as a plan file: a regular file at least one record long.
// The open never waits (a FIFO without a writer opens at once and is then
// refused) and takes no terminal. Returns false with `refusal` set when the
// file is no plan file; `size` is its length.
bool openPlanFile(const std::string& path, Descriptor& file, long& size, std::string& refusal) {
  // O_CLOEXEC keeps the descriptor from passing to any program started later.
  file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat s {};
  // errno here comes from whichever of open or fstat failed.
  if (file.fd < 0 || ::fstat(file.fd, &s) != 0) {
    refusal = std::strerror(errno);
    return false;
  }
  // Both checks set refusal without returning; size is set either way, and an empty refusal alone
  // decides the result.
  if (!S_ISREG(s.st_mode))
    refusal = "not a plan file: " + fileKind(s.st_mode);
  else if (s.st_size < kRecordBytes)
    refusal = "not a plan file: shorter than one record";
  size = static_cast<long>(s.st_size);
  return refusal.empty();
}

}  // namespace

bool readPlanFile(const std::string& path, plan::PlanState& plan, LoadDamage& d, std::string& refusal) {
  // Cleared so that a true result always comes with an empty refusal.
  refusal.clear();
  Descriptor file;
  long size = 0;
  if (!openPlanFile(path, file, size, refusal)) return false;
  // Zeroed so that, when readRecords fails, a nonzero errno comes from a failed read, and zero
  // means the file held less than one record when read.
  errno = 0;
  const auto readAt = [&](void* into, long bytes, long offset) {
    return readFully(file.fd, into, bytes, offset);
  };
  if (readRecords(readAt, size, plan, d)) return true;
  refusal = errno ? std::strerror(errno) : "not a plan file: shorter than one record";
  return false;
}

bool readPlan(std::string_view bytes, plan::PlanState& plan, LoadDamage& d) {
  const long size = static_cast<long>(bytes.size());
  const auto readAt = [&](void* into, long wanted, long offset) {
    // got is what the buffer holds from offset on, at most wanted; an offset past the end gives 0,
    // never a negative count.
    const long got = std::clamp(size - offset, 0L, wanted);
    if (got > 0) std::memcpy(into, bytes.data() + offset, static_cast<size_t>(got));
    return got;
  };
  return readRecords(readAt, size, plan, d);
}

std::string planFileRefusal(const std::string& path) {
  Descriptor file;
  long size = 0;
  std::string refusal;
  // The file is opened only to be checked and is closed on return; the result is ignored because
  // the refusal text says everything.
  openPlanFile(path, file, size, refusal);
  return refusal;
}

void loadPlan(Context& ctx, std::string name) {
  // Each refused file brings the file selection back; the loop ends when no file is chosen or a
  // file is loaded. A name findFile cannot resolve returns at once and leaves planModified and
  // planName as they were.
  for (;;) {
    if (!choosesAFile(name)) break;
    const std::optional<std::string> path = findFile(name);
    if (!path) return;
    LoadDamage damage;
    std::string refusal;
    if (!readPlanFile(*path, ctx.plan, damage, refusal)) {
      showNotLoaded(ctx, {name, refusal});
      name = runFileSelection(ctx, FileOperation::kLoad);  // choose again
      continue;
    }
    plan::markKept(ctx.plan);
    if (!damage.describe().empty()) damageWindow(ctx, name, damage);
    break;
  }
  // Reached after a load and after the selection is given up alike, so both set planModified and
  // take the name before its first dot.
  ctx.plan.planModified = true;
  ctx.files.planName = beforeFirstDot(name);
}

bool savePlan(Context& ctx) {
  platform::enterText(ctx.pf);
  const std::string selected = runFileSelection(ctx, FileOperation::kSave);
  const bool chosen = choosesAFile(selected);
  if (chosen) {
    plan::PlanState& plan = ctx.plan;
    // The end marker also goes into the live table at nextSlot, not only into the written copy.
    plan.slot(plan.nextSlot).kind = plan::kind::kEndMarker;
    plan.header().x1 = ctx.metric() ? 1 : 0;
    const int failure = writeRecords(pathForSaving(selected), planRecords(plan, ctx.config.measureSystem),
                                     Create::kReplace, ctx.fileCalls);
    // A failed write sounds two tones, shows the errno and redraws the screen; the plan is not
    // marked kept and planName stays as it was.
    if (failure) {
      platform::highTone(ctx.pf);
      platform::highTone(ctx.pf);
      notSavedWindow(ctx, selected, failure);
      screen::openDrawingScreen(ctx);
      return false;
    }
    plan::markKept(plan);
  }
  // A cancelled save still takes its name from the selection.
  ctx.files.planName = beforeFirstDot(selected);
  screen::openDrawingScreen(ctx);
  return chosen;
}

void deletePlanFile(Context& ctx, const std::string& name) {
  if (!choosesAFile(name)) return;
  platform::chirp(ctx.pf);
  // Only Y goes on to delete.
  if (ui::promptKey(ctx, " Delete " + name + " ?   Y or N", ui::keySet({'N', 'Y'}), 15, 19) == 'N') return;
  const std::optional<std::string> path = findFile(name);
  // A name findFile cannot find is passed over silently; only a failing unlink is shown.
  if (path && ::unlink(path->c_str()) != 0) {
    // errno is kept before the window calls can change it.
    const int failure = errno;
    ui::showHelpWindow(
        ctx, 4, 8, 76, 13, " The Plan File was NOT deleted ",
        {"", " " + name + ": " + std::strerror(failure), "", "                          Hit any key"});
  }
}

bool confirmPlanMode(Context& ctx, const std::string& selectedFile) {
  const uint16_t h = static_cast<uint16_t>(ctx.plan.header().x1);
  const bool metric = ctx.metric();
  // Asks only when the header names the other system, 0 for foot/inch and 1 for metric; a match,
  // or any other header value, loads without asking.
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
                                       ui::keySet({key::kEnter, key::kEsc}), 10, 15);
  ui::closeWindow(ctx);
  // Enter loads the plan; Esc returns false.
  return answer == key::kEnter;
}

}  // namespace kavo::files
