// Screens in tests as pictures: the characters of a region as the PC shows
// them (code page 437 glyphs in UTF-8), and its attributes as letters with
// a legend, so that an expected screen is written as it looks and a failing
// comparison prints the screen seen next to the one expected.
//
//   EXPECT_PICTURE(picture(s, 5, 10, 3, 8),
//                  "┌──────┐\n"
//                  "│abcdef│\n"
//                  "└──────┘\n");
//   EXPECT_PICTURE(attrpicture(s, 5, 10, 3, 8),
//                  "aaaaaaaa\n"
//                  "abbbbbba\n"
//                  "aaaaaaaa\n"
//                  "a 1F white on blue\n"
//                  "b 1E yellow on blue\n");
//
// EXPECT_PICTURE passes when the two are the same string; when they are
// not it prints them side by side, line by line, the differing lines marked.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "base/backend.h"

// Rows `row` to `row + rows - 1` and columns `col` to `col + cols - 1`
// (1-based) of `f`, each row ended by a newline; bytes 0 and 255 are blanks.
std::string picture(const Frame& f, int row, int col, int rows, int cols);
// The whole screen.
std::string picture(const Frame& f);

// The same region with one letter per cell: 'a' for the attribute met first
// (row by row), 'b' for the next different one, and so on; then a legend
// line per letter with the attribute in hex and its colours.
std::string attrpicture(const Frame& f, int row, int col, int rows, int cols);

// "white on blue", "yellow on red blink": the colours of a PC attribute.
std::string attrname(int attr);

// The two pictures side by side, for EXPECT_PICTURE.
::testing::AssertionResult samepicture(const char* seenexpr, const char* wantexpr,
                                       const std::string& seen, const std::string& want);
#define EXPECT_PICTURE(seen, want) EXPECT_PRED_FORMAT2(samepicture, seen, want)
#define ASSERT_PICTURE(seen, want) ASSERT_PRED_FORMAT2(samepicture, seen, want)
