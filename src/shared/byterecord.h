// A fixed byte layout that forms edit by 1-based offset: 16-bit integers
// low byte first, strings as a length byte and their characters.
#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "base/types.h"

// Little-endian 16-bit integer at 1-based offset `off` of `n` bytes; 0
// when it would reach outside them.
inline int16 getint16(const byte* b, std::size_t n, std::size_t off) {
  if (off < 1 || off + 1 > n) return 0;
  return int16(word(b[off - 1] | (b[off] << 8)));
}

template <std::size_t N>
struct ByteRecord {
  std::array<byte, N> b{};

  static constexpr std::size_t size() { return N; }
  byte* data() { return b.data(); }
  const byte* data() const { return b.data(); }
  void clear() { b.fill(0); }

  int16 geti(std::size_t off) const { return getint16(b.data(), N, off); }
  void seti(std::size_t off, int16 v) {
    if (off < 1 || off + 1 > N) return;
    b[off - 1] = byte(word(v) & 0xFF);
    b[off] = byte(word(v) >> 8);
  }
  // A string of capacity `cap` at `off`: the length byte is clamped to the
  // capacity, so a bad length never reads past the field.
  std::string gets(std::size_t off, std::size_t cap) const {
    if (off < 1 || off > N) return "";
    std::size_t len = b[off - 1];
    if (len > cap) len = cap;
    if (off + len > N) len = N - off;
    return std::string(reinterpret_cast<const char*>(&b[off]), len);
  }
  void sets(std::size_t off, std::size_t cap, const std::string& s) {
    if (off < 1 || off > N) return;
    std::size_t len = s.size() < cap ? s.size() : cap;
    if (off + len > N) len = N - off;
    b[off - 1] = byte(len);
    for (std::size_t i = 0; i < len; ++i) b[off + i] = byte(s[i]);
  }
};
