#include "console/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string intstr(long v, int width) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*ld", width < 0 ? 0 : (width > 60 ? 60 : width), v);
  return buf;
}

namespace {

// Locale-independent formatting: the decimal point is always '.'.
std::string tochars(double v, std::chars_format fmt, int precision) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
  return r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string("?");
}

std::string padleft(const std::string& s, int width) {
  return int(s.size()) < width ? std::string(std::size_t(width) - s.size(), ' ') + s : s;
}

}  // namespace

std::string realstr(double v, int width, int decimals) {
  int w = width < 0 ? 0 : (width > 255 ? 255 : width);
  if (std::isnan(v) || std::isinf(v)) return padleft(std::isnan(v) ? "Nan" : (v > 0 ? "+Inf" : "-Inf"), w);
  if (decimals >= 0) return padleft(tochars(v, std::chars_format::fixed, decimals > 60 ? 60 : decimals), w);
  // Scientific, as the runtime writes a real without decimals: a blank or
  // minus, one digit, the point, the mantissa, E, the sign and the exponent.
  int fraction = w < 8 ? 1 : (w - 7 > 10 ? 10 : w - 7);
  std::string t = tochars(v, std::chars_format::scientific, fraction);
  auto e = t.find('e');
  if (e == std::string::npos) return padleft(t, w);
  std::string mant = t.substr(0, e);
  int exv = std::stoi(t.substr(e + 1));
  char exs[16];
  std::snprintf(exs, sizeof exs, "E%c%02d", exv < 0 ? '-' : '+', exv < 0 ? -exv : exv);
  return padleft((v < 0 ? "" : " ") + mant + exs, w);
}

