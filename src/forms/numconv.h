// Number text of the field editor to values.
//
// Leading spaces are skipped and the whole rest of the text must be used.
// On failure `errpos` is the 1-based position in the text of the first
// character that cannot be used, or the length + 1 when the text ends early.
#pragma once
#include <cstdint>
#include <string>

#include "console/real48.h"

struct intconv {
  bool ok = false;
  std::int32_t value = 0;
  int errpos = 0;
};

struct realconv {
  bool ok = false;
  real48 value{};
  int errpos = 0;
};

// An optional '+' or '-', then decimal digits or '$' and hexadecimal digits
// (either case). The value must fit in 32 signed bits; the digit that takes
// it beyond is the error position.
intconv textint(const std::string& s);

// An optional '+' or '-'; digits, a '.', or digits and a '.', the '.' maybe
// followed by fraction digits; then optionally 'E' or 'e' and an exponent
// written like an integer. A value beyond the 6-byte real's range fails at
// position 1; one below its smallest magnitude becomes 0.
realconv textreal(const std::string& s);
