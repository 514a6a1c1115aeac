// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typed moves: the entry texts and the points they give, the entry in the
// mode box, the commands that take it, and plans drawn with typed moves only.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "2_plan/dimension.h"
#include "2_plan/typed_distance.h"
#include "3_screen/status_bar.h"
#include "alter_plans.h"
#include "records.h"
#include "screen_fixture.h"
#include "script_helpers.h"
#include "session.h"

namespace kavo {
namespace {

using plan::TypedMoveFault;
using test::record;
using test::sameRecord;
using test::Session;

constexpr int kPromptColour = 4, kModeColour = 1, kDrawFore = 1;
// Where a new plan puts the cursor.
constexpr Point kStart{319, 239};

// ---------------------------------------------------------------------------
// The entry texts

TEST(TypedDistance, EntryTextsGivePoints) {
  struct Case {
    bool metric;
    uint8_t scale;
    const char* text;
    int x, y;  // from (319, 239); unused when refused
    TypedMoveFault fault = TypedMoveFault::kNone;
  };
  constexpr bool kUsa = false, kMetric = true;
  const Case cases[] = {
      // USA, a pixel an inch.
      {kUsa, 1, "12'6<90", 319, 89},
      {kUsa, 1, "12'6\"<0", 469, 239},
      {kUsa, 1, "12'6''<180", 169, 239},
      {kUsa, 1, "12'7", 470, 239},  // between two keypad steps; along 0 at first
      {kUsa, 1, "18\"<270", 319, 257},
      {kUsa, 1, "18<270", 319, 257},  // a bare number is inches
      {kUsa, 1, "12.5'<-90", 319, 389},
      {kUsa, 1, "10'<30", 423, 179},     // 103.92 across, 60 up
      {kUsa, 1, "3.5m<45", 416, 142},    // 137.8 inches
      {kUsa, 1, "150mm<0", 325, 239},    // 5.9 inches
      {kUsa, 1, "35 CM", 333, 239},      // blanks and capitals
      {kUsa, 1, "6',-2'6\"", 391, 269},  // across, and down
      {kUsa, 1, "-3'", 283, 239},        // backwards along 0
      {kUsa, 1, "1'<450", 319, 227},     // 450 is 90
      {kUsa, 1, "0.5\"", 320, 239},      // half a pixel rounds away from zero
      {kUsa, 1, "5\"<60", 322, 235},     // 2.5 across, 4.33 up
      {kUsa, 1, "5\"<120", 316, 235},    // -2.5 across, as cos 120 misses a half by a bit
      {kUsa, 1, "5\"<30", 323, 236},     // 2.5 up, as sin 30 does
      {kUsa, 1, "5\"<330", 323, 242},    // and 2.5 down
      {kUsa, 1, "26'8", 639, 239},       // the right edge, just
      {kUsa, 1, "26'9", 0, 0, TypedMoveFault::kOutside},
      {kUsa, 1, "30'<0", 0, 0, TypedMoveFault::kOutside},
      {kUsa, 1, "0,20'", 0, 0, TypedMoveFault::kOutside},
      {kUsa, 1, "99999999999'", 0, 0, TypedMoveFault::kOutside},
      {kUsa, 1, "0.4\"", 0, 0, TypedMoveFault::kTooShort},
      {kUsa, 1, "0", 0, 0, TypedMoveFault::kTooShort},
      {kUsa, 1, "0,0", 0, 0, TypedMoveFault::kTooShort},
      {kUsa, 1, "", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "12'6<", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "<90", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "12'-6", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "12'6<90<0", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "1,2,3", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "1,2<3", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "1e3", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "1.2.3", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "12ft", 0, 0, TypedMoveFault::kUnreadable},
      {kUsa, 1, "'6", 0, 0, TypedMoveFault::kUnreadable},
      // USA, three inches a pixel.
      {kUsa, 3, "12'6<90", 319, 189},
      {kUsa, 3, "12'7", 369, 239},  // 50.3 pixels
      {kUsa, 3, "30'<0", 439, 239},
      {kUsa, 3, "1.5\"", 320, 239},
      {kUsa, 3, "1\"", 0, 0, TypedMoveFault::kTooShort},
      {kUsa, 3, "80'<180", 0, 0, TypedMoveFault::kOutside},
      // Metric, 25 mm a pixel.
      {kMetric, 1, "3500<0", 459, 239},  // a bare number is millimetres
      {kMetric, 1, "3.5m<90", 319, 99},
      {kMetric, 1, "150mm<270", 319, 245},
      {kMetric, 1, "12'6<90", 319, 87},  // 3810 mm, 152.4 pixels
      {kMetric, 1, "1200,-300", 367, 251},
      {kMetric, 1, "35cm", 333, 239},
      {kMetric, 1, "13", 320, 239},
      {kMetric, 1, "12", 0, 0, TypedMoveFault::kTooShort},
      {kMetric, 1, "9000<180", 0, 0, TypedMoveFault::kOutside},
      {kMetric, 1, "3.5 m", 459, 239},
      {kMetric, 1, "3.5mm", 0, 0, TypedMoveFault::kTooShort},
      // Metric, 75 mm a pixel.
      {kMetric, 3, "3500<0", 366, 239},  // 46.7 pixels
      {kMetric, 3, "9000<180", 199, 239},
      {kMetric, 3, "12'7", 370, 239},  // 3835.4 mm
      {kMetric, 3, "30", 0, 0, TypedMoveFault::kTooShort},
  };
  for (const Case& c : cases) {
    plan::Units u;
    u.scaleFactor = c.scale;
    const plan::TypedMove m = plan::resolveTypedMove(c.text, u, c.metric, kStart, 0.0, {});
    const std::string name =
        std::string(c.text) + (c.metric ? " Metric" : " USA") + " scale " + std::to_string(c.scale);
    EXPECT_EQ(m.fault, c.fault) << name;
    if (c.fault != TypedMoveFault::kNone) continue;
    EXPECT_EQ(m.to.x, c.x) << name;
    EXPECT_EQ(m.to.y, c.y) << name;
  }
}

TEST(TypedDistance, ALengthAloneGoesAlongTheAngleTypedLast) {
  const plan::Units u;
  const plan::TypedMove first = plan::resolveTypedMove("2'<-90", u, false, kStart, 0.0, {});
  EXPECT_DOUBLE_EQ(first.angle_deg, 270.0);
  const plan::TypedMove next = plan::resolveTypedMove("1'", u, false, kStart, first.angle_deg, {});
  EXPECT_EQ(next.to.x, 319);
  EXPECT_EQ(next.to.y, 251);
  EXPECT_DOUBLE_EQ(next.angle_deg, 270.0);
  // Offsets keep it.
  EXPECT_DOUBLE_EQ(plan::resolveTypedMove("1',1'", u, false, kStart, 45.0, {}).angle_deg, 45.0);
}

TEST(TypedDistance, AlongTheAxesOnlyRefusesASlantingMove) {
  const plan::Units u;
  const plan::TypedMoveLimits axes{.alongAxes = true};
  EXPECT_EQ(plan::resolveTypedMove("10'<30", u, false, kStart, 0.0, axes).fault, TypedMoveFault::kNotAlong);
  EXPECT_EQ(plan::resolveTypedMove("1',1'", u, false, kStart, 0.0, axes).fault, TypedMoveFault::kNotAlong);
  for (const char* straight : {"10'<90", "10'<180", "10'<270", "0,-10'", "10'"}) {
    EXPECT_EQ(plan::resolveTypedMove(straight, u, false, kStart, 0.0, axes).fault, TypedMoveFault::kNone)
        << straight;
  }
}

TEST(TypedDistance, LengthsInEitherSystem) {
  struct Case {
    const char* text;
    double usa_in, metric_mm;
  };
  const Case cases[] = {
      {"12'6", 150, 3810},       {"12'6\"", 150, 3810}, {"12'", 144, 3657.6}, {"12.5'", 150, 3810},
      {"18\"", 18, 457.2},       {"18''", 18, 457.2},   {"254mm", 10, 254},   {"2.54cm", 1, 25.4},
      {"1m", 1000 / 25.4, 1000}, {"-2'6\"", -30, -762}, {"+1'", 12, 304.8},   {"12'6.5", 150.5, 3822.7},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(plan::readLength(c.text, false)) << c.text;
    ASSERT_TRUE(plan::readLength(c.text, true)) << c.text;
    EXPECT_NEAR(*plan::readLength(c.text, false), c.usa_in, 1e-9) << c.text;
    EXPECT_NEAR(*plan::readLength(c.text, true), c.metric_mm, 1e-9) << c.text;
  }
  EXPECT_EQ(*plan::readLength("10", false), 10);  // inches
  EXPECT_EQ(*plan::readLength("10", true), 10);   // millimetres
  for (const char* bad : {"", "'", "\"", "m", "12'6'", "12\"6", "12 ft", "--1", "1m2"})
    EXPECT_FALSE(plan::readLength(bad, false)) << bad;
}

// What the odometers read for a distance, typed back, is that distance: the
// two ways through one factor.
TEST(TypedDistance, TheOdometersLengthTypedBackGivesTheSamePixels) {
  for (const bool metric : {false, true}) {
    for (const uint8_t scale : {1, 3, 29}) {
      plan::Units u;
      u.scaleFactor = scale;
      const long per = plan::lengthPerPixel(u, metric);
      for (int n = 1; n <= 300; ++n) {
        const long length = n * per;
        const std::string text = metric ? std::to_string(length) + "mm"
                                        : std::to_string(length / 12) + "'" + std::to_string(length % 12);
        const plan::TypedMove m = plan::resolveTypedMove(text + "<0", u, metric, {0, 0}, 0.0, {});
        ASSERT_EQ(m.fault, TypedMoveFault::kNone) << text;
        ASSERT_EQ(m.to.x, n) << text << " at scale " << int{scale};
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The entry

std::vector<uint8_t> region(const Session& s, int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> out;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) out.push_back(s.pixel(x, y));
  return out;
}
std::vector<uint8_t> modeBox(const Session& s) { return region(s, 250, 472, 325, 479); }
int countIn(const std::vector<uint8_t>& pixels, uint8_t colour) {
  int n = 0;
  for (const uint8_t p : pixels) n += p == colour;
  return n;
}

TEST(TypedMoveEntry, ShowsWhatIsTypedInThePromptColour) {
  Session open("@ 1 2");
  open.run();
  const std::vector<uint8_t> box = modeBox(open);
  EXPECT_GT(countIn(box, kPromptColour), 10);
  EXPECT_EQ(countIn(box, kModeColour), 0);  // "USA" is gone
  EXPECT_EQ(open.ctx.draw.cursorPos.x, kStart.x);
  Session longer("@ 1 2 ' 6");
  longer.run();
  EXPECT_GT(countIn(modeBox(longer), kPromptColour), countIn(box, kPromptColour));
  EXPECT_EQ(open.beeps(), 0);
}

TEST(TypedMoveEntry, KeysOfTheEntry) {
  struct Case {
    const char* script;
    int x, y;
    int beeps;
  };
  const Case cases[] = {
      {"@ 2 ' Enter", 343, 239, 0},
      {"@ 2 ' Esc", 319, 239, 0},                                              // nothing moves
      {"@ 9 Backspace 2 ' Enter", 343, 239, 0},                                // Backspace edits
      {"@ Backspace 2 ' Enter", 343, 239, 0},                                  // nothing to take off
      {"@ 2 x q F1 Left ' Enter", 343, 239, 4},                                // other keys beep
      {"@ 3 0 ' Enter", 319, 239, 1},                                          // off the plan: refused
      {"@ 3 0 ' Enter Backspace Backspace Backspace 2 ' Enter", 343, 239, 1},  // then edited
      {"@ 3 0 ' Enter Esc", 319, 239, 1},
      {"@ 0 Enter", 319, 239, 1},                      // rounds to nothing
      {"@ < Enter", 319, 239, 1},                      // unreadable
      {"@ Enter", 319, 239, 1},                        // empty
      {"@ 2 ' < 9 0 Enter @ 1 ' Enter", 319, 203, 0},  // the angle typed last
      {"@ 2 ' Enter 6", 355, 239, 0},                  // the keypad goes on from there
  };
  for (const Case& c : cases) {
    Session s(c.script);
    s.run();
    EXPECT_EQ(s.ctx.draw.cursorPos.x, c.x) << c.script;
    EXPECT_EQ(s.ctx.draw.cursorPos.y, c.y) << c.script;
    EXPECT_EQ(s.beeps(), c.beeps) << c.script;
    EXPECT_EQ(s.elements(), 0) << c.script;
  }
}

TEST(TypedMoveEntry, NeverTakesMoreThanTheBoxHolds) {
  // One foot along 0, then more zeros than the box holds: those that do not
  // fit beep, and the angle stays 0.
  Session s("@ 1 ' < 0 " + test::times(20, "0") + "Enter");
  s.run();
  EXPECT_EQ(s.ctx.draw.cursorPos.x, 331);
  EXPECT_GT(s.beeps(), 5);
  EXPECT_LT(s.beeps(), 20);
}

TEST(TypedMoveEntry, ARefusalIsAWordInTheBoxUntilTheNextKey) {
  Session typed("@ 3 0 '"), refused("@ 3 0 ' Enter"), edited("@ 3 0 ' Enter Backspace Backspace 0 '");
  typed.run(), refused.run(), edited.run();
  EXPECT_GT(countIn(modeBox(refused), kPromptColour), 10);
  EXPECT_NE(modeBox(refused), modeBox(typed));
  EXPECT_EQ(modeBox(edited), modeBox(typed));  // "@ 30'" again
}

TEST(TypedMoveEntry, ClosedItPutsBackWhatTheBoxShowed) {
  struct Case {
    const char* without;
    const char* with;
  };
  const Case cases[] = {
      {"Alt+R", "Alt+R @ 1 2 Esc"},                          // the mode box
      {"Alt+F 8 8 8 Enter", "Alt+F 8 8 8 Enter @ 1 2 Esc"},  // figure placement empties the row
      {"Enter 6 Alt+D", "Enter 6 Alt+D @ 1 2 Esc"},          // the length and angle of a line
  };
  for (const Case& c : cases) {
    Session before(c.without), after(c.with);
    before.run(), after.run();
    EXPECT_EQ(region(after, 0, 0, 639, 479), region(before, 0, 0, 639, 479)) << c.with;
  }
}

// F6's scan code is 64, as "@" is: it opens no entry.
TEST(TypedMoveEntry, F6IsNotTheTypedMove) {
  Session loop("F6"), dimension("Alt+D F6 6"), walls("Alt+W Enter Enter F6");
  loop.run(), dimension.run(), walls.run();
  EXPECT_EQ(loop.beeps(), 1);
  EXPECT_EQ(loop.ctx.draw.cursorPos.x, kStart.x);
  EXPECT_EQ(dimension.ctx.draw.cursorPos.x, kStart.x + 12);
  EXPECT_EQ(walls.beeps(), 1);
}

// Where keys are typed as text, "@" stays a character.
TEST(TypedMoveEntry, TextsAndFileNamesKeepTheCharacter) {
  test::InTempDir dir;
  Session s("Ins a @ b Enter Alt+S m @ i l Enter");
  s.run();
  ASSERT_EQ(s.elements(), 1);
  EXPECT_EQ(plan::textOf(s.element(1)), "a@b");
  EXPECT_TRUE(std::filesystem::exists("M@IL.PLN"));
}

// ---------------------------------------------------------------------------
// The commands

// A typed move of 2 ft to the right is one keypad step at speed 23 (two
// speed steps up from a new plan's): the screen, the plan and the cursor end
// alike, whatever follows the cursor. Figure placement keeps the speed of a
// new plan, where it takes two steps.
TEST(TypedMoveCommands, ATypedMoveIsAKeypadMove) {
  struct Case {
    const char* command;
    const char* keypad = "6";
  };
  const Case cases[] = {
      {""},                   // the drawing screen
      {"Enter"},              // a line's end
      {"E"},                  // an erase line's end
      {"Alt+W Enter"},        // a wall's start
      {"Alt+W Enter Enter"},  // a wall's end
      {"Alt+R"},              // a rectangle's corners
      {"Alt+R Enter"},
      {"Alt+C"},  // a circle's centre and rim
      {"Alt+C Enter"},
      {"Alt+9"},  // an arc's three points
      {"Alt+9 Enter 8 Enter"},
      {"Alt+D"},  // a dimension's ends
      {"Alt+D Enter"},
      {"\\"},  // a door's hinge and latch
      {"\\ Enter"},
      {"["},  // an area's corners
      {"[ Enter"},
      {"Del"},  // delete area
      {"Del Enter"},
      {"Alt+F 8 8 8 Enter", "6 6"},  // figure placement
      {"Ctrl+F5"},                   // element edit: pointing
      {"Ctrl+F4"},                   // group edit: the area's corners
      {"Ctrl+F4 Enter"},
  };
  for (const Case& row : cases) {
    const std::string c = std::string("+ + ") + row.command, keys = std::string(" ") + row.keypad;
    Session keypad(c + keys), typed(c + " @ 2 ' < 0 Enter");
    keypad.run(), typed.run();
    EXPECT_EQ(typed.ctx.draw.cursorPos.x, keypad.ctx.draw.cursorPos.x) << c;
    EXPECT_EQ(typed.ctx.draw.cursorPos.y, keypad.ctx.draw.cursorPos.y) << c;
    EXPECT_EQ(typed.elements(), keypad.elements()) << c;
    EXPECT_EQ(typed.ctx.draw.linePending, keypad.ctx.draw.linePending) << c;
    EXPECT_TRUE(region(typed, 0, 0, 639, 479) == region(keypad, 0, 0, 639, 479)) << c;
    EXPECT_EQ(typed.beeps(), keypad.beeps()) << c;
    // The Enter that closed the entry confirms nothing, and Esc afterwards
    // does what it does after keypad moves.
    Session keypadEsc(c + keys + " Esc"), typedEsc(c + " @ 2 ' < 0 Enter Esc");
    keypadEsc.run(), typedEsc.run();
    EXPECT_EQ(typedEsc.elements(), keypadEsc.elements()) << c;
    EXPECT_EQ(typedEsc.ctx.draw.linePending, keypadEsc.ctx.draw.linePending) << c;
    EXPECT_TRUE(region(typedEsc, 0, 0, 639, 479) == region(keypadEsc, 0, 0, 639, 479)) << c;
  }
  Session moved("@ 2 ' < 0 Enter");
  moved.run();
  EXPECT_EQ(moved.ctx.draw.cursorPos.x, kStart.x + 24);
}

TEST(TypedMoveCommands, WallsAndDimensionsGoAlongAnAxis) {
  Session wall("Alt+W Enter Enter @ 1 0 ' < 3 0 Enter"), dimension("Alt+D @ 1 0 ' < 3 0 Enter");
  wall.run(), dimension.run();
  for (const Session* s : {&wall, &dimension}) {
    EXPECT_EQ(s->ctx.draw.cursorPos.x, kStart.x);
    EXPECT_EQ(s->ctx.draw.cursorPos.y, kStart.y);
    EXPECT_EQ(s->beeps(), 1);
  }
  Session start("Alt+W Enter @ 1 0 ' < 3 0 Enter");  // a wall may start anywhere
  start.run();
  EXPECT_EQ(start.ctx.draw.cursorPos.x, 423);
  EXPECT_EQ(start.ctx.draw.cursorPos.y, 179);
}

class TypedMoveBoxes : public ::testing::Test {
 protected:
  test::InTempDir dir;
};

TEST_F(TypedMoveBoxes, TheMoveBoxesGoTheWholeDistance) {
  const plan::PlanElement line = record(plan::kind::kLine, 100, 100, 200, 150);
  struct Case {
    std::string keys;
    int dx, dy;
    int beeps;
  };
  // The group edit's area from (90, 90) to (210, 210) holds the line.
  const std::string group = "Ctrl+F4 " + test::at(90, 90) + "Enter " + test::moves(120, 120) + "Enter ";
  const Case cases[] = {
      {"Ctrl+F3 @ 2 ' 7 , - 1 ' Enter Enter", 31, 12, 0},  // the plan, by the move box
      {"Ctrl+F3 @ 1 2 ' 6 < 1 8 0 Enter Enter", 0, 0, 1},  // it would leave the screen
      {group + "@ 2 ' 7 , - 1 ' Enter Shift+Enter", 31, 12, 0},
      {group + "@ 1 2 ' 6 < 1 8 0 Enter Shift+Enter", 0, 0, 1},
      // Further than the cursor could go from the middle, but the box stays
      // on the screen (its right edge at 620); also a second time.
      {"Ctrl+F3 @ 3 5 ' < 0 Enter Enter", 420, 0, 0},
      {group + "@ 1 ' < 0 Enter @ 3 0 ' < 0 Enter Shift+Enter", 372, 0, 0},
  };
  for (const Case& c : cases) {
    test::writePlanFile("PLAN", {line});
    Session s("Esc ", "2 Enter " + c.keys);
    s.run();
    ASSERT_EQ(s.elements(), 1) << c.keys;
    EXPECT_TRUE(
        sameRecord(s.element(1), record(plan::kind::kLine, 100 + c.dx, 100 + c.dy, 200 + c.dx, 150 + c.dy)))
        << c.keys;
    EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
  }
}

// ---------------------------------------------------------------------------
// Plans drawn with typed moves only

std::vector<plan::PlanElement> savedRecords(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<plan::PlanElement> out;
  for (size_t at = 83; at + 83 <= bytes.size(); at += 83) {
    plan::PlanElement e;
    std::memcpy(&e, bytes.data() + at, 83);
    if (e.kind == plan::kind::kEndMarker) break;
    out.push_back(e);
  }
  return out;
}

// A dimension's label as the dimension draws it: Small, size 4, centred on
// (x, y), or with the vertical justification given.
std::vector<uint8_t> label(int x, int y, const std::string& text, int vert, int x1, int y1, int x2, int y2,
                           const std::string& second = "", int secondVert = 0) {
  test::Screen s;
  gfx::Graphics& g = s.ctx.g();
  g.colour = kDrawFore;
  g.text.font = gfx::kSmallFont;
  g.text.direction = gfx::kHorizDir;
  g.text.size = 4;
  g.text.horiz = gfx::kCentreText;
  g.text.vert = vert;
  gfx::outTextXY(g, x, y, text);
  if (!second.empty()) {
    g.text.vert = secondVert;
    gfx::outTextXY(g, x, y, second);
  }
  std::vector<uint8_t> out;
  for (int yy = y1; yy <= y2; ++yy)
    for (int xx = x1; xx <= x2; ++xx) out.push_back(s.platform.display.screen.at(xx, yy));
  return out;
}

TEST(TypedMovePlans, ARoomOfWallsTwelveSevenByTenThree) {
  test::InTempDir dir;
  // Cross hairs off; the walls clockwise from the cursor; a dimension 2'6"
  // above the top side and one 2'6" right of the right side; saved as ROOM.
  Session s(
      "F5 Alt+W Enter Enter "
      "@ 1 2 ' 7 Enter Enter @ 1 0 ' 3 < 2 7 0 Enter Enter "
      "@ 1 2 ' 7 < 1 8 0 Enter Enter @ 1 0 ' 3 < 9 0 Enter Enter Esc "
      "Alt+D @ 0 , 2 ' 6 Enter Enter @ 1 2 ' 7 < 0 Enter Enter "
      "Alt+D @ 2 ' 6 < 0 Enter @ 2 ' 6 < 2 7 0 Enter Enter @ 1 0 ' 3 < 2 7 0 Enter Enter "
      "Alt+S r o o m Enter");
  s.run();
  EXPECT_EQ(s.beeps(), 0);
  const int left = 319, top = 239, right = left + 151, bottom = top + 123;  // 151 and 123 inches
  const std::vector<plan::PlanElement> saved = savedRecords("ROOM.PLN");
  ASSERT_EQ(saved.size(), 6u);
  EXPECT_TRUE(sameRecord(saved[0], record(243, left, top, right, top, "4")));
  EXPECT_TRUE(sameRecord(saved[1], record(251, right, top, right, bottom, "4")));
  EXPECT_TRUE(sameRecord(saved[2], record(249, right, bottom, left, bottom, "4")));
  EXPECT_TRUE(sameRecord(saved[3], record(253, left, bottom, left, top, "4")));
  EXPECT_TRUE(sameRecord(saved[4], record(plan::kind::kDimension, left, top - 30, right, top - 30)));
  EXPECT_TRUE(sameRecord(saved[5], record(plan::kind::kDimension, right + 30, top, right + 30, bottom)));

  // The labels: "12' 7\"" in the gap of the top one, "10'" over "3\"" in the
  // gap of the right one, in the dimension's own format.
  EXPECT_EQ(plan::formatLength(s.ctx.canvas(), 151), "12' 7\"");
  const int mx = left + 151 / 2, y = top - 30;
  const auto shown = [&](int x1, int y1, int x2, int y2) { return region(s, x1, y1, x2, y2); };
  const std::vector<uint8_t> across =
      label(mx, y, "12' 7\"", gfx::kVCentreText, mx - 12, y - 6, mx + 12, y + 6);
  EXPECT_GT(countIn(across, kDrawFore), 20);
  EXPECT_TRUE(shown(mx - 12, y - 6, mx + 12, y + 6) == across);
  const int x = right + 30, my = top + 123 / 2;
  const std::vector<uint8_t> down =
      label(x, my, "10'", gfx::kBottomText, x - 14, my - 9, x + 14, my + 9, "3\"", gfx::kTopText);
  EXPECT_GT(countIn(down, kDrawFore), 20);
  EXPECT_TRUE(shown(x - 14, my - 9, x + 14, my + 9) == down);
}

TEST(TypedMovePlans, ALineAtThirtyDegrees) {
  test::InTempDir dir;
  Session s("Enter @ 1 0 ' < 3 0 Enter Enter Alt+S l i n e Enter");
  s.run();
  const std::vector<plan::PlanElement> saved = savedRecords("LINE.PLN");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(sameRecord(saved[0], record(plan::kind::kLine, 319, 239, 423, 179)));  // 103.9 across, 60 up
}

TEST(TypedMovePlans, TheStatusBarReadsTheTypedLength) {
  Session s("Enter @ 1 2 ' 7 < 0 Enter");
  s.run();
  const DrawingState& d = s.ctx.draw;
  EXPECT_EQ(screen::odometerText(s.ctx, d.anchorPoint, d.cursorPos), "12 ft  7 in  Vert 0 ft  0 in      ");
  EXPECT_EQ(screen::lengthAngleText(s.ctx, d.anchorPoint.x, d.anchorPoint.y, d.cursorPos.x, d.cursorPos.y),
            "12' 7''     0.0 degrees");
}

}  // namespace
}  // namespace kavo
