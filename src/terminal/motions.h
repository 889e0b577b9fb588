// The terminal's cursor motions with their parameters filled in, each
// expanded through terminfo once and kept: the frame writer weighs several
// candidates for every move, and expanding them afresh each time cost more
// than the rest of the move.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "terminal/termcaps.h"

class Motions {
 public:
  explicit Motions(const TermCaps& caps)
      : cap_{caps.cup, caps.hpa, caps.vpa, caps.cuf, caps.cub, caps.cud, caps.cuu} {}

  // Each is empty where the terminal lacks the capability.
  const std::string& cup(int row, int col) { return get(kCup, row, col); }
  const std::string& hpa(int col) { return get(kHpa, col); }
  const std::string& vpa(int row) { return get(kVpa, row); }
  const std::string& cuf(int n) { return get(kCuf, n); }
  const std::string& cub(int n) { return get(kCub, n); }
  const std::string& cud(int n) { return get(kCud, n); }
  const std::string& cuu(int n) { return get(kCuu, n); }

 private:
  enum Which { kCup, kHpa, kVpa, kCuf, kCub, kCud, kCuu, kCount };
  const std::string& get(Which w, int a, int b = 0);

  std::string cap_[kCount];
  std::unordered_map<std::uint64_t, std::string> done_;
  std::string none_;
};
