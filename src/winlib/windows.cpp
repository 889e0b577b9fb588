#include "winlib/windows.h"

#include "console/consolestate.h"
#include "console/crt.h"
#include "console/runtime.h"
#include "winlib/screen.h"
#include "winlib/winlibstate.h"

const byte borderchars[17][6] = {
    {32, 32, 32, 32, 32, 32},       {218, 191, 192, 217, 179, 196},
    {201, 187, 200, 188, 186, 205}, {213, 184, 212, 190, 179, 205},
    {214, 183, 211, 189, 186, 196}, {219, 219, 219, 219, 219, 219},
    {176, 176, 176, 176, 176, 176}, {177, 177, 177, 177, 177, 177},
    {178, 178, 178, 178, 178, 178}, {194, 194, 192, 217, 179, 196},
    {203, 203, 200, 188, 186, 205}, {209, 209, 212, 190, 179, 205},
    {210, 210, 211, 189, 186, 196}, {195, 180, 192, 217, 179, 196},
    {204, 185, 200, 188, 186, 205}, {198, 181, 212, 190, 179, 205},
    {199, 182, 211, 189, 186, 196}};

namespace {

// Where the saved area of a window starts and how big it is.
struct Area {
  int16 row, col, rows, cols;
};

Area savedarea(int16 row, int16 col, int16 rows, int16 cols, int16 shadowtype) {
  if (shadowtype <= 0) return {row, col, rows, cols};
  return {row, int16(shadowtype % 2 ? col - 2 : col), int16(rows + 1), int16(cols + 2)};
}

long bytesof(const Area& a) {
  if (a.rows <= 0 || a.cols <= 0) return 0;
  return long(a.rows) * a.cols * 2;
}

// A border type outside the table draws like type 0: spaces.
const byte* borderrow(int16 type) { return borderchars[type >= 0 && type <= 16 ? type : 0]; }

struct FrameLook {
  int16 textattr, borderattr, bordertype;
};

void drawframe(int left, int top, int right, int bottom, const FrameLook& f) {
  const byte* bc = borderrow(f.bordertype);
  byte ba = byte(f.borderattr);
  putcell(celloffset(bottom, right), bc[3], ba);
  putcell(celloffset(bottom, left), bc[2], ba);
  putcell(celloffset(top, right), bc[1], ba);
  putcell(celloffset(top, left), bc[0], ba);
  for (int c = left + 1; c <= right - 1; ++c) putcell(celloffset(top, c), bc[5], ba);
  for (int c = left + 1; c <= right - 1; ++c) putcell(celloffset(bottom, c), bc[5], ba);
  for (int r = top + 1; r <= bottom - 1; ++r) putcell(celloffset(r, left), bc[4], ba);
  for (int r = top + 1; r <= bottom - 1; ++r) putcell(celloffset(r, right), bc[4], ba);
  fillbox(int16(top + 1), int16(left + 1), int16(bottom - top - 1), int16(right - left - 1), ' ',
          f.textattr);
}

// The zoom's pause: a bare counting loop of zoomdelay turns.
void zoompause() {
  spend(long(wl.zoomdelay > 0 ? wl.zoomdelay : 0) * kLoopTurnUs);
}

// Grow a frame out of the window's centre until it reaches the window.
void zoom(int left, int top, int right, int bottom, const FrameLook& f) {
  int cx = right - (right - left) / 2, cy = bottom - (bottom - top) / 2;
  int edge[4] = {cx - 1, cx + 1, cy - 1, cy + 1};  // left, right, top, bottom
  const int target[4] = {left, right, top, bottom};
  bool counted[4] = {false, false, false, false};
  int finished = 0;
  for (;;) {
    zoompause();
    for (int e = 0; e < 4; ++e) {
      if (edge[e] == target[e]) {
        if (finished == 4) return;
        if (!counted[e]) {
          counted[e] = true;
          ++finished;
        }
        continue;
      }
      // Move towards the target, so even a window below 3 x 3 converges.
      int steps = e < 2 ? 3 : 1;
      int dir = target[e] > edge[e] ? 1 : -1;
      for (int s = 0; s < steps && edge[e] != target[e]; ++s) edge[e] += dir;
    }
    drawframe(edge[0], edge[2], edge[1], edge[3], f);
  }
}

void drawshadow(int16 row, int16 col, int16 rows, int16 cols, int16 sattr, int16 stype) {
  if (stype < 1 || stype > 10) return;
  static constexpr byte kShadowChar[11] = {0, 0, 0, 219, 219, 176, 176, 177, 177, 178, 178};
  auto strip = [&](int16 r, int16 c, int16 nr, int16 nc) {
    if (stype <= 2)
      paintbox(r, c, nr, nc, sattr);
    else
      fillbox(r, c, nr, nc, char(kShadowChar[stype]), sattr);
  };
  if (stype % 2) {  // left
    strip(int16(row + 1), int16(col - 2), rows, 2);
    strip(int16(row + rows), int16(col - 2), 1, cols);
  } else {  // right
    strip(int16(row + 1), int16(col + cols), int16(rows - 1), 2);
    strip(int16(row + rows), int16(col + 2), 1, cols);
  }
}

void framewin(int16 row, int16 col, int16 rows, int16 cols, int16 textattr, int16 borderattr,
              int16 bordertype, int16 shadowattr, int16 shadowtype, int16 zoomit, byte* buf) {
  if (buf) {
    Area a = savedarea(row, col, rows, cols, shadowtype);
    savebox(a.row, a.col, a.rows, a.cols, buf);
  }
  FrameLook f{textattr, borderattr, bordertype};
  int left = col, top = row, right = col + cols - 1, bottom = row + rows - 1;
  if (zoomit == 1) zoom(left, top, right, bottom, f);
  drawframe(left, top, right, bottom, f);
  drawshadow(row, col, rows, cols, shadowattr, shadowtype);
}

void textwindowof(const winrec& w) {
  if (&w == &wl.winstack[0])
    Window(1, 1, 80, 25);
  else
    Window(w.col + 1, w.row + 1, w.col + w.cols - 2, w.row + w.rows - 2);
}

}  // namespace

long savedsize(int16 rows, int16 cols, int16 shadowtype) {
  return bytesof(savedarea(1, 3, rows, cols, shadowtype));
}

void openwin(int16 row, int16 col, int16 rows, int16 cols, int16 textattr, int16 borderattr,
             int16 bordertype, int16 shadowattr, int16 shadowtype, int16 zoomit) {
  // With the stack full the window is neither drawn nor pushed; its
  // closewin is then matched as a no-op too.
  if (wl.wintop >= 30) {
    ++wl.overflow;
    return;
  }
  winrec& below = wl.winstack[wl.wintop];
  below.curx = int16(WhereX());
  below.cury = int16(WhereY());
  ++wl.wintop;
  winrec& w = wl.winstack[wl.wintop];
  w = winrec{row, rows, col, cols, textattr, borderattr, bordertype, shadowtype, 0, 0};
  long size = savedsize(rows, cols, shadowtype);
  byte* buf = static_cast<byte*>(GetMem(std::size_t(size)));
  wl.winbuf[wl.wintop] = buf;
  framewin(row, col, rows, cols, textattr, borderattr, bordertype, shadowattr, shadowtype, zoomit,
           size > 0 ? buf : nullptr);
  Window(col + 1, row + 1, col + cols - 2, row + rows - 2);
  con.TextAttr = byte(textattr);
  GotoXY(1, 1);
}

void closewin() {
  if (wl.overflow > 0) {
    --wl.overflow;
    return;
  }
  if (wl.wintop <= 0) return;
  const winrec& w = wl.winstack[wl.wintop];
  Area a = savedarea(w.row, w.col, w.rows, w.cols, w.shadowtype);
  byte* buf = static_cast<byte*>(wl.winbuf[wl.wintop]);
  if (bytesof(a) > 0) restorebox(a.row, a.col, a.rows, a.cols, buf);
  FreeMem(buf, std::size_t(bytesof(a)));
  wl.winbuf[wl.wintop] = nullptr;
  --wl.wintop;
  const winrec& top = wl.winstack[wl.wintop];
  textwindowof(top);
  con.TextAttr = byte(top.textattr);
  GotoXY(top.curx, top.cury);
}

void drawwin(int16 row, int16 col, int16 rows, int16 cols, int16 textattr, int16 borderattr,
             int16 bordertype, int16 shadowattr, int16 shadowtype, int16 zoomit) {
  framewin(row, col, rows, cols, textattr, borderattr, bordertype, shadowattr, shadowtype, zoomit,
           nullptr);
}

void titlewin(int16 pos, int16 a, const std::string& title) {
  const winrec& w = wl.winstack[wl.wintop];
  int len = int(title.size() > 255 ? 255 : title.size());
  signed char p = static_cast<signed char>(pos & 0xFF);
  bool bottom = (pos & 4) != 0;
  int line = bottom ? w.row + w.rows - 1 : w.row;
  int mid = bottom ? 5 : 2;
  int start;
  if (p < mid)
    start = w.col + 2;
  else if (p == mid)
    start = w.col + w.cols / 2 - len / 2;
  else
    start = w.col + w.cols - len - 2;
  writeat(int16(line), int16(start), title, a);
}

void writewin(int16 row, int16 col, const std::string& s) {
  const winrec& w = wl.winstack[wl.wintop];
  writeat(int16(w.row + row), int16(w.col + col), s, w.textattr);
}

void centerat(int16 row, int16 first, int16 last, const std::string& s, int16 a) {
  int len = int(s.size() > 255 ? 255 : s.size());
  writeat(row, int16(first + (last - first) / 2 - len / 2), s, a);
}

void centerwin(int16 row, const std::string& s) {
  const winrec& w = wl.winstack[wl.wintop];
  centerat(int16(w.row + row), w.col, int16(w.col + w.cols), s, w.textattr);
}
