// Number text to integers and 6-byte reals, with the error positions.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>

#include "forms/numconv.h"
#include "support/testlocale.h"

namespace {

TEST(TextInt, ConvertsOrPointsAtTheFault) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;  // when ok
    int errpos;          // when not
  } cases[] = {
      {"0", true, 0, 0},
      {"-7", true, -7, 0},
      {"+7", true, 7, 0},
      {"$1F", true, 31, 0},
      {"$1f", true, 31, 0},
      {"-$1F", true, -31, 0},
      {" 12", true, 12, 0},
      {"   -3", true, -3, 0},
      {"007", true, 7, 0},
      {"2147483647", true, 2147483647, 0},
      {"-2147483648", true, -2147483647 - 1, 0},
      {"$7FFFFFFF", true, 2147483647, 0},
      {"-$80000000", true, -2147483647 - 1, 0},
      {"1 2", false, 0, 2},
      {"12a", false, 0, 3},
      {"a", false, 0, 1},
      {"12 ", false, 0, 3},   // trailing text must be used too
      {"-", false, 0, 2},     // ends too early
      {"+", false, 0, 2},
      {"$", false, 0, 2},
      {"$G", false, 0, 2},
      {"$-1", false, 0, 2},
      {"   ", false, 0, 4},
      {"", false, 0, 1},
      {"--1", false, 0, 2},
      {"1.5", false, 0, 2},
      {"2147483648", false, 0, 10},   // the digit that leaves 32 bits
      {"-2147483649", false, 0, 11},
      {"99999999999", false, 0, 10},
      {"$80000000", false, 0, 9},
      {"$FFFFFFFF", false, 0, 9},
      {"00000000000000000001", true, 1, 0},
  };
  for (const Case& c : cases) {
    intconv r = textint(c.text);
    EXPECT_EQ(r.ok, c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(r.value, c.value) << c.text;
    } else {
      EXPECT_EQ(r.errpos, c.errpos) << '"' << c.text << '"';
    }
  }
}

TEST(TextReal, ConvertsOrPointsAtTheFault) {
  struct Case {
    const char* text;
    bool ok;
    double value;
    int errpos;
  } cases[] = {
      {"12", true, 12, 0},
      {"12.", true, 12, 0},
      {"12.5", true, 12.5, 0},
      {".5", true, 0.5, 0},
      {".", true, 0, 0},
      {"-.25", true, -0.25, 0},
      {"+3", true, 3, 0},
      {" 999.99", true, 999.99, 0},
      {"1E3", true, 1000, 0},
      {"1e-2", true, 0.01, 0},
      {"2.5E+2", true, 250, 0},
      {"1E$A", true, 1e10, 0},  // the exponent is written like an integer
      {"-0", true, 0, 0},
      {"0E99999", true, 0, 0},
      {"1E-99999", true, 0, 0},  // below the smallest real: 0
      {"1E-39", true, 0, 0},
      {"1.7E38", true, 1.7e38, 0},
      {"-", false, 0, 2},
      {"", false, 0, 1},
      {"E5", false, 0, 1},
      {"1E", false, 0, 3},
      {"1E+", false, 0, 4},
      {"1.5x", false, 0, 4},
      {"1.2.3", false, 0, 4},
      {"1 .5", false, 0, 2},
      {"$10", false, 0, 1},
      {"1E2147483648", false, 0, 12},
      {"1E39", false, 0, 1},  // beyond the largest real
      {"-1E99999", false, 0, 1},
  };
  for (const Case& c : cases) {
    realconv r = textreal(c.text);
    EXPECT_EQ(r.ok, c.ok) << '"' << c.text << '"';
    if (c.ok) {
      double got = real48todouble(r.value);
      EXPECT_LE(std::fabs(got - c.value), std::fabs(c.value) * std::ldexp(1.0, -39)) << c.text;
    } else {
      EXPECT_EQ(r.errpos, c.errpos) << '"' << c.text << '"';
    }
  }
}

TEST(TextReal, RoundsOnceFromTheDecimalText) {
  // The stored real is the one nearest to the typed text.
  real48 direct;
  ASSERT_TRUE(doubletoreal48(0.1, direct));
  EXPECT_EQ(textreal("0.1").value, direct);
  EXPECT_EQ(textreal("1E-1").value, direct);
  EXPECT_EQ(textreal("000.10000").value, direct);
}

TEST(TextReal, ThePointStaysThePointUnderADecimalCommaLocale) {
  // A host program may set its numbers' locale to one with a decimal comma.
  TestLocale comma(LC_NUMERIC, "de_DE.ISO-8859-1", "de_DE", "ISO-8859-1");
  if (!comma.ok()) GTEST_SKIP() << "no German locale, and localedef could not make one";
  ASSERT_EQ(std::strtod("2,75", nullptr), 2.75);  // the comma is in force for what reads it
  realconv point = textreal("2.75");
  EXPECT_TRUE(point.ok);
  EXPECT_EQ(real48todouble(point.value), 2.75);
  realconv comma2 = textreal("2,75");
  EXPECT_FALSE(comma2.ok);
  EXPECT_EQ(comma2.errpos, 2);
}

}  // namespace
