#include "winlib/screen.h"
#include "base/screensize.h"

#include "console/consolestate.h"
#include "console/crt.h"

int16 attr(int16 fore, int16 back) {
  // Background takes bits 4 to 6, foreground bits 0 to 3: attr(30, 1) is 16 + 14, plus 128, so
  // 158.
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
    // Bit 3 is set in vertical retrace, bit 0 while the display is blanked. Leaving only once bit
    // 0 is clear lets the loop below catch a blanking at its start, not one nearly over.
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

namespace {

// Rounds towards minus infinity, as the cell arithmetic below needs.
long floordiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

long Cells::count() const {
  long total = 0;
  for (int i = 0; i < n; ++i) total += run[i].len;
  return total;
}

Cells blockcells(long row, long col, long nrows, long ncols) {
  Cells c;
  const long columns = videobase().columns, total = kRows * columns;
  if (nrows <= 0 || ncols <= 0 || total <= 0) return c;
  const long first = (row - 1) * columns + (col - 1);  // the first row's first cell
  auto keep = [&](long start, long len) {
    long lo = start < 0 ? 0 : start, hi = start + len > total ? total : start + len;
    if (lo < hi) c.run[c.n++] = {lo, hi - lo};
  };
  if (ncols >= columns) {  // each run reaches the next: one run from first to last
    keep(first, (nrows - 1) * columns + ncols);
    return c;
  }
  // Only the rows whose run meets the screen: first + k * columns in (-ncols, total).
  long klo = floordiv(-ncols - first, columns) + 1, khi = floordiv(total - 1 - first, columns);
  if (klo < 0) klo = 0;
  if (khi > nrows - 1) khi = nrows - 1;
  for (long k = klo; k <= khi && c.n < Cells::kMaxRuns; ++k) keep(first + k * columns, ncols);
  return c;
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

// Run `cell(seg, offset)` over every cell of the runs, one burst for each
// row's piece of a run.
template <typename F>
void eachcell(const Cells& c, F&& cell) {
  if (c.n == 0) return;
  VideoBase v = videobase();
  for (int i = 0; i < c.n; ++i) {
    for (long at = c.run[i].start, end = at + c.run[i].len; at < end;) {
      long rowend = (at / v.columns + 1) * v.columns;
      long stop = rowend < end ? rowend : end;
      rowburst(v, [&] {
        for (long k = at; k < stop; ++k) cell(v.seg, 2 * k);
      });
      at = stop;
    }
  }
}

}  // namespace

void fillcells(const Cells& c, char ch, int16 a) {
  eachcell(c, [&](word seg, long o) {
    con.pc.poke(seg, o, byte(ch));
    con.pc.poke(seg, o + 1, byte(a));
  });
}

void paintcells(const Cells& c, int16 a) {
  eachcell(c, [&](word seg, long o) { con.pc.poke(seg, o + 1, byte(a)); });
}

void savecells(const Cells& c, byte* buf) {
  long i = 0;
  eachcell(c, [&](word seg, long o) {
    buf[i++] = con.pc.peek(seg, o);
    buf[i++] = con.pc.peek(seg, o + 1);
  });
}

void restorecells(const Cells& c, const byte* buf) {
  long i = 0;
  eachcell(c, [&](word seg, long o) {
    con.pc.poke(seg, o, buf[i++]);
    con.pc.poke(seg, o + 1, buf[i++]);
  });
}

void fillbox(int16 row, int16 col, int16 nrows, int16 ncols, char ch, int16 a) {
  fillcells(blockcells(row, col, nrows, ncols), ch, a);
}

void paintbox(int16 row, int16 col, int16 nrows, int16 ncols, int16 a) {
  paintcells(blockcells(row, col, nrows, ncols), a);
}

void savebox(int16 row, int16 col, int16 nrows, int16 ncols, byte* buf) {
  savecells(blockcells(row, col, nrows, ncols), buf);
}

void restorebox(int16 row, int16 col, int16 nrows, int16 ncols, const byte* buf) {
  restorecells(blockcells(row, col, nrows, ncols), buf);
}

void putcellat(long row, long col, byte ch, byte a) {
  const long columns = videobase().columns;
  const long at = (row - 1) * columns + (col - 1);
  if (at >= 0 && at < kRows * columns) putcell(2 * at, ch, a);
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
  // An adapter that knows the call echoes its function number in AL. The newest is probed first
  // because a VGA also answers the EGA call below.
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
  // CX still FFFF means no answer. BH is 1 for a mono and 0 for a colour setup, and must agree
  // with LastMode to count as EGA.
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
  // Bit 5 of CH hides the cursor; the shape is read first so its scan lines stay unchanged.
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
  // A first 0 marks an extended key; its code, left unread, would be taken for the next key.
  if (ch == 0) scan = ReadKey();
}
