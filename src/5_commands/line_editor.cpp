// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "5_commands/line_editor.h"

#include <algorithm>

#include "1_platform/key_codes.h"

namespace kavo::commands {

namespace {

bool printable(uint8_t c) { return c >= 32 && c <= 126; }

}  // namespace

EditResult LineEditor::key(uint8_t code, bool extended) {
  const int length = static_cast<int>(text.size());
  const auto blank = [&](int i) { return i >= length || text[i] == ' '; };
  if (!extended) {
    if (printable(code)) {
      if (overwrite || caret > length) {
        // A character goes at the caret, never beyond the text's capacity.
        if (caret >= kTextLineCapacity) return EditResult::kRefused;
        if (caret >= length) text.resize(caret + 1, ' ');
        text[caret++] = static_cast<char>(code);
      } else if (length < kTextLineCapacity) {
        text.insert(text.begin() + caret++, static_cast<char>(code));
      }
      return EditResult::kRedraw;
    }
    switch (code) {
      case key::kEnter: return EditResult::kDone;
      case key::kEsc: return EditResult::kCancelled;
      case key::kBackspace:
        if (caret == 0) return EditResult::kNone;
        --caret;
        // From beyond the end Backspace takes the last character off.
        if (caret >= length) {
          if (length > 0) text.pop_back();
          return EditResult::kRedrawOldWidth;
        }
        text.erase(caret, 1);
        return EditResult::kRedraw;
      default: return EditResult::kRefused;
    }
  }
  switch (code) {
    case key::kIns: overwrite = !overwrite; return EditResult::kNone;
    case key::kLeft:
      if (caret > 0) --caret;
      return EditResult::kNone;
    case key::kRight:
      if (caret < length) ++caret;
      return EditResult::kNone;
    case key::kHome: caret = 0; return EditResult::kNone;
    case key::kEnd: caret = std::max(length - 1, 0); return EditResult::kNone;
    case key::kDel:
      if (caret >= length) return EditResult::kNone;
      text.erase(caret, 1);
      return EditResult::kRedraw;
    case key::kCtrlLeft:
      // To the first character of this word, or of the one before when the
      // caret is at a word's start; never before the first character.
      if (caret < 2) return EditResult::kNone;
      --caret;
      while (caret >= 0 && blank(caret)) --caret;
      while (caret >= 0 && !blank(caret)) --caret;
      ++caret;
      return EditResult::kNone;
    case key::kCtrlRight:
      // To the first character of the next word; at the end, one beyond it.
      if (caret > length) return EditResult::kNone;
      ++caret;
      while (caret < length && !blank(caret)) ++caret;
      while (caret < length && blank(caret)) ++caret;
      return EditResult::kNone;
    case key::kCtrlEnd: text.resize(std::min(caret, length)); return EditResult::kRedrawOldWidth;
    case key::kCtrlHome:
      text.erase(0, std::min(caret, length));
      caret = 1;
      return EditResult::kRedrawOldWidth;
    default: return EditResult::kRefused;
  }
}

}  // namespace kavo::commands
