#include "winlib/screen.h"
#include "base/screensize.h"

#include "console/consolestate.h"
#include "console/crt.h"

int16 attr(int16 fore, int16 back) {
  int16 a = int16((back & 7) * 16 + (fore & 15));
  if (fore & 16) a += 128;  // 16..31: the same colour blinking
  return a;
}

VideoBase videobase() {
  byte mode = con.pc.peek(Machine::kBiosSeg, 0x49);
  VideoBase v;
  v.seg = mode == 7 ? Machine::kMonoSeg : Machine::kColourSeg;
  v.status = mode == 7 ? 0x3BA : 0x3DA;
  v.columns = con.pc.peek(Machine::kBiosSeg, 0x4A);
  return v;
}

void waitretrace(word port) {
  // Stop at a vertical retrace, or at the start of the next horizontal one.
  for (;;) {
    byte s = con.pc.inport(port);
    if (s & 0x08) return;
    if (!(s & 0x01)) break;
  }
  while (!(con.pc.inport(port) & 0x01)) {
  }
}

long celloffset(int row, int col) {
  return (long(row - 1) * videobase().columns + (col - 1)) * 2;
}

namespace {

// One row of a block operation: interrupts off, wait, the whole burst.
template <typename F>
void rowburst(const VideoBase& v, F&& burst) {
  con.pc.cli();
  waitretrace(v.status);
  burst();
  con.pc.sti();
}

}  // namespace

OnScreen onscreen(long row, long col, long nrows, long ncols) {
  OnScreen s;
  if (nrows <= 0 || ncols <= 0) return s;
  long columns = videobase().columns;
  s.top = row < 1 ? 1 : row;
  s.left = col < 1 ? 1 : col;
  long bottom = row + nrows - 1, right = col + ncols - 1;
  s.bottom = bottom > kRows ? kRows : bottom;
  s.right = right > columns ? columns : right;
  return s;
}

bool onscreen(long row, long col) {
  return row >= 1 && row <= kRows && col >= 1 && col <= videobase().columns;
}

void writeat(int16 row, int16 col, const std::string& s, int16 a) {
  if (s.empty()) return;
  VideoBase v = videobase();
  // A run past the last column goes on at the next row, as in screen
  // memory; what falls before the first cell or past the last is dropped.
  const long page = long(kRows) * v.columns * 2;
  long off = celloffset(row, col);
  std::size_t n = s.size() > 255 ? 255 : s.size();
  rowburst(v, [&] {
    for (std::size_t i = 0; i < n; ++i) {
      long o = off + 2 * long(i);
      if (o < 0 || o >= page) continue;
      con.pc.poke(v.seg, o, byte(s[i]));
      con.pc.poke(v.seg, o + 1, byte(a));
    }
  });
}

namespace {

// Run `cell(offset)` over every cell of an area on the screen, one burst a row.
template <typename F>
void eachcell(const OnScreen& s, F&& cell) {
  if (s.empty()) return;
  VideoBase v = videobase();
  for (long r = s.top; r <= s.bottom; ++r) {
    long off = celloffset(int(r), int(s.left));
    rowburst(v, [&] {
      for (long c = 0; c <= s.right - s.left; ++c) cell(v.seg, off + 2 * c);
    });
  }
}

}  // namespace

void fillcells(const OnScreen& s, char ch, int16 a) {
  eachcell(s, [&](word seg, long o) {
    con.pc.poke(seg, o, byte(ch));
    con.pc.poke(seg, o + 1, byte(a));
  });
}

void paintcells(const OnScreen& s, int16 a) {
  eachcell(s, [&](word seg, long o) { con.pc.poke(seg, o + 1, byte(a)); });
}

void savecells(const OnScreen& s, byte* buf) {
  long i = 0;
  eachcell(s, [&](word seg, long o) {
    buf[i++] = con.pc.peek(seg, o);
    buf[i++] = con.pc.peek(seg, o + 1);
  });
}

void restorecells(const OnScreen& s, const byte* buf) {
  long i = 0;
  eachcell(s, [&](word seg, long o) {
    con.pc.poke(seg, o, buf[i++]);
    con.pc.poke(seg, o + 1, buf[i++]);
  });
}

void fillbox(int16 row, int16 col, int16 nrows, int16 ncols, char ch, int16 a) {
  fillcells(onscreen(row, col, nrows, ncols), ch, a);
}

void paintbox(int16 row, int16 col, int16 nrows, int16 ncols, int16 a) {
  paintcells(onscreen(row, col, nrows, ncols), a);
}

void savebox(int16 row, int16 col, int16 nrows, int16 ncols, byte* buf) {
  savecells(onscreen(row, col, nrows, ncols), buf);
}

void restorebox(int16 row, int16 col, int16 nrows, int16 ncols, const byte* buf) {
  restorecells(onscreen(row, col, nrows, ncols), buf);
}

void putcellat(long row, long col, byte ch, byte a) {
  if (onscreen(row, col)) putcell(celloffset(int(row), int(col)), ch, a);
}

void putcell(long offset, byte ch, byte a) {
  VideoBase v = videobase();
  if (v.seg == Machine::kColourSeg) waitretrace(0x3DA);  // interrupts stay on
  con.pc.cli();
  con.pc.poke(v.seg, offset, ch);
  con.pc.poke(v.seg, offset + 1, a);
  con.pc.sti();
}

int16 adaptertype() {
  Regs r;
  r.ax = 0x1C00;
  r.cx = 0xFFFF;
  con.pc.int10(r);
  if (r.al() == 0x1C) return 4;
  r = Regs{};
  r.ax = 0x1200;
  r.bx = 0x0032;
  con.pc.int10(r);
  if (r.al() == 0x12) return 3;
  r = Regs{};
  r.ax = 0x1200;
  r.bx = 0xFF10;
  r.cx = 0xFFFF;
  con.pc.int10(r);
  if (r.cx != 0xFFFF && r.bh() <= 1) {
    bool monomode = con.LastMode == 7;
    if (r.bh() == 1 && monomode) return 2;
    if (r.bh() == 0 && !monomode) return 2;
  }
  return con.LastMode == 7 ? 0 : 1;
}

void CursorOff() {
  Regs r;
  r.ax = 0x0300;
  con.pc.int10(r);
  r.cx |= 0x2000;
  r.ax = 0x0100;
  con.pc.int10(r);
}

void CursorOn() {
  Regs r;
  r.ax = 0x0100;
  r.cx = con.LastMode == 7 ? 0x0B0C : 0x0607;
  con.pc.int10(r);
}

void getkey(char& ch, char& scan) {
  scan = 0;
  ch = ReadKey();
  if (ch == 0) scan = ReadKey();
}
