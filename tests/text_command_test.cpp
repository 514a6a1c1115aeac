// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text command: its line editor on the graphics screen, and the text
// element it appends.
#include <gtest/gtest.h>

#include <string>

#include "2_plan/renderer.h"
#include "script_helpers.h"
#include "session.h"

namespace kavo {
namespace {

using test::times;

using test::Session;

constexpr int kDrawFore = 1;
// At the default cursor (319, 239): the text's centre line is raised by
// r = 5 (half the 6-pixel capital, and 2), and the next line is 7 lower.
constexpr int kRaisedY = 234, kNextLineY = 246;

int textWidth(Session& s, const std::string& text) {
  plan::setElementTextStyle(s.ctx.g());
  return gfx::textWidth(s.ctx.g(), text);
}

TEST(TextCommand, EnterAppendsTheLineAndMovesTheCursorDown) {
  Session s("Ins W a l l Enter");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  const plan::PlanElement& e = s.element(1);
  EXPECT_EQ(e.kind, plan::kind::kText);
  EXPECT_EQ(plan::textOf(e), "Wall");
  EXPECT_EQ(+e.x1, 319);
  EXPECT_EQ(+e.y1, kRaisedY);
  EXPECT_EQ(+e.x2, 319 + textWidth(s, "Wall"));
  EXPECT_EQ(+e.y2, 239);
  EXPECT_EQ(+e.style, 0);
  EXPECT_TRUE(s.ctx.plan.planModified);
  EXPECT_EQ(s.ctx.draw.cursorPos.x, 319);
  EXPECT_EQ(s.ctx.draw.cursorPos.y, kNextLineY);
  EXPECT_EQ(s.beeps(), 0);
  int lit = 0;  // the text stays on the screen as typed; the caret is gone
  for (int y = kRaisedY - 4; y <= 239; ++y)
    for (int x = 319; x < 319 + textWidth(s, "Wall"); ++x) lit += s.pixel(x, y) == kDrawFore;
  EXPECT_GT(lit, 20);
  EXPECT_EQ(s.pixel(321, 239), 0);
}

TEST(TextCommand, TheNextLineGoesUnderneath) {
  Session s("Ins a Enter Ins b Enter Space Ins Enter");
  s.run();
  ASSERT_EQ(s.elements(), 3);
  EXPECT_EQ(+s.element(2).y1, s.element(1).y1 + 7);
  EXPECT_EQ(+s.element(3).y1, s.element(1).y1 + 14);
  EXPECT_EQ(+s.element(3).style, 1);
}

// A pending line waits through the text command and ends at the cursor it
// leaves.
TEST(TextCommand, APendingLineSurvivesIt) {
  Session s("Enter 6 Ins a Enter Enter");
  s.run();
  ASSERT_EQ(s.elements(), 2);
  EXPECT_EQ(s.element(2).kind, plan::kind::kLine);
  EXPECT_EQ(+s.element(2).x1, 319);
  EXPECT_EQ(+s.element(2).y1, 239);
  EXPECT_EQ(+s.element(2).x2, 331);
  EXPECT_EQ(+s.element(2).y2, kNextLineY);
}

TEST(TextCommand, EscAppendsNothingAndLeavesTheCursorRaised) {
  Session s("Ins a b c Esc");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  EXPECT_EQ(s.ctx.draw.cursorPos.y, kRaisedY);
  EXPECT_FALSE(s.ctx.plan.planModified);
  for (int x = 321; x < 338; ++x) EXPECT_EQ(s.pixel(x, kRaisedY - 2), 0) << x;  // replayed
}

// The editor's keys, each script typed after Ins and confirmed with Enter
// (unless the line fills up).
TEST(TextCommand, Editing) {
  struct Case {
    std::string keys;
    std::string text;
    int beeps = 0;
  };
  const Case cases[] = {
      {"", ""},
      {"Shift+A b Space 1 ~", "Ab 1~"},                        // as typed, not upper-cased
      {"a b c End x", "abxc"},                                 // End: under the last character
      {"a b c Home Right Del", "ac"},                          // Del
      {"a b c Ins x y", "abcxy"},                              // overwrite at the end appends
      {"a b c Home Ins x Ins y", "xybc"},                      // overwrite, then insert again
      {"a b c Left Left Backspace", "bc"},                     // Backspace
      {"a b c Home Backspace", "abc"},                         // nothing before the caret
      {"a b Space c d Ctrl+Left x", "ab xcd"},                 // to the word's start
      {"a b Space c d Left Left Left Ctrl+Left x", "xab cd"},  // to the previous word's start
      {"a b Home Right Ctrl+Left x", "axb"},                   // at 1: nothing
      {"a b Space Space c d Home Ctrl+Right x", "ab  xcd"},    // to the next word
      {"a b Ctrl+Right x", "ab x"},                            // beyond the end: a blank between
      {"a b Ctrl+Right Backspace", "a"},                       // from beyond the end: the last goes
      {"a b c Left Ctrl+End", "ab"},                           // the caret's character and after
      {"a b c Left Ctrl+Home x", "cx"},                        // before the caret; the caret to 1
      {"a b c Left Left Right Right Right Right x", "abcx"},   // Right stops at the end
      {"Tab F1 Alt+Q Ctrl+B é x", "x", 5},                     // other keys
  };
  for (const Case& c : cases) {
    Session s("Ins " + c.keys + " Enter");
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.keys;
    EXPECT_EQ(plan::textOf(s.element(1)), c.text) << c.keys;
    EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
  }
}

// The caret beyond the end, an empty text, leading blanks and a full line:
// the text stays within its 71 characters, its length never goes below
// zero, nothing before the first character is read, and the positions a
// character skips over are blanks, whatever was typed there before.
TEST(TextCommand, TheEditorStaysInsideItsText) {
  struct Case {
    std::string keys;
    std::string text;
    int beeps = 0;
  };
  const std::string seventy = times(70, "a");
  const Case cases[] = {
      {seventy + "Ctrl+Right x", std::string(70, 'a'), 1},  // no 72nd character
      {seventy + "Ctrl+Right x Backspace x", std::string(69, 'a') + " x", 1},
      {seventy + "Left Ctrl+Right x", std::string(70, 'a') + "x"},  // the 71st ends the line
      {"a Ctrl+Home Backspace x", "x"},                             // no length below zero
      {"a Ctrl+Home Backspace Backspace Del Left End x", "x"},
      {"End x", "x"},                                             // End on nothing: the start
      {"Space Space a b Home Right Right Ctrl+Left x", "x  ab"},  // leading blanks
      {"Space Space Space Ctrl+Left x", "x   "},
      {"a b c d Ctrl+Home x", " x"},  // a blank, not the old "b"
      {"a b c d Home Ctrl+End Ctrl+Right x", " x"},
  };
  for (const Case& c : cases) {
    Session s("Ins " + c.keys + " Enter");
    s.run();
    ASSERT_GE(s.elements(), 1) << c.keys;
    EXPECT_EQ(plan::textOf(s.element(1)), c.text) << c.keys;
    EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
  }
}

TEST(TextCommand, The71stCharacterFinishesTheLine) {
  Session s("Ins " + times(71, "z") + "6");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(plan::textOf(s.element(1)), std::string(71, 'z'));
  EXPECT_EQ(s.ctx.draw.cursorPos.x, 319 + 12);  // the next key went to the drawing screen
  EXPECT_EQ(s.ctx.draw.cursorPos.y, kNextLineY);
}

// The cursor stays in the drawing area, above it on Esc and below it on Enter.
TEST(TextCommand, TheCursorStaysInTheDrawingArea) {
  struct Case {
    std::string script;
    int y;
  };
  const Case cases[] = {
      {times(20, "8") + "Up Up Ins Esc", 0}, {times(20, "8") + "Ins Enter", 7},
      {times(20, "2") + "Ins Enter", 469},   {times(20, "2") + "Ins Esc", 464},
      {times(20, "8") + "Up Up Ins a", 0},  // while typing at the top (found by the monkey)
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
  }
}

TEST(TextCommand, ThePromptShowsOnlyWithPromptsOn) {
  for (bool on : {true, false}) {
    Session s(on ? "Ins" : "Ctrl+Backspace Ins");
    s.run();
    int prompt = 0;
    for (int y = 15; y < 50; ++y)
      for (int x = 0; x < 640; ++x) prompt += s.pixel(x, y) == s.ctx.config.promptColour;
    EXPECT_EQ(prompt > 100, on);
  }
  Session done("Ins a Enter");
  done.run();
  for (int x = 0; x < 640; ++x) EXPECT_NE(done.pixel(x, 30), done.ctx.config.promptColour) << x;
}

TEST(TextCommand, UndoPaintsTheTextOffAndRedoPutsItBack) {
  Session s("Ins a b c Enter Alt+U");
  s.run();
  EXPECT_EQ(s.elements(), 0);
  for (int y = kRaisedY - 4; y <= kRaisedY + 4; ++y)
    for (int x = 319; x < 340; ++x) EXPECT_EQ(s.pixel(x, y), 0) << x << "," << y;
  Session t("Ins a b c Enter Alt+U Shift+Alt+U");
  t.run();
  ASSERT_EQ(t.elements(), 1);
  EXPECT_EQ(plan::textOf(t.element(1)), "abc");
}

}  // namespace
}  // namespace kavo
