// Integer widths of the emulated PC and its Pascal runtime.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

using int16 = std::int16_t;
using word = std::uint16_t;
using byte = std::uint8_t;

// The bytes of a text as the unsigned values they are (a loop over a
// std::string gives chars, whose sign is the platform's). The text must
// outlive the span: name it first rather than passing a temporary.
inline std::span<const byte> bytesof(std::string_view s) {
  return {reinterpret_cast<const byte*>(s.data()), s.size()};
}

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
