// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 437: names that are not UTF-8 are read in it, so that every name
// can stand in a document's title.
#include "1_platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "1_platform/keymap.h"

namespace kavo {
namespace {

TEST(CodePage, NamesBecomeUtf8) {
  struct Case {
    const char* name;
    std::string bytes, utf8;
  };
  const Case cases[] = {
      {"ASCII", "HOUSE", "HOUSE"},
      {"UTF-8 is kept", "\xC3\x89T\xC3\x89", "\xC3\x89T\xC3\x89"},
      {"a DOS name", "\x90T\x90", "\xC3\x89T\xC3\x89"},             // E acute
      {"a character of three bytes", "\xC9", "\xE2\x95\x94"},       // a box corner
      {"a sequence cut short", "A\xC3", "A\xE2\x94\x9C"},           // a box side
      {"an overlong slash", "\xC0\xAF", "\xE2\x94\x94\xC2\xBB"},    // a corner, >>
      {"a surrogate", "\xED\xA0\x80", "\xCF\x86\xC3\xA1\xC3\x87"},  // phi, a acute, C cedilla
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xE2\x8C\xA0\xC3\x89\xC3\x87\xC3\x87"},  // top of an integral
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::utf8Name(c.bytes), c.utf8) << c.name;
    EXPECT_TRUE(platform::isUtf8(platform::utf8Name(c.bytes))) << c.name;
  }
  for (int b = 128; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_FALSE(platform::isUtf8(one)) << b;
    EXPECT_TRUE(platform::isUtf8(platform::utf8Name(one))) << b;
    EXPECT_EQ(keymap::toCp437(platform::fromCp437(static_cast<uint8_t>(b))), b) << b;
  }
}

// A text on a plan is always code page 437, even where its bytes happen to
// read as UTF-8.
TEST(CodePage, TextsBecomeUtf8ByteForByte) {
  EXPECT_EQ(platform::utf8Text("Kitchen 12'6\""), "Kitchen 12'6\"");
  EXPECT_EQ(platform::utf8Text("Caf\x82"), "Caf\xC3\xA9");
  EXPECT_EQ(platform::utf8Text("\xC3\x89"), "\xE2\x94\x9C\xC3\xAB");  // a box side, e diaeresis
  EXPECT_EQ(platform::utf8Text(""), "");
}

}  // namespace
}  // namespace kavo
