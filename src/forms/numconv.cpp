#include "forms/numconv.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

bool isdigit10(char c) { return c >= '0' && c <= '9'; }

int hexdigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An integer starting at index i (no space skipping). On success i is one
// past its last character; on failure errpos is set and false comes back.
bool parseint(const std::string& s, std::size_t& i, std::int32_t& value, int& errpos) {
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  const std::int64_t limit = neg ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
  std::int64_t acc = 0;
  std::size_t first = i;
  for (; i < s.size(); ++i) {
    int d = base == 16 ? hexdigit(s[i]) : (isdigit10(s[i]) ? s[i] - '0' : -1);
    if (d < 0) break;
    acc = acc * base + d;
    if (acc > limit) {
      errpos = int(i) + 1;
      return false;
    }
  }
  if (i == first) {  // no digit at all
    errpos = int(i) + 1;
    return false;
  }
  value = std::int32_t(neg ? -acc : acc);
  return true;
}

std::size_t skipspaces(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

}  // namespace

intconv textint(const std::string& s) {
  intconv r;
  std::size_t i = skipspaces(s);
  if (!parseint(s, i, r.value, r.errpos)) return r;
  if (i != s.size()) {
    r.errpos = int(i) + 1;
    return r;
  }
  r.ok = true;
  return r;
}

realconv textreal(const std::string& s) {
  realconv r;
  std::size_t i = skipspaces(s);
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  std::string intdigits, fracdigits;
  while (i < s.size() && isdigit10(s[i])) intdigits += s[i++];
  bool point = i < s.size() && s[i] == '.';
  if (point) {
    ++i;
    while (i < s.size() && isdigit10(s[i])) fracdigits += s[i++];
  }
  if (intdigits.empty() && !point) {
    r.errpos = int(i) + 1;
    return r;
  }
  std::int32_t exp10 = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (!parseint(s, i, exp10, r.errpos)) return r;
  }
  if (i != s.size()) {
    r.errpos = int(i) + 1;
    return r;
  }

  // Digits without leading zeros, and the power of ten of their last digit.
  std::string digits = intdigits + fracdigits;
  std::size_t nz = digits.find_first_not_of('0');
  if (nz == std::string::npos) {
    r.ok = true;  // zero, whatever its sign or exponent
    return r;
  }
  digits.erase(0, nz);
  std::int64_t scale = std::int64_t(exp10) - std::int64_t(fracdigits.size());
  // Beyond these bounds the value is far outside any double; keep the text short.
  std::int64_t top = scale + std::int64_t(digits.size());  // value < 10^top
  double v = 0;
  if (top > 400) {
    r.errpos = 1;
    return r;
  }
  if (top < -400) {
    r.ok = true;
    return r;
  }
  std::string text = digits + "e" + std::to_string(scale);
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    if (top > 0) {
      r.errpos = 1;
      return r;
    }
    r.ok = true;  // too small for a double: 0
    return r;
  }
  if (!doubletoreal48(neg ? -v : v, r.value)) {
    r.errpos = 1;
    return r;
  }
  r.ok = true;
  return r;
}
