#include "idealwriter.h"

#include <algorithm>

namespace {

int utf8len(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
int digits(int n) { return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : 4; }

}  // namespace

// Counts by the size of `a`, so `b` must have at least as many cells.
long changedcells(const VtScreen& a, const VtScreen& b) {
  long n = 0;
  for (std::size_t i = 0; i < a.cells().size(); ++i) n += a.cells()[i] != b.cells()[i];
  return n;
}

namespace {

int colourparamlen(int c, bool back) {
  if (c < 0) return 2;                           // 39 / 49
  if (c < 8) return 2;                           // 3x / 4x
  if (c < 16) return back ? 3 : 2;               // 10x / 9x
  if (c >= 0x1000000) return 0;                  // direct colour: not expected here
  return 5 + digits(c);                          // 38;5;n
}

// One SGR from `from` to `to` with only the changed parameters.
int sgrcost(const VtPen& from, const VtPen& to) {
  if (from == to) return 0;
  int len = 0, count = 0;
  auto add = [&](int l) { len += l, ++count; };
  unsigned off = from.flags & ~to.flags;
  if (off) {
    // A bare reset clears the flags and both colours at once, so a default target skips the
    // separate off codes.
    if (to.flags == 0 && to.fg == -1 && to.bg == -1) return 3;  // CSI m
    for (unsigned bit = 1; bit < 128; bit <<= 1)
      if (off & bit) add(2);
  }
  for (unsigned bit = 1; bit < 128; bit <<= 1)
    if (to.flags & ~from.flags & bit) add(1);
  if (to.fg != from.fg) add(colourparamlen(to.fg, false));
  if (to.bg != from.bg) add(colourparamlen(to.bg, true));
  // One flag turned on plus foreground 1 over the default: len 1 + 2, one separator, 7 bytes in
  // all.
  return 3 + len + (count - 1);  // CSI ... m with separators
}

}  // namespace

namespace {

// The cheapest way from the cursor at (crow, ccol) to (r, c), `pen` being
// the terminal's: CUP, or on the same row CHA, CUF or the cells in
// between written again (those already as `after` wants them, in the
// pen), backspaces, CUB or CR; in the same column CUU, CUD or VPA.
long movecost(const VtScreen& after, const VtPen& pen, int crow, int ccol, int r, int c) {
  if (crow == r && ccol == c) return 0;
  long cost = 4 + digits(r + 1) + digits(c + 1);  // CUP
  if (crow == r) {
    cost = std::min<long>(cost, 3 + digits(c + 1));  // CHA
    if (c > ccol) {
      cost = std::min<long>(cost, 3 + digits(c - ccol));  // CUF
      long rewrite = 0;
      bool same = true;
      for (int k = ccol; k < c; ++k) {
        same = same && after.at(r, k).pen == pen;
        rewrite += utf8len(after.at(r, k).ch);
      }
      if (same) cost = std::min(cost, rewrite);
    } else {
      cost = std::min<long>(cost, ccol - c);                // backspaces
      cost = std::min<long>(cost, 3 + digits(ccol - c));  // CUB
      if (c == 0) cost = 1;                                // CR
    }
  } else if (ccol == c) {
    cost = std::min<long>(cost, 3 + digits(crow > r ? crow - r : r - crow));  // CUU, CUD
    cost = std::min<long>(cost, 3 + digits(r + 1));                           // VPA
  }
  return cost;
}

}  // namespace

long idealbytes(const VtScreen& before, const VtScreen& after, bool cursor) {
  long total = 0;
  int crow = before.row(), ccol = before.col();
  VtPen pen = before.pen();
  for (int r = 0; r < after.rows(); ++r) {
    for (int c = 0; c < after.cols();) {
      if (before.at(r, c) == after.at(r, c)) {
        ++c;
        continue;
      }
      // A changed run: get there, then write it. Only a move along the
      // row or an absolute one: a writer goes through the rows in order.
      if (crow != r || ccol != c) {
        int cost = 4 + digits(r + 1) + digits(c + 1);  // CUP
        if (crow == r && c > ccol) cost = int(movecost(after, pen, crow, ccol, r, c));
        else if (crow == r) cost = std::min(cost, 3 + digits(c + 1));
        total += cost;
      }
      while (c < after.cols() && before.at(r, c) != after.at(r, c)) {
        total += sgrcost(pen, after.at(r, c).pen);
        pen = after.at(r, c).pen;
        total += utf8len(after.at(r, c).ch);
        ++c;
      }
      crow = r, ccol = c;
    }
  }
  // A cursor that shows must end where the program put it.
  if (cursor && after.cursorshown() && ccol < after.cols())
    total += movecost(after, pen, crow, ccol, after.row(), after.col());
  else if (cursor && after.cursorshown())
    total += 4 + digits(after.row() + 1) + digits(after.col() + 1);  // waiting to wrap: CUP
  return total;
}
