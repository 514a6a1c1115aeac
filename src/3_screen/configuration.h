// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record: printer, measurement system, the eleven screen colours
// and the owner's name. 104 bytes, kept byte for byte in the settings file
// Kavo25.Cfg in the current directory, except that the file stores each
// character of the owner's name with 2 added.
#pragma once

#include <cstdint>
#include <string>

#include "3_screen/real48.h"

namespace kavo {
struct Context;
}

namespace kavo::ui {

constexpr char kConfigFileName[] = "Kavo25.Cfg";
constexpr int kOwnerNameCapacity = 30;

enum MeasureSystem : uint8_t { kUsa = 0, kMetric = 1 };

#pragma pack(push, 1)
struct Configuration {
  uint8_t printerDriver = 3;
  uint8_t printerPort = 1;
  uint8_t orientation = 0;
  uint8_t printQuality = 2;
  uint8_t reserved4[10] = {};
  uint8_t ownerNameLength = 0;
  char ownerName[30] = {};
  Real48 scaleCorrectionX = {0x81, 0, 0, 0, 0, 0};  // 1.0
  Real48 scaleCorrectionY = {0x81, 0, 0, 0, 0, 0};
  uint8_t measureSystem = kUsa;
  uint8_t pickWithTab = 1;
  uint8_t helpFore = 4;
  uint8_t helpBack = 7;
  uint8_t drawFore = 1;
  uint8_t drawBack = 15;
  uint8_t promptColour = 4;
  uint8_t menuText = 14;
  uint8_t menuBack = 1;
  uint8_t menuHiText = 11;
  uint8_t menuHiBack = 5;
  uint8_t cursorColour = 1;
  uint8_t crossHairColour = 12;
  uint8_t reserved70 = 1;
  uint8_t reserved71 = 0;  // made 12 when read as 0
  uint8_t reserved72[32] = {};
};
#pragma pack(pop)
static_assert(sizeof(Configuration) == 104, "the settings record is 104 bytes");

// The owner's name; its length byte is never trusted beyond the field.
std::string ownerName(const Configuration& c);

// Reads the settings file over the built-in values and writes nothing. A
// missing file, or one that is no regular file, keeps them. Returns false
// when the file was shorter than the record.
bool readSettings(Context& ctx);
// The program's start: reads the settings, and writes a short file anew
// from what could be read.
void readConfiguration(Context& ctx);
// Writes the settings whole or not at all. Returns 0, or the errno of the
// failure, which leaves the old file and the settings in memory as they were.
int writeConfiguration(const Context& ctx);
// The menus' save: writes the settings, and tells the user in a window on the
// text screen when they could not be written.
void saveSettings(Context& ctx);

}  // namespace kavo::ui
