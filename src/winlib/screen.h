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
// The cells of a block in screen memory, addressed linearly as screen
// memory lies: each of the block's rows is a run of ncols cells from its
// first one, and a run past the last column goes on at the start of the
// next row. Only the screen's own cells are kept (what lies before the
// first or after the last is dropped), as disjoint runs in screen order,
// so a block of any size costs at most one screen of cells. Sizes are
// taken wide, so no sum of 16-bit arguments wraps round onto the screen.
struct Cells {
  struct Run {
    long start = 0, len = 0;  // start: the cell's index, 0 at row 1, column 1
  };
  // Runs shorter than a row are apart, and at most 26 of them meet the
  // screen's 25 rows; longer ones join into one.
  static constexpr int kMaxRuns = 26;
  Run run[kMaxRuns];
  int n = 0;
  long count() const;
};
Cells blockcells(long row, long col, long nrows, long ncols);
// The block operations on cells already worked out; a saved block holds
// 2 * count() bytes, its cells in the runs' order.
void fillcells(const Cells& c, char ch, int16 a);
void paintcells(const Cells& c, int16 a);
void savecells(const Cells& c, byte* buf);
void restorecells(const Cells& c, const byte* buf);
// `buf` holds 2 * blockcells(...).count() bytes.
void savebox(int16 row, int16 col, int16 nrows, int16 ncols, byte* buf);
void restorebox(int16 row, int16 col, int16 nrows, int16 ncols, const byte* buf);
void putcell(long offset, byte ch, byte a);
// One cell, addressed linearly like a block's; dropped off the screen's cells.
void putcellat(long row, long col, byte ch, byte a);
