// The window stack: framed windows with shadows and zoom, titles, window text.
#pragma once
#include <string>

#include "base/types.h"

// The library's start-up: after consoleinit, before the program runs.
void libinit();
// The whole screen's text attribute as the library found it at start.
int16 screenattr();

void openwin(int16 row, int16 col, int16 rows, int16 cols, int16 textattr, int16 borderattr,
             int16 bordertype, int16 shadowattr, int16 shadowtype, int16 zoom);
void closewin();
void drawwin(int16 row, int16 col, int16 rows, int16 cols, int16 textattr, int16 borderattr,
             int16 bordertype, int16 shadowattr, int16 shadowtype, int16 zoom);
void titlewin(int16 pos, int16 a, const std::string& title);
void writewin(int16 row, int16 col, const std::string& s);
void centerat(int16 row, int16 first, int16 last, const std::string& s, int16 a);
void centerwin(int16 row, const std::string& s);
// Where `len` characters start centred on `width` columns from `first`, as
// every centring of the library has it: half the text left of the middle
// column first + width / 2 (a window's title and text, a menu's items).
constexpr int centredcol(int first, int width, int len) { return first + width / 2 - len / 2; }

// The border table: top-left, top-right, bottom-left, bottom-right,
// vertical, horizontal, for types 0 .. kBorderTypes - 1.
inline constexpr int kBorderTypes = 17;
extern const byte borderchars[kBorderTypes][6];
// Bytes of screen saved under a window of this size and shadow type.
long savedsize(int16 rows, int16 cols, int16 shadowtype);
