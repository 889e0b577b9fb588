#include "forms/cellwrite.h"

#include "console/console.h"
#include "console/crt.h"
#include "console/numtext.h"
#include "winlib/screen.h"

void writecell(byte c) {
  if (c != 7 && c != 8 && c != 10 && c != 13) {
    Write(char(c));
    return;
  }
  // Let Write put a blank there and move the cursor exactly as for any
  // character (wrap, scroll), then put the glyph into that cell.
  int row = cursorrow(), col = cursorcol();
  TextWindow w = textwindow();
  bool scrolls = row == w.y2 - 1 && col == w.x2 - 1;
  Write(' ');
  if (scrolls) {
    if (row == w.y1 - 1) return;  // a one-line window: the cell was blanked
    --row;                           // the window moved up a line
  }
  putcell(celloffset(row + 1, col + 1), c, textattr());
}

void writecells(const std::string& s) {
  for (char c : s) writecell(byte(c));
}

std::string padint(long v, int width) {
  std::string digits = intstr(v, 0);
  if (int(digits.size()) < width) digits.insert(0, std::size_t(width) - digits.size(), ' ');
  return digits;
}
