// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/file_selection.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "1_platform/key_codes.h"
#include "3_screen/context.h"
#include "3_screen/keys.h"
#include "3_screen/windows.h"

namespace kavo::files {

namespace {

namespace fs = std::filesystem;

// Each plan file name on the disk must end in this extension, in any case; the screen's answer
// gets it appended when a file is chosen.
constexpr std::string_view kExtension = ".PLN";
constexpr int kColumns = 8;
// Typed names appear at column 10 of row 22, below the 21 rows of the grid.
constexpr int kTypingColumn = 10, kTypingRow = 22;
constexpr int kNameLength = 8;
constexpr int kWindowColour = 1, kPaper = 7, kEntryColour = 0, kMarkedColour = 5;

// True for letters, digits and the listed punctuation: the characters a name may hold and that
// switch the screen from choosing to typing.
bool startsAName(int c) {
  static constexpr std::string_view kPunctuation = "!#$%&()-@^_{}~";
  return std::isalnum(c) || (c > 0 && kPunctuation.find(static_cast<char>(c)) != std::string_view::npos);
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The name a user could type for a file name on the disk, or "" when none.
std::string typeableName(const std::string& fileName) {
  // A name must be longer than the extension, so ".PLN" alone yields "". For example, "house.pln"
  // gives base "house" and "HOUSE", while "LONGNAME1.PLN" has a nine-character base and yields "".
  if (fileName.size() <= kExtension.size()) return "";
  const std::string base = fileName.substr(0, fileName.size() - kExtension.size());
  if (upper(fileName.substr(base.size())) != kExtension || base.size() > kNameLength) return "";
  for (char c : base)
    if (!startsAName(static_cast<unsigned char>(c))) return "";
  return upper(base);
}

std::string currentDirectory() {
  std::error_code e;
  const std::string d = fs::current_path(e).string();
  // Cut to at most 55 characters before it goes into the messages.
  return d.substr(0, 55);
}

// One pass of the screen: names holds the listed entries and answer the name chosen or typed so
// far; run drives the pass.
struct Screen {
  Context& ctx;
  FileOperation op;
  std::vector<std::string> names;
  std::string answer;

  console::Console& c() { return ctx.pf.display.console; }
  const std::string& planName() { return ctx.files.planName; }

  void writeEntry(int i, int colour) {  // i from 1
    // Entry i sits at column 1 + 10 * ((i - 1) % 8), row (i - 1) / 8 + 1; for example entry 10 is
    // at column 11, row 2.
    console::gotoXY(c(), 1 + 10 * ((i - 1) % kColumns), (i - 1) / kColumns + 1);
    console::textColour(c(), colour);
    console::write(c(), names[i - 1]);
    console::textColour(c(), kEntryColour);
  }
  // The cursor is parked here after each redraw, where typed names appear.
  void typingCursor() { console::gotoXY(c(), kTypingColumn, kTypingRow); }

  // Opens a message window, waits for Esc, then closes it, leaving the listed grid beneath.
  void tooManyFiles(const std::string& dir, size_t found) {
    ui::openWindow(ctx, 10, 6, 70, 17, 4, kPaper, " Too Many Files! ");
    console::gotoXY(c(), 11, 2);
    console::write(c(), "There are " + std::to_string(found) + "  PLN files in " + dir);
    console::gotoXY(c(), 9, 5);
    console::writeLn(c(), "This routine can handle 168  PLN files.");
    console::writeLn(c(), "");
    console::writeLn(c(), " Move or delete some files if you want to see all the");
    console::write(c(), std::string(17, ' ') + "PLN files in " + dir);
    ui::promptKey(ctx, " Hit Esc ", ui::keySet({key::kEsc}), 33, 16);
    ui::closeWindow(ctx);
  }

  // Lists the files and returns the entry of the current plan's name, or 1.
  int listFiles() {
    const std::string dir = currentDirectory();
    // Both the message's directory and the listing are the current directory; the names come back
    // sorted, upper-cased and without the extension.
    std::vector<std::string> all = planFileNames(".");
    names.clear();
    if (all.empty()) {
      console::writeLn(c(), "");
      console::writeLn(c(), " The Current Directory is: (" + dir + ")");
      console::writeLn(c(), " There are no .PLN files to be found in " + dir);
      console::writeLn(c(), "");
      console::write(c(), op == FileOperation::kSave ? std::string(40, ' ') + "Please Type a File Name"
                                                     : "   Type  <ESC> to return to Drawing Screen");
      // With nothing listed, entry 1 is returned though names stays empty.
      return 1;
    }
    int marked = 1;
    for (const std::string& name : all) {
      // At most kMaxListed entries are listed; on reaching the next name the message is shown once
      // and the rest are dropped.
      if (static_cast<int>(names.size()) == kMaxListed) {
        tooManyFiles(dir, names.size() + 1);
        break;
      }
      names.push_back(name);
      const int i = static_cast<int>(names.size());
      // The entry equal to the current plan's name is drawn in the marked colour and returned;
      // otherwise entry 1.
      if (name == planName()) marked = i;
      writeEntry(i, name == planName() ? kMarkedColour : kEntryColour);
    }
    return marked;
  }

  bool overwriteRefused(const std::string& name) {
    // Only a save over a file that exists, in any case, asks; the answer is refused only on N.
    if (op != FileOperation::kSave || !fileExists(name)) return false;
    platform::chirp(ctx.pf);
    return ui::promptKey(ctx, " Overwrite " + name + " ?  Y or N", ui::keySet({'N', 'Y'}), 15, 18) == 'N';
  }

  // Returns false when the screen must start again.
  bool typeName(uint8_t first) {
    // The key that switched to typing becomes the first, upper-cased character of the name.
    answer = std::string(1, static_cast<char>(std::toupper(first)));
    console::setCursorShape(c(), 6, 7);
    // Blanks the typing line as far as the name can reach, then writes it.
    auto show = [&](size_t blanks) {
      console::gotoXY(c(), kTypingColumn, kTypingRow);
      console::write(c(), std::string(blanks, ' '));
      console::gotoXY(c(), kTypingColumn, kTypingRow);
      console::write(c(), answer);
    };
    // The first display blanks all eight columns a name can take.
    show(kNameLength);
    uint8_t key = first;
    // Typing ends at Enter, at a dot, or once eight characters are in.
    while (key != key::kEnter && key != '.' && answer.size() < kNameLength) {
      for (;;) {
        key = ui::readKeyUpper(ctx);
        if (key == 0) {
          ui::readKeyRaw(ctx);  // an extended key is ignored
          continue;
        }
        if ((key == key::kEnter || key == '.') && answer.empty()) {
          platform::beep(ctx.pf);  // a name needs a character before it ends
          continue;
        }
        // Any other key is ignored silently and the next one read.
        if (startsAName(key) || key == '.' || key == key::kBackspace || key == key::kEnter ||
            key == key::kEsc)
          break;
      }
      // Esc leaves with an empty answer and true, so the screen ends with nothing chosen.
      if (key == key::kEsc) {
        answer.clear();
        ui::closeWindow(ctx);
        return true;
      }
      if (key == key::kBackspace) {
        if (!answer.empty()) answer.pop_back();
      } else if (key != key::kEnter && key != '.') {
        answer += static_cast<char>(key);
      }
      // One column past the name is blanked too, which erases the character a Backspace removed.
      show(answer.size() + 1);
    }
    // The extension is appended whichever key ended the name.
    answer += kExtension;
    // A refused overwrite returns false, and runFileSelection starts a fresh screen.
    if (overwriteRefused(answer)) return ui::closeWindow(ctx), false;
    // For loading and deleting, a name with no plan file is explained and the screen starts again.
    if (op != FileOperation::kSave && !fileExists(answer)) {
      ui::KeySet any;
      // Every key code from 1 to 128 ends the prompt.
      for (int k = 1; k <= 128; ++k) any.set(k);
      // A directory, a device or a FIFO of that name is there, but no plan.
      const std::optional<std::string> other = findEntry(answer);
      struct stat st {};
      // stat follows links; when findEntry finds nothing or stat fails, the message says " not
      // here".
      const std::string why =
          other && ::stat(other->c_str(), &st) == 0 ? " is " + fileKind(st.st_mode) : " not here";
      ui::promptKey(ctx, " " + answer + why + " ..Hit any key", any, 20, 18);
      ui::closeWindow(ctx);
      return false;
    }
    ui::closeWindow(ctx);
    return true;
  }

  // One run of the screen; false when it must start again.
  bool run() {
    // Indexed by the operation's value less one, so kLoad takes the first title.
    static constexpr const char* kTitles[] = {" LOADING File.. ", " SAVING File.. ", " DELETING File.."};
    const std::string title = std::string(" ") + char(27) + kTitles[static_cast<int>(op) - 1] +
                              "    Esc to Leave without selecting   " + char(26) + " ";
    console::Console& con = c();
    console::window(con, 1, 1, console::kColumns, console::kRows);
    // The hint row below the window, cleared first so that nothing of the
    // screen before (the opening menu's backdrop) shows beside the hint.
    con.attr = kMarkedColour + 16 * kPaper;
    console::gotoXY(con, 1, console::kRows);
    console::clrEol(con);
    console::gotoXY(con, 2, console::kRows);
    console::write(con, " Use Arrow Keys..Home..End..PgUp..PgDn & Press Enter ....or Type a File Name ");
    ui::openWindow(ctx, 1, 1, 80, 24, kWindowColour, kPaper, title);
    console::textColour(con, kEntryColour);

    // Drawing the list fills names, so n below is read only after this call.
    const int marked = listFiles();
    const int n = static_cast<int>(names.size());
    int col = 1, row = 1;
    // Without a current plan, the first entry is highlighted and the answer starts with it. With
    // one, the answer starts as the plan's name and the cursor goes to its entry, e.g. marked 10
    // gives column 2, row 2.
    if (planName().empty()) {
      answer = n ? names[0] : "";
      if (n) writeEntry(1, kMarkedColour);
    } else {
      answer = planName();
      col = (marked - 1) % kColumns + 1, row = (marked - 1) / kColumns + 1;
    }
    console::setCursorShape(con, 0, 7);
    typingCursor();

    // Each key first redraws the current entry plain; the highlight is put back after the move
    // below.
    for (;;) {
      const uint8_t key = ui::readKeyRaw(ctx);
      const int at = (row - 1) * kColumns + col;
      if (n) writeEntry(at, kEntryColour);
      typingCursor();
      // A name character switches to typing, and its result is this pass's result.
      if (startsAName(key)) return typeName(key);
      // Esc keeps the answer without the extension, which means no file was chosen.
      if (key == key::kEsc) {
        ui::closeWindow(ctx);
        return true;
      }
      // A zero byte comes before an extended key; its code is read next.
      if (key == 0 && n) {
        switch (ui::readKeyRaw(ctx)) {
          case key::kUp: row = std::max(1, row - 1); break;
          // Moves down only if an entry lies below: row * 8 + col is that entry's number. With n =
          // 10 on row 1, column 3 gives 11 and stays, while column 2 gives 10 and moves.
          case key::kDown: row = row * kColumns + col <= n ? row + 1 : row; break;
          case key::kLeft: col = std::max(1, col - 1); break;
          // Moves right only if a later entry exists and the row isn't at its last column.
          case key::kRight: col = at < n && col < kColumns ? col + 1 : col; break;
          case key::kHome: col = 1; break;
          // End goes to column 8 on a full row, otherwise to the last entry of the short last row.
          // With n = 10, row 1 goes to 8 and row 2 to 10 % 8 = 2.
          case key::kEnd: col = row * kColumns <= n ? kColumns : n % kColumns; break;
          case key::kPgUp: col = row = 1; break;
          // PgDn goes to the last entry: n = 10 gives column 2, row 2; n = 16 gives column 8, row
          // 2.
          case key::kPgDn:
            if (n % kColumns)
              col = n % kColumns, row = n / kColumns + 1;
            else
              col = kColumns, row = n / kColumns;
            break;
          default: break;
        }
      } else if (key == 0) {
        // With nothing listed, an extended key's code is read and dropped.
        ui::readKeyRaw(ctx);
      }
      // After any key the answer follows the highlighted entry.
      if (n) {
        const int now = (row - 1) * kColumns + col;
        answer = names[now - 1];
        writeEntry(now, kMarkedColour);
      }
      typingCursor();
      if (key == key::kEnter && n) break;
      // Enter chooses the highlighted entry only when something is listed.
      if (key == key::kEnter) platform::beep(ctx.pf);  // nothing to choose: type a name, or Esc
    }
    // The extension marks the answer as a chosen file.
    answer += kExtension;
    if (overwriteRefused(answer)) return ui::closeWindow(ctx), false;
    ui::closeWindow(ctx);
    // The screen is cleared and the cursor shape restored before the caller draws again.
    console::clrScr(con);
    console::setCursorShape(con, 6, 7);
    return true;
  }
};

}  // namespace

std::vector<std::string> planFileNames(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code e;
  // Any error ends the listing quietly, so a directory that can't be read gives an empty list.
  for (fs::directory_iterator it(directory, e), end; !e && it != end; it.increment(e)) {
    // is_regular_file follows links, so a link to a regular file is listed.
    if (!it->is_regular_file(e)) continue;
    const std::string name = typeableName(it->path().filename().string());
    if (!name.empty()) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  // "house.pln" and "HOUSE.PLN" both become "HOUSE", so duplicates are dropped after sorting.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

namespace {

// The entry of the current directory that `name` stands for, whatever its
// case there, of the type `wanted` allows (through symbolic links).
std::optional<std::string> findNamed(const std::string& name, bool (*wanted)(fs::file_status)) {
  if (name.empty() || name.front() == '.') return std::nullopt;  // no DOS name: ".PLN"
  std::error_code e;
  // The exact name is tried first; status follows links.
  if (wanted(fs::status(name, e))) return name;
  const std::string upperName = upper(name);
  std::optional<std::string> found;
  for (fs::directory_iterator it(".", e), end; !e && it != end; it.increment(e)) {
    const std::string candidate = it->path().filename().string();
    // An entry whose status can't be read doesn't satisfy wanted.
    std::error_code statusFailed;
    // Among several matches differing only in case, the byte-wise smallest is chosen, so
    // "House.pln" comes before "house.pln".
    if (upper(candidate) == upperName && wanted(it->status(statusFailed)) && (!found || candidate < *found))
      found = candidate;
  }
  return found;
}

}  // namespace

bool choosesAFile(const std::string& answer) {
  // An empty answer fails at find, before front is read.
  return answer.find(kExtension) != std::string::npos && answer.front() != '.';
}

std::optional<std::string> findFile(const std::string& name) {
  return findNamed(name, [](fs::file_status s) { return fs::is_regular_file(s); });
}

std::optional<std::string> findEntry(const std::string& name) {
  return findNamed(name, [](fs::file_status s) { return fs::exists(s); });
}

// An empty name is never found.
bool fileExists(const std::string& name) { return !name.empty() && findFile(name).has_value(); }

std::string fileKind(mode_t mode) {
  if (S_ISREG(mode)) return "a file";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  // Character and block devices are both reported as a device.
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

// An existing file keeps its case on the disk; otherwise "house.pln" is saved as "HOUSE.PLN".
std::string pathForSaving(const std::string& name) { return findFile(name).value_or(upper(name)); }

std::string runFileSelection(Context& ctx, FileOperation op) {
  for (;;) {
    // A fresh Screen each round, so names and answer start empty; the loop only ends when a pass
    // returns true.
    Screen s{ctx, op, {}, {}};
    if (s.run()) return s.answer;
  }
}

}  // namespace kavo::files
