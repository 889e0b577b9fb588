// The runtime's 6-byte real: layout, rounding to it, range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "console/crt.h"
#include "console/numtext.h"
#include "console/real48.h"

namespace {

// The 0xEE fill makes any byte the conversion fails to write show up in the callers' comparisons,
// and a refused value is reported here rather than in each test.
real48 of(double v) {
  real48 r{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_TRUE(doubletoreal48(v, r)) << v;
  return r;
}

TEST(Real48, KnownLayouts) {
  // Byte 0 is the exponent plus 129, the fraction follows low byte first, and the top bit of the
  // last byte is the sign. So -1000 = -1.953125 * 2^9 gives 9 + 129 = 0x8A, and 0.953125 * 128 =
  // 0x7A becomes 0xFA with the sign.
  struct Case {
    double v;
    real48 bytes;
  } cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
      {3.0, {0x82, 0, 0, 0, 0, 0x40}},
      {10.0, {0x84, 0, 0, 0, 0, 0x20}},
      {-1000.0, {0x8A, 0, 0, 0, 0, 0xFA}},
      // 0.1 = 1.6 * 2^-4: fraction 0.6 * 2^39 rounds up to ...CD.
      {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {0.0, {0, 0, 0, 0, 0, 0}},
      {-0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(of(c.v), c.bytes) << c.v;
    // 0.1 has no finite binary fraction, so its 39-bit rounding differs from the double's 52-bit
    // one and can't compare equal.
    if (c.v != 0.1) {
      EXPECT_EQ(real48todouble(c.bytes), c.v) << c.v;
    }
  }
}

TEST(Real48, ExponentZeroIsZeroWhateverTheRest) {
  EXPECT_EQ(real48todouble({0, 0xFF, 0x12, 0x34, 0x56, 0xFF}), 0.0);
}

TEST(Real48, EveryRealSurvivesTheDoubleAndBack) {
  std::mt19937 gen(48);
  std::uniform_int_distribution<int> byteval(0, 255);
  for (int n = 0; n < 20000; ++n) {
    real48 r;
    for (byte& b : r) b = byte(byteval(gen));
    // Every pattern with exponent byte 0 reads as 0.0 and would come back as six zero bytes, so
    // those are moved to the lowest real exponent.
    if (r[0] == 0) r[0] = 1;
    EXPECT_EQ(of(real48todouble(r)), r);
  }
}

TEST(Real48, RoundsToNearestTiesToEven) {
  const double ulp = std::ldexp(1.0, -39);  // spacing of the reals in [1, 2)
  struct Case {
    double in, out;
  } cases[] = {
      {1 + ulp / 2, 1.0},                       // tie, 1 is even
      {1 + 3 * ulp / 2, 1 + 2 * ulp},           // tie, the odd neighbour loses
      {1 + ulp / 2 + std::ldexp(1.0, -52), 1 + ulp},  // just above the tie
      {1 + ulp / 2 - std::ldexp(1.0, -52), 1.0},
      {2 - ulp / 4, 2.0},                       // carries into the exponent
      {-(1 + 3 * ulp / 2), -(1 + 2 * ulp)},
  };
  for (const Case& c : cases) EXPECT_EQ(real48todouble(of(c.in)), c.out) << c.in;
}

TEST(Real48, RangeEnds) {
  // The highest exponent byte is 0xFF, 255 - 129 = 126, and the lowest for a nonzero value is 1,
  // giving -128.
  const double largest = std::ldexp(2 - std::ldexp(1.0, -39), 126);
  const double smallest = std::ldexp(1.0, -128);
  EXPECT_EQ(of(largest), (real48{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(of(-largest), (real48{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(of(smallest), (real48{1, 0, 0, 0, 0, 0}));
  // Just above the largest but nearer to it than to 2^127: still the largest.
  EXPECT_EQ(real48todouble(of(largest + std::ldexp(1.0, 126 - 41))), largest);

  // Beyond the range: refused, the target untouched.
  const double beyond[] = {std::ldexp(1.0, 127), std::ldexp(2 - std::ldexp(1.0, -40), 126),
                           -1e39, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  // The second value is the exact tie between the largest real and 2^127; the largest has an odd
  // fraction, so the tie goes up and out of range.
  for (double v : beyond) {
    real48 r{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(doubletoreal48(v, r)) << v;
    EXPECT_EQ(r, (real48{1, 2, 3, 4, 5, 6}));
  }

  // Below the smallest: 0 or the smallest, whichever is nearer.
  EXPECT_EQ(of(smallest / 2), real48{});  // the tie goes to 0
  EXPECT_EQ(of(smallest * 0.75), (real48{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(of(-smallest * 0.75), (real48{1, 0, 0, 0, 0, 0x80}));
  // This value's own exponent is -129; rounding its fraction up carries it to -128, back into
  // range.
  EXPECT_EQ(of(smallest * (1 - std::ldexp(1.0, -45))), (real48{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(of(1e-40), real48{});
  EXPECT_EQ(of(std::numeric_limits<double>::denorm_min()), real48{});
}

TEST(Real48, TypicalValuesKeepTheirDecimals) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {999.99, 2, "999.99"},     {-99.99, 2, "-99.99"},       {3.14159, 5, "3.14159"},
      {-12345.678, 3, "-12345.678"}, {0.001, 3, "0.001"},     {65535.5, 1, "65535.5"},
      {1e30, -1, nullptr},
  };
  for (const Case& c : cases) {
    double back = real48todouble(of(c.v));
    // Half the spacing in [1, 2) is 2^-40, so rounding to nearest errs by at most that share of
    // the value.
    EXPECT_LE(std::fabs(back - c.v), std::fabs(c.v) * std::ldexp(1.0, -40)) << c.v;
    if (c.text) {
      EXPECT_EQ(realstr(back, 0, c.decimals), c.text) << c.v;
    }
  }
}

}  // namespace
