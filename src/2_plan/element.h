// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plan element: one fixed 83-byte record per drawing operation. The same
// bytes are the records of a plan file, so the layout is exact: packed,
// little-endian, fields in this order.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::plan {

constexpr int kTextCapacity = 71;

#pragma pack(push, 1)
struct PlanElement {
  uint8_t kind = 0;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t textLength = 0;  // the text is a length byte and up to 71 characters
  char text[kTextCapacity] = {};
  uint16_t style = 0;  // the LineType when the element was made
};
#pragma pack(pop)
static_assert(sizeof(PlanElement) == 83, "a plan element is 83 bytes on disk and in memory");
static_assert(std::endian::native == std::endian::little, "records are kept in file byte order");

// Element kinds. Figures are 50 + 5 x figure + variant; kinds 246 to 253 are
// wall segments after a turn.
namespace kind {
constexpr uint8_t kLine = 0;
constexpr uint8_t kEraseLine = 1;
constexpr uint8_t kText = 2;
constexpr uint8_t kRectangle = 3;
constexpr uint8_t kCircle = 4;  // old plans only
constexpr uint8_t kOval = 5;
constexpr uint8_t kClearedArea = 6;
constexpr uint8_t kFraming = 7;
constexpr uint8_t kDimension = 8;
constexpr uint8_t kEndMarker = 9;
constexpr uint8_t kFirstFigure = 50;
constexpr uint8_t kLastFigure = 154;
constexpr uint8_t kArc = 241;
constexpr uint8_t kDoor = 242;
constexpr uint8_t kWallStart = 243;
constexpr uint8_t kWallOpen = 244;
constexpr uint8_t kWallStraight = 245;
constexpr uint8_t kFirstWallCorner = 246;
constexpr uint8_t kLastWallCorner = 253;
constexpr uint8_t kDoubleOval = 254;
constexpr uint8_t kDoubleRectangle = 255;
}  // namespace kind

// A new element of `kind` between two points, drawn with line type `style`.
PlanElement makeElement(uint8_t kind, int x1, int y1, int x2, int y2, uint16_t style);

std::string textOf(const PlanElement& e);
void setText(PlanElement& e, std::string_view text);  // cut to 71 characters
// The text read as a decimal number, as the renderer reads sizes and
// spacings: leading blanks skipped, a sign, digits up to the first other
// character; 0 when there are none. A number beyond 16 bits is held at
// -32768 or 32767, the range of the record's own coordinates.
int textAsInt(const PlanElement& e);

// `v` as a record's coordinate: held at -32768 or 32767 when beyond.
int16_t saturated16(long long v);

}  // namespace kavo::plan
