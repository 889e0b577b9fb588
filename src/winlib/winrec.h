// One entry of the window stack.
#pragma once
#include "base/types.h"

struct winrec {
  int16 row, rows, col, cols;
  int16 textattr, borderattr, bordertype, shadowtype;
  int16 curx, cury;
};
