/*
 * Implements the integer, real and text edit kinds as tables of functions, from which editkindof
 * picks by letter. One function turns a value into the text of its field, another converts typed
 * text back and writes the value only once its checks pass, so a refused entry leaves it as it
 * was.
 */
#include "forms/editkinds.h"

#include <cmath>
#include <cstdint>

#include "forms/cellwrite.h"
#include "forms/numconv.h"
#include "console/numtext.h"

namespace {

// 10^k for k >= 1, else 10.
double power10(int k) { return k >= 1 ? std::pow(10.0, k) : 10.0; }

// A text has no zero, so its edit starts from the stored characters.
bool never(const editvalue&) { return false; }

bool intzero(const editvalue& v) { return v.i == 0; }
std::string intshown(const editvalue& v, int width, int) { return padint(v.i, width); }
bool inttake(const std::string& typed, int, int, editvalue& v, int& errpos) {
  intconv c = textint(typed);
  if (!c.ok) {
    errpos = c.errpos;
    return false;
  }
  // The low 16 bits, as the 16-bit integer of the record keeps them.
  v.i = int16(word(std::uint32_t(c.value) & 0xFFFF));
  return true;
}

// The first byte of a 6-byte real is its exponent, and 0 there means the number is zero.
bool realzero(const editvalue& v) { return v.r[0] == 0; }
std::string realshown(const editvalue& v, int width, int decimals) {
  return realstr(real48todouble(v.r), width, decimals);
}
bool realtake(const std::string& typed, int width, int decimals, editvalue& v, int& errpos) {
  realconv c = textreal(typed);
  if (!c.ok) {
    errpos = c.errpos;
    return false;
  }
  // With decimals the number must fit the field as it will be shown.
  double x = real48todouble(c.value);
  // A minus sign costs one digit: width 8 with 2 decimals takes numbers above -10000 and below
  // 100000.
  if (decimals > 0 &&
      !(-power10(width - decimals - 2) < x && x < power10(width - decimals - 1))) {
    errpos = 1;
    return false;
  }
  v.r = c.value;
  return true;
}

std::string textshown(const editvalue& v, int, int) { return v.s; }
bool texttake(const std::string& typed, int, int, editvalue& v, int&) {
  v.s = typed;
  return true;
}

constexpr editkind kInteger{'I', true, intzero, intshown, inttake};
constexpr editkind kReal{'R', true, realzero, realshown, realtake};
constexpr editkind kText{'S', false, never, textshown, texttake};

}  // namespace

const editkind& editkindof(char letter) {
  if (letter == kInteger.letter) return kInteger;
  if (letter == kReal.letter) return kReal;
  return kText;
}
