// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line editor of the text command, without its drawing: the text, the
// caret and what each key does to them.
//
// The caret stands under the character it is before (0: the first). It may
// stand beyond the end of the text (Ctrl+Right at the end, Ctrl+Home that
// empties the text); a character typed there extends the text up to and
// including the caret, with blanks in the positions skipped over.
#pragma once

#include <cstdint>
#include <string>

namespace kavo::commands {

constexpr int kTextLineCapacity = 71;

enum class EditResult : uint8_t {
  kNone,            // only the caret or the mode changed
  kRedraw,          // the text changed: clear it and draw it again
  kRedrawOldWidth,  // the text got shorter: clear the width it had before
  kRefused,         // a key the editor does not take: Beep
  kDone,            // Enter
  kCancelled,       // Esc
};

struct LineEditor {
  std::string text;  // at most 71 characters
  int caret = 0;     // 0 to 71
  bool overwrite = false;

  // `code` is a character, or the scan code of an extended key.
  EditResult key(uint8_t code, bool extended);
  // A line that reaches 71 characters is finished by itself.
  bool full() const { return static_cast<int>(text.size()) >= kTextLineCapacity; }
};

}  // namespace kavo::commands
