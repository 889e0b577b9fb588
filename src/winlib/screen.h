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
void savebox(int16 row, int16 col, int16 nrows, int16 ncols, byte* buf);
void restorebox(int16 row, int16 col, int16 nrows, int16 ncols, const byte* buf);
void putcell(long offset, byte ch, byte a);
