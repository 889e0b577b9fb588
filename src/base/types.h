// Integer widths of the emulated PC and its Pascal runtime.
#pragma once
#include <cstdint>

using int16 = std::int16_t;
using word = std::uint16_t;
using byte = std::uint8_t;

// One key as DOS reports it: an ordinary key is (character, 0), an extended
// key is (0, scan code).
struct Key {
  byte ch = 0;
  byte scan = 0;
  bool operator==(const Key&) const = default;
};
