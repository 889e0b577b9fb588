// What a file the tool wrote holds, read back: the last menu program (the
// text between its last two asterisk lines, or found by its procedures
// when they are gone) or, in a file without one, the last window of
// windows.txt. Pure: text in, design out.
#pragma once
#include <string>
#include <string_view>

#include "menudesign/menuparams.h"
#include "shared/dialect.h"
#include "windesign/stmtscan.h"
#include "windesign/winparams.h"

struct DesignRead {
  bool ok = false;
  ReadFault fault;     // when not ok; line 0 when no line is to blame
  bool menu = false;   // a menu program, else window statements only
  const Dialect* dialect = nullptr;  // the language it is in, once known
  WinParams win;
  MenuParams menuparams;
  std::string suffix;  // the library suffix the program names, when found
  bool suffixfound = false;
};

DesignRead readdesign(std::string_view text);

// A frame line of a menu program: at least ten asterisks between the
// language's frame marks ("{ ***...* }" in Pascal, "'***...*" in Basic),
// blanks around them allowed. Null when the line is no frame line.
const Dialect* frameline(std::string_view line);
