#include "console/real48.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
constexpr int kBias = 129;
constexpr int kFracBits = 39;
constexpr std::uint64_t kHidden = std::uint64_t(1) << kFracBits;
}  // namespace

double real48todouble(const real48& r) {
  if (r[0] == 0) return 0.0;
  std::uint64_t frac = 0;
  for (std::size_t i = 5; i >= 1; --i) frac = (frac << 8) | r[i];
  frac &= kHidden - 1;  // drop the sign bit
  double mag = std::ldexp(double(kHidden | frac), int(r[0]) - kBias - kFracBits);
  return (r[5] & 0x80) ? -mag : mag;
}

bool doubletoreal48(double v, real48& out) {
  if (std::isnan(v) || std::isinf(v)) return false;
  if (v == 0.0) {
    out = real48{};
    return true;
  }
  bool neg = std::signbit(v);
  double a = std::fabs(v);
  int e2 = 0;
  double m = std::frexp(a, &e2);  // a = m * 2^e2, 0.5 <= m < 1
  int exp = e2 - 1 + kBias;       // a = (2m) * 2^(e2 - 1)
  // 2^40 * m is exact; rint rounds to nearest, ties to even.
  std::uint64_t q = std::uint64_t(std::rint(std::ldexp(m, kFracBits + 1)));
  if (q == (kHidden << 1)) {  // rounded up to the next power of two
    q = kHidden;
    ++exp;
  }
  if (exp > 255) return false;
  if (exp < 1) {
    // No denormals: the choice is between 0 and the smallest real, 2^-128.
    double smallest = std::ldexp(1.0, 1 - kBias);
    if (a > smallest / 2) {
      exp = 1;
      q = kHidden;
    } else {
      out = real48{};
      return true;
    }
  }
  std::uint64_t frac = q - kHidden;
  real48 r{};
  r[0] = byte(exp);
  for (std::size_t i = 1; i <= 5; ++i) {
    r[i] = byte(frac & 0xFF);
    frac >>= 8;
  }
  if (neg) r[5] |= 0x80;
  out = r;
  return true;
}

real48 loadreal48(const byte* p) {
  real48 r;
  std::memcpy(r.data(), p, r.size());
  return r;
}

void storereal48(byte* p, const real48& r) { std::memcpy(p, r.data(), r.size()); }
