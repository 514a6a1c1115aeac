// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "4_services/driver_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "4_services/file_selection.h"

namespace kavo::print {

namespace {

constexpr std::string_view kMagic = "KAVO PRINTER DRIVER 1";

// Splits off the first line and advances `text` past its newline; a last line without a newline
// leaves `text` empty. A trailing carriage return is dropped so CRLF files match too.
std::string_view nextLine(std::string_view& text) {
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Reads at most `limit` bytes; a missing or unreadable file gives an empty string.
std::string fileBytes(const std::string& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  std::string s;
  char c;
  while (s.size() < limit && in.get(c)) s += c;
  return s;
}

}  // namespace

// The file is replaced whole with this single entry, so older entries never linger.
bool writeDriverConfig(uint8_t a, uint8_t b, const files::FileCalls& calls) {
  const uint8_t entry[3] = {kProgressEntry, a, b};
  return files::writeWhole(kDriverConfigFile, entry, sizeof entry, files::Create::kReplace, calls) == 0;
}

std::optional<std::pair<int, int>> readProgressPlace() {
  // Only the first 64 entries are read, and a trailing piece shorter than three bytes is ignored.
  // A later type-4 entry overrides an earlier one.
  const std::string bytes = fileBytes(kDriverConfigFile, 3 * 64);
  std::optional<std::pair<int, int>> place;
  for (size_t i = 0; i + 3 <= bytes.size(); i += 3)
    if (static_cast<uint8_t>(bytes[i]) == kProgressEntry)
      place = {{static_cast<uint8_t>(bytes[i + 1]), static_cast<uint8_t>(bytes[i + 2])}};
  return place;
}

void removeDriverConfig() { std::remove(kDriverConfigFile); }

// For example, value1 0x01020304 is stored as bytes 04 03 02 01. value3 keeps only its low 16
// bits.
bool writeDriverStatus(const DriverStatus& s, const files::FileCalls& calls) {
  uint8_t b[11];
  b[0] = static_cast<uint8_t>(s.code);
  for (int i = 0; i < 4; ++i) b[1 + i] = static_cast<uint8_t>(s.value1 >> (8 * i));
  for (int i = 0; i < 4; ++i) b[5 + i] = static_cast<uint8_t>(s.value2 >> (8 * i));
  b[9] = static_cast<uint8_t>(s.value3), b[10] = static_cast<uint8_t>(s.value3 >> 8);
  return files::writeWhole(kDriverStatusFile, b, sizeof b, files::Create::kReplace, calls) == 0;
}

int readDriverStatus(uint32_t& value1, uint32_t& value2, uint16_t& value3) {
  value1 = value2 = 0;
  value3 = 0;
  std::ifstream in(kDriverStatusFile, std::ios::binary);
  if (!in) return -1;
  // Zero-filled so a short file reads its missing bytes as 0.
  uint8_t b[11] = {};
  in.read(reinterpret_cast<char*>(b), sizeof b);
  in.close();
  // Rebuilds from the highest byte down, undoing the little-endian layout written by
  // writeDriverStatus.
  for (int i = 3; i >= 0; --i) value1 = (value1 << 8) | b[1 + i];
  for (int i = 3; i >= 0; --i) value2 = (value2 << 8) | b[5 + i];
  value3 = static_cast<uint16_t>(b[9] | b[10] << 8);
  // Removed once read, so a later printout cannot pick up a stale status.
  std::remove(kDriverStatusFile);
  return b[0];
}

bool isDriverDescription(std::string_view text, std::string_view name) {
  if (nextLine(text) != kMagic) return false;
  const std::string_view driver = nextLine(text);
  // The second line must be "driver " followed by exactly the name; "driver X24" matches X24 but
  // not X2.
  return driver.substr(0, 7) == "driver " && driver.substr(7) == name;
}

std::optional<std::string> findDriverFile(const std::string& fileName) {
  if (std::optional<std::string> here = files::findFile(fileName)) return here;
  std::error_code e;
  // The program's own path finds the installed data directory; when /proc/self/exe cannot be read,
  // only the current directory has been tried.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", e);
  if (e) return std::nullopt;
  const std::filesystem::path installed = program.parent_path() / KAVO_DATA_FROM_BIN / fileName;
  if (std::filesystem::is_regular_file(installed, e)) return installed.string();
  return std::nullopt;
}

OpenResult checkDriverFile(std::string_view name) {
  const std::optional<std::string> path = findDriverFile(std::string(name) + ".BGI");
  if (!path) return kDriverFileMissing;
  // Only the first 4096 bytes are read, which is enough for the two lines checked.
  return isDriverDescription(fileBytes(*path, 4096), name) ? kOpened : kForeignDriverFile;
}

}  // namespace kavo::print
