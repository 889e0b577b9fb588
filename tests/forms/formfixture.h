// Common ground of the form editor's tests: a fresh machine with a text
// window, a step run until the key script runs out, the beeps heard.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>

#include "forms/editform.h"
#include "support/fresh.h"
#include "console/consolestate.h"
#include "console/crt.h"

constexpr byte kEditAttr = 0x70;  // black on light grey
constexpr byte kNormAttr = 0x17;  // light grey on blue

// Fields sit in a text window whose top-left cell is screen (11, 6), so a
// field at window (x, y) is drawn at screen column x + 10, row y + 5.
constexpr int kWinX = 11, kWinY = 6;

struct FormTest : ::testing::Test {
  Fresh f;
  FormTest() { Window(kWinX, kWinY, 70, 20); }

  // Beeps heard: 880 Hz tones of 150 ms. Any other tone fails the test.
  int beeps() const {
    int n = 0;
    for (const auto& t : f.hb.tones) {
      EXPECT_EQ(t.hz, 880);
      EXPECT_EQ(t.end_us - t.start_us, 150000);
      ++n;
    }
    return n;
  }
};

// A descriptor: type, 1-based offset, column, row, width, decimals.
inline fielddesc desc(char type, int offset, int col, int row, int width, int decimals = 0) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%03d%02d%02d%02d%01d", type, offset, col, row, width,
                decimals);
  return buf;
}

// A test name from a table case's number and description.
inline std::string casename(std::size_t index, const char* s) {
  std::string n = "c" + std::to_string(index) + "_";
  for (const char* p = s; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}
