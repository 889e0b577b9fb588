// Direct screen output: cells and attributes straight into screen memory.
#pragma once
#include <string>

#include "base/types.h"

int16 attr(int16 fore, int16 back);
void writeat(int16 row, int16 col, const std::string& s, int16 a);
void fillbox(int16 row, int16 col, int16 nrows, int16 ncols, char ch, int16 a);
void paintbox(int16 row, int16 col, int16 nrows, int16 ncols, int16 a);
int16 adaptertype();  // 0 MONO, 1 CGA, 2 EGA, 3 MCGA, 4 VGA
void CursorOff();
void CursorOn();
void getkey(char& ch, char& scan);

// Internal to the library.
struct VideoBase {
  word seg;       // B000h in mode 7, else B800h
  word status;    // 3BAh in mode 7, else 3DAh
  int columns;    // BIOS byte 4Ah
};
VideoBase videobase();
void waitretrace(word port);
long celloffset(int row, int col);  // byte offset of (row, col), 1-based
// The boxes save only their cells on the screen, row by row: `buf` holds
// 2 * onscreen(...).cells() bytes.
void savebox(int16 row, int16 col, int16 nrows, int16 ncols, byte* buf);
void restorebox(int16 row, int16 col, int16 nrows, int16 ncols, const byte* buf);
void putcell(long offset, byte ch, byte a);

// The part of a box that lies on the screen (rows 1..25, columns 1..the
// BIOS column count), 1-based and inclusive. Sizes are taken wide, so no
// sum of 16-bit arguments wraps round onto the screen.
struct OnScreen {
  long top = 1, left = 1, bottom = 0, right = 0;
  bool empty() const { return top > bottom || left > right; }
  long cells() const { return empty() ? 0 : (bottom - top + 1) * (right - left + 1); }
};
OnScreen onscreen(long row, long col, long nrows, long ncols);
bool onscreen(long row, long col);
// The box operations on an area already cut to the screen.
void fillcells(const OnScreen& s, char ch, int16 a);
void paintcells(const OnScreen& s, int16 a);
void savecells(const OnScreen& s, byte* buf);
void restorecells(const OnScreen& s, const byte* buf);
// One cell, dropped when it lies off the screen.
void putcellat(long row, long col, byte ch, byte a);
