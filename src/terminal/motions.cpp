/*
 * Packs the capability and two 20-bit parameters into one map key, so cup(1, 2) and cup(2, 1) stay
 * apart; returned references survive later insertions.
 */
#include "terminal/motions.h"

const std::string& Motions::get(Which w, int a, int b) {
  const std::string& cap = cap_[w];
  if (cap.empty()) return none_;
  // Parameters are terminal coordinates and distances: 0 .. 65535.
  std::uint64_t key = std::uint64_t(w) << 40 | std::uint64_t(std::uint32_t(a) & 0xFFFFF) << 20 |
                      (std::uint32_t(b) & 0xFFFFF);
  auto it = done_.find(key);
  if (it == done_.end()) it = done_.emplace(key, TermCaps::expand(cap, a, b)).first;
  return it->second;
}
