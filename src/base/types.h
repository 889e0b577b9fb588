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
  // Part of a paste the terminal marked as one; its end comes as a key of
  // its own with `pasteend`, which is no key to the program.
  bool pasted = false;
  bool pasteend = false;
  bool operator==(const Key&) const = default;
};
