// The keys by name, as DOS reports them: the scan codes of extended keys
// (character 0) and the characters of the keys that send one. Every layer
// that reads or makes keys names them from here.
#pragma once
#include "base/types.h"

namespace keychar {
inline constexpr byte kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27;
}  // namespace keychar

namespace scancode {
// The cursor block, plain and with Ctrl or Alt (Shift adds nothing).
inline constexpr byte kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
                      kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr byte kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118, kCtrlHome = 119,
                      kCtrlPgUp = 132, kCtrlUp = 141, kCtrlDown = 145, kCtrlIns = 146, kCtrlDel = 147;
inline constexpr byte kAltHome = 151, kAltUp = 152, kAltPgUp = 153, kAltLeft = 155, kAltRight = 157,
                      kAltEnd = 159, kAltDown = 160, kAltPgDn = 161, kAltIns = 162, kAltDel = 163;

// Function key `n` (1..12), plain and with Shift, Ctrl or Alt.
constexpr byte fkey(int n) { return byte(n <= 10 ? 58 + n : 122 + n); }
constexpr byte shiftfkey(int n) { return byte(n <= 10 ? 83 + n : 124 + n); }
constexpr byte ctrlfkey(int n) { return byte(n <= 10 ? 93 + n : 126 + n); }
constexpr byte altfkey(int n) { return byte(n <= 10 ? 103 + n : 128 + n); }

inline constexpr byte kCtrlSpace = 3;  // also Ctrl+2 and Ctrl+@: NUL as an extended key
inline constexpr byte kAltBackspace = 14, kShiftTab = 15, kAltEnter = 28;

// Alt with a letter: the scan code of the letter's key, whose rows on the
// keyboard are numbered from Q, A and Z; 0 for anything but a letter.
constexpr byte altletter(char c) {
  constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr byte kFirst[] = {16, 30, 44};
  char upper = c >= 'a' && c <= 'z' ? char(c - 32) : c;
  for (int r = 0; r < 3; ++r)
    for (int i = 0; kRows[r][i]; ++i)
      if (kRows[r][i] == upper) return byte(kFirst[r] + i);
  return 0;
}
// Alt with a digit, and with the two keys right of the digits.
constexpr byte altdigit(char d) { return byte(d == '0' ? 129 : 119 + (d - '0')); }
inline constexpr byte kAltMinus = 130, kAltEquals = 131;
// Alt with the punctuation keys that have a code of their own.
inline constexpr byte kAltLeftBracket = 26, kAltRightBracket = 27, kAltSemicolon = 39, kAltQuote = 40,
                      kAltBackquote = 41, kAltBackslash = 43, kAltComma = 51, kAltPeriod = 52,
                      kAltSlash = 53;
}  // namespace scancode
