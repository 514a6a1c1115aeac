// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: its bytes, the owner name's encoding, short and
// unwritable files, and the 6-byte reals of the print corrections.
#include "3_screen/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "session.h"
#include "text_screen_fixture.h"

namespace kavo {
namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file as raw bytes. With binary mode, no byte is translated. A file that cannot
// be opened reads as an empty vector.
Bytes fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with exactly the bytes of b. The temporary stream is flushed and closed at the
// end of the statement, so the next read sees every byte.
void writeBytes(const char* path, const Bytes& b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

// Each test works in a fresh temporary directory, the current directory where the settings file is
// read and written. The context's config holds the settings in memory.
class ConfigFile : public ::testing::Test {
 protected:
  test::InTempDir dir;
  test::TextScreen t;
};

// A first write gives 104 bytes. Bytes 45 to 56 are two 6-byte reals of 1.0 (0x81 followed by
// zeros, as the Real48 cases show). A second write must give the same bytes, so the file is
// replaced and not appended to.
TEST_F(ConfigFile, TheFirstWriteHoldsTheBuiltInValues) {
  ui::readConfiguration(t.ctx);  // no file: nothing is written
  EXPECT_FALSE(std::filesystem::exists(ui::kConfigFileName));
  ASSERT_EQ(ui::writeConfiguration(t.ctx), 0);
  const Bytes b = fileBytes(ui::kConfigFileName);
  ASSERT_EQ(b.size(), 104u);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{3, 1, 0, 2}));
  EXPECT_EQ(Bytes(b.begin() + 45, b.begin() + 57), (Bytes{0x81, 0, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(b.begin() + 57, b.begin() + 72), (Bytes{0, 1, 4, 7, 1, 15, 4, 14, 1, 11, 5, 1, 12, 1, 12}));
  ASSERT_EQ(ui::writeConfiguration(t.ctx), 0);
  EXPECT_EQ(fileBytes(ui::kConfigFileName), b);  // two writes, one file
}

// Each character is stored 2 higher, after a length byte at offset 14. For example, "abc" (0x61 to
// 0x63) is written as 3, 0x63, 0x64, 0x65. Reading shifts the characters back.
TEST_F(ConfigFile, TheOwnerNameIsStoredTwoUp) {
  t.ctx.config.ownerNameLength = 3;
  std::memcpy(t.ctx.config.ownerName, "abc", 3);
  ASSERT_EQ(ui::writeConfiguration(t.ctx), 0);
  EXPECT_EQ(ui::ownerName(t.ctx.config), "abc");  // memory keeps the plain name
  const Bytes b = fileBytes(ui::kConfigFileName);
  EXPECT_EQ(Bytes(b.begin() + 14, b.begin() + 18), (Bytes{3, 0x63, 0x64, 0x65}));
  test::TextScreen fresh;
  ui::readConfiguration(fresh.ctx);
  EXPECT_EQ(ui::ownerName(fresh.ctx.config), "abc");
}

// Each case starts from the built-in settings as file bytes, sets one byte, and cuts the file to
// size before reading. Repairing a value in memory leaves the file as it was. Only a short file is
// written back whole, at 104 bytes.
TEST_F(ConfigFile, ReadingRepairsWhatItMust) {
  struct Case {
    const char* name;
    size_t size;
    int at, value;
    int checkAt, expected;
    bool rewritten;
  };
  const Case cases[] = {
      {"PickWithTab 0 reads 1", 104, 58, 0, 58, 1, false},
      {"byte 71 of 0 reads 12", 104, 71, 0, 71, 12, false},
      {"a short file keeps what it had", 60, 57, 1, 57, 1, true},
      {"and takes built-in values for the rest", 60, 57, 1, 69, 12, true},
      {"a name longer than its field is cut to it", 104, 14, 200, 14, 30, false},
  };
  for (const Case& c : cases) {
    test::TextScreen fresh;
    Bytes b(104, 0);
    // The config in memory is laid out byte for byte as the file. So it serves as a valid file
    // image, and mem[checkAt] reads the same offset as the file.
    std::memcpy(b.data(), &fresh.ctx.config, 104);
    b[c.at] = static_cast<uint8_t>(c.value);
    b.resize(c.size);
    writeBytes(ui::kConfigFileName, b);
    ui::readConfiguration(fresh.ctx);
    const auto* mem = reinterpret_cast<const uint8_t*>(&fresh.ctx.config);
    EXPECT_EQ(mem[c.checkAt], c.expected) << c.name;
    EXPECT_EQ(fileBytes(ui::kConfigFileName).size(), c.rewritten ? 104u : c.size) << c.name;
  }
}

// Reading the settings for an export reads the same and writes nothing.
TEST_F(ConfigFile, ReadingOnlyNeverWrites) {
  // The first 60 bytes are the built-in settings, with the measurement system at byte 57 set to 1.
  Bytes b(60, 0);
  std::memcpy(b.data(), &t.ctx.config, 60);
  b[57] = 1;
  writeBytes(ui::kConfigFileName, b);
  // False says the file was short. The 57 bytes it held are still taken, and the rest comes from
  // the built-in values, such as 12 at byte 71.
  EXPECT_FALSE(ui::readSettings(t.ctx));  // short
  EXPECT_EQ(t.ctx.config.measureSystem, 1);
  EXPECT_EQ(t.ctx.config.reserved71, 12);
  EXPECT_EQ(fileBytes(ui::kConfigFileName), b);
}

// A settings file that is no regular file is neither waited for nor replaced.
TEST_F(ConfigFile, ASettingsFileThatIsNoFileIsLeftAlone) {
  // A FIFO with no writer would block a plain open for reading. Here the read returns, the
  // settings in memory keep drawFore 9, and the FIFO stays a FIFO.
  ASSERT_EQ(::mkfifo(ui::kConfigFileName, 0600), 0);
  t.ctx.config.drawFore = 9;
  ui::readConfiguration(t.ctx);
  EXPECT_EQ(t.ctx.config.drawFore, 9);
  EXPECT_EQ(std::filesystem::status(ui::kConfigFileName).type(), std::filesystem::file_type::fifo);
}

TEST_F(ConfigFile, AFailedWriteKeepsTheOldFileAndTheSettings) {
  ASSERT_EQ(ui::writeConfiguration(t.ctx), 0);
  const Bytes before = fileBytes(ui::kConfigFileName);
  t.ctx.config.drawFore = 9;
  // A directory cannot be written in once it is gone, whoever runs the test.
  const std::filesystem::path gone = dir.path / "gone";
  // Creating files fails in a directory that has been removed while still the current one, even
  // for root. This makes the write fail here.
  std::filesystem::create_directory(gone);
  std::filesystem::copy_file(ui::kConfigFileName, gone / ui::kConfigFileName);
  std::filesystem::current_path(gone);
  std::filesystem::remove_all(gone);
  EXPECT_NE(ui::writeConfiguration(t.ctx), 0);
  std::filesystem::current_path(dir.path);
  EXPECT_EQ(t.ctx.config.drawFore, 9);
  EXPECT_EQ(fileBytes(ui::kConfigFileName), before);
}

// Byte 0 is the exponent with a bias of 129, and the top bit of the last byte is the sign. The
// other bits are the fraction after an implied leading 1, which sits in front of 0x20 in the last
// byte. An exponent byte of 0 means zero. For example, {0x82,0,0,0,0,0x20} is 2^(130-129) × 1.25 =
// 2.5.
TEST(Real48, DecodesAndEncodes) {
  struct Case {
    ui::Real48 bytes;
    double value;
  };
  const Case cases[] = {
      {{0x81, 0, 0, 0, 0, 0}, 1.0},     {{0, 0, 0, 0, 0, 0}, 0.0},        {{0x82, 0, 0, 0, 0, 0x20}, 2.5},
      {{0x80, 0, 0, 0, 0, 0x40}, 0.75}, {{0x82, 0, 0, 0, 0, 0xA0}, -2.5}, {{0x84, 0, 0, 0, 0, 0x20}, 10.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::fromReal48(c.bytes), c.value);
    EXPECT_EQ(ui::toReal48(c.value), c.bytes) << c.value;
  }
  // 0.98765 has no exact 6-byte form, so the round trip is only checked to 1e-11.
  EXPECT_NEAR(ui::fromReal48(ui::toReal48(0.98765)), 0.98765, 1e-11);
}

}  // namespace
}  // namespace kavo
