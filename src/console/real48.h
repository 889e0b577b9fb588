// The runtime's 6-byte real.
//
// Byte 0 is the exponent biased by 129 (0 means the value 0, whatever the
// other bytes hold). Bytes 1..5 are the 39-bit fraction of a mantissa with
// an implied leading 1, least significant byte first; bit 7 of byte 5 is the
// sign. The value is (-1)^sign * 1.fraction * 2^(exponent - 129), so the
// range is 2^-128 (about 2.9e-39) to just under 2^127 (about 1.7e38), with
// about 11 to 12 significant decimal digits.
#pragma once
#include <array>

#include "base/types.h"

using real48 = std::array<byte, 6>;

// Every 6-byte real is exactly a double.
double real48todouble(const real48& r);

// The nearest 6-byte real to `v`, ties to the even mantissa. A magnitude
// below the smallest real gives that real or 0, whichever is nearer (0 on a
// tie); 0 and -0 give all zero bytes. Returns false, leaving `out` as it
// was, for NaN, infinities and values that round beyond the largest real.
bool doubletoreal48(double v, real48& out);

// Load and store at a byte address (records hold reals unaligned).
real48 loadreal48(const byte* p);
void storereal48(byte* p, const real48& r);
