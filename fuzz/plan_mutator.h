// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A mutator for plan files that knows their records: it changes one field of
// one 83-byte record at a time, most often to a value at the edge of what
// the field can hold (0, 1, -1, 255, 16000, 32767, -32768; texts with the
// numbers the renderer reads and lengths of 0, 71, 72 and 255), or adds,
// copies and removes whole records. Bytes that are not records are left to
// libFuzzer's own mutations, one time in eight. A target that includes this
// header mutates with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

#include "2_plan/element.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace kavo::fuzz {

constexpr size_t kRecord = sizeof(plan::PlanElement);

class PlanMutator {
 public:
  explicit PlanMutator(unsigned seed) : rng_(seed) {}

  size_t mutate(uint8_t* data, size_t size, size_t maxSize) {
    if (size < kRecord || maxSize < 2 * kRecord || pick(8) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const size_t records = size / kRecord;
    switch (pick(10)) {
      case 0: return insertRecord(data, size, maxSize, records);
      case 1: return removeRecord(data, size, records);
      case 2: data[0] = static_cast<uint8_t>(oneOf({0, 1, 10, 11, 12, 20, 39, 40, 41, 255})); return size;
      default: break;
    }
    const size_t at = 1 + pick(records > 1 ? records - 1 : 1);  // an element record, or the end record
    if (at >= records) return size;
    plan::PlanElement e;
    std::memcpy(&e, data + at * kRecord, kRecord);
    mutateField(e);
    std::memcpy(data + at * kRecord, &e, kRecord);
    return size;
  }

 private:
  size_t pick(size_t n) { return static_cast<size_t>(rng_() % n); }

  template <class T>
  T oneOf(std::initializer_list<T> values) {
    return *std::next(values.begin(), static_cast<std::ptrdiff_t>(pick(values.size())));
  }

  int16_t coordinate() {
    if (pick(4) == 0) return static_cast<int16_t>(rng_());
    return oneOf<int16_t>({0, 1, -1, 255, 320, 240, 639, 469, 16000, -16000, 32767, -32768, 32766, -32767});
  }

  uint8_t kind() {
    switch (pick(4)) {
      case 0: return static_cast<uint8_t>(pick(10));        // the simple kinds, the end marker among them
      case 1: return static_cast<uint8_t>(50 + pick(105));  // the figures
      case 2: return static_cast<uint8_t>(241 + pick(15));  // arcs, doors, walls, double shapes
      default: return static_cast<uint8_t>(rng_());
    }
  }

  void setNumber(plan::PlanElement& e) {
    const std::string number = oneOf<const char*>(
        {"0",     "1",     "-1",     "2",     "8",    "16",  "24",   "36",   "255",
         "16000", "32767", "-32768", "99999", "-400", "1.5", "0.05", "1000", "9999999999999999999",
         "-0",    " 7",    "+3"});
    plan::setText(e, number);
  }

  void mutateField(plan::PlanElement& e) {
    switch (pick(9)) {
      case 0: e.kind = kind(); break;
      case 1: e.x1 = coordinate(); break;
      case 2: e.y1 = coordinate(); break;
      case 3: e.x2 = coordinate(); break;
      case 4: e.y2 = coordinate(); break;
      case 5: setNumber(e); break;
      case 6: e.textLength = oneOf<uint8_t>({0, 1, 71, 72, 255}); break;
      case 7: e.style = oneOf<uint16_t>({0, 1, 2, 3, 255, 65535}); break;
      default:  // every coordinate at once, as a shape far off or turned inside out
        e.x1 = coordinate(), e.y1 = coordinate(), e.x2 = coordinate(), e.y2 = coordinate();
        break;
    }
  }

  // A copy of a record, or a new one, before another.
  size_t insertRecord(uint8_t* data, size_t size, size_t maxSize, size_t records) {
    if (size + kRecord > maxSize) return size;
    const size_t at = 1 + pick(records);
    plan::PlanElement e;
    if (pick(2) == 0) {
      std::memcpy(&e, data + (1 + pick(records)) % records * kRecord, kRecord);
    } else {
      e = plan::makeElement(kind(), coordinate(), coordinate(), coordinate(), coordinate(), 0);
      setNumber(e);
    }
    std::memmove(data + (at + 1) * kRecord, data + at * kRecord, size - at * kRecord);
    std::memcpy(data + at * kRecord, &e, kRecord);
    return size + kRecord;
  }

  size_t removeRecord(uint8_t* data, size_t size, size_t records) {
    if (records < 2) return size;
    const size_t at = 1 + pick(records - 1);
    std::memmove(data + at * kRecord, data + (at + 1) * kRecord, size - (at + 1) * kRecord);
    return size - kRecord;
  }

  std::minstd_rand rng_;
};

}  // namespace kavo::fuzz

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return kavo::fuzz::PlanMutator(seed).mutate(data, size, maxSize);
}
