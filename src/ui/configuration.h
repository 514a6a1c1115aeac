// The settings record: printer, measurement system, the eleven screen colours
// and the owner's name. 104 bytes, kept byte for byte in the settings file.
#pragma once

#include <cstdint>

namespace kavo::ui {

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
  uint8_t scaleCorrectionX[6] = {0x81, 0, 0, 0, 0, 0};  // 6-byte real 1.0
  uint8_t scaleCorrectionY[6] = {0x81, 0, 0, 0, 0, 0};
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
  uint8_t reserved71 = 0;
  uint8_t reserved72[32] = {};
};
#pragma pack(pop)
static_assert(sizeof(Configuration) == 104, "the settings record is 104 bytes");

}  // namespace kavo::ui
