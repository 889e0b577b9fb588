#include "winlib/windows.h"
#include "base/screensize.h"

#include "console/consolestate.h"
#include "console/crt.h"
#include "console/runtime.h"
#include "winlib/screen.h"
#include "winlib/winlibstate.h"

const byte borderchars[kBorderTypes][6] = {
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

// A window's rectangle, worked out wide so no 16-bit sum wraps.
struct Rect {
  long row, col, rows, cols;
  bool empty() const { return rows < 1 || cols < 1; }
};

// The screen a window saves: its frame, and the shadow's two columns to
// the left or right and the row below.
Rect savedarea(const Rect& w, int16 shadowtype) {
  if (w.empty()) return {w.row, w.col, 0, 0};
  if (shadowtype <= 0) return w;
  return {w.row, shadowtype % 2 ? w.col - 2 : w.col, w.rows + 1, w.cols + 2};
}

// A border type outside the table draws like type 0: spaces.
const byte* borderrow(int16 type) { return borderchars[type >= 0 && type < kBorderTypes ? type : 0]; }

struct FrameLook {
  int16 textattr, borderattr, bordertype;
};

// Cells are addressed linearly, as the block operations address them, and
// only the frame's cells on the screen are visited, so a frame of any size
// costs at most one screen's worth of cells.
void drawframe(long left, long top, long right, long bottom, const FrameLook& f) {
  const byte* bc = borderrow(f.bordertype);
  byte ba = byte(f.borderattr);
  putcellat(bottom, right, bc[3], ba);
  putcellat(bottom, left, bc[2], ba);
  putcellat(top, right, bc[1], ba);
  putcellat(top, left, bc[0], ba);
  auto edge = [&](const Cells& c, byte ch) {
    for (int i = 0; i < c.n; ++i)
      for (long k = c.run[i].start; k < c.run[i].start + c.run[i].len; ++k) putcell(2 * k, ch, ba);
  };
  for (long r : {top, bottom}) edge(blockcells(r, left + 1, 1, right - left - 1), bc[5]);
  for (long c : {left, right}) edge(blockcells(top + 1, c, bottom - top - 1, 1), bc[4]);
  fillcells(blockcells(top + 1, left + 1, bottom - top - 1, right - left - 1), ' ', f.textattr);
}

// The zoom's pause: a bare counting loop of zoomdelay turns.
void zoompause() {
  spend(long(wl.zoomdelay > 0 ? wl.zoomdelay : 0) * kLoopTurnUs);
}

// How a frame looks on the screen: its edges held to one step outside the
// screen (a frame further out looks the same), or all -1 when none of it
// shows.
struct FrameShape {
  long e[4];  // left, right, top, bottom
  bool operator==(const FrameShape&) const = default;
};

FrameShape lookof(const long edge[4]) {
  const long columns = videobase().columns;
  if (edge[0] > columns || edge[1] < 1 || edge[2] > kRows || edge[3] < 1) return {{-1, -1, -1, -1}};
  auto hold = [](long v, long hi) { return v < 0 ? 0 : v > hi + 1 ? hi + 1 : v; };
  return {{hold(edge[0], columns), hold(edge[1], columns), hold(edge[2], kRows), hold(edge[3], kRows)}};
}

bool whollyon(const long edge[4]) {
  return edge[0] >= 1 && edge[1] <= videobase().columns && edge[2] >= 1 && edge[3] <= kRows;
}

// Grow a frame out of the window's centre until it reaches the window.
// Every step of a frame wholly on the screen pauses and draws; a step that
// reaches past the screen pauses not at all and draws only when it changes
// what the screen shows, so a zoom far off the screen costs no time.
void zoom(long left, long top, long right, long bottom, const FrameLook& f) {
  long cx = right - (right - left) / 2, cy = bottom - (bottom - top) / 2;
  long edge[4] = {cx - 1, cx + 1, cy - 1, cy + 1};  // left, right, top, bottom
  const long target[4] = {left, right, top, bottom};
  bool counted[4] = {false, false, false, false};
  int finished = 0;  // edges seen at their target; the step after all four ends
  FrameShape shown{{-2, -2, -2, -2}};
  for (;;) {
    long next[4] = {edge[0], edge[1], edge[2], edge[3]};
    bool done = false;
    for (int e = 0; e < 4 && !done; ++e) {
      if (next[e] == target[e]) {
        if (finished == 4) {
          done = true;
        } else if (!counted[e]) {
          counted[e] = true;
          ++finished;
        }
        continue;
      }
      // Move towards the target, so even a window below 3 x 3 converges.
      long steps = e < 2 ? 3 : 1;
      long dir = target[e] > next[e] ? 1 : -1;
      for (long s = 0; s < steps && next[e] != target[e]; ++s) next[e] += dir;
    }
    bool paced = whollyon(done ? edge : next);
    if (paced) zoompause();
    if (done) return;
    for (int e = 0; e < 4; ++e) edge[e] = next[e];
    FrameShape now = lookof(edge);
    if (paced || now != shown) drawframe(edge[0], edge[2], edge[1], edge[3], f);
    shown = now;
  }
}

void drawshadow(const Rect& w, int16 sattr, int16 stype) {
  if (stype < 1 || stype > 10) return;
  static constexpr byte kShadowChar[11] = {0, 0, 0, 219, 219, 176, 176, 177, 177, 178, 178};
  auto strip = [&](long r, long c, long nr, long nc) {
    Cells s = blockcells(r, c, nr, nc);
    if (stype <= 2)
      paintcells(s, sattr);
    else
      fillcells(s, char(kShadowChar[stype]), sattr);
  };
  if (stype % 2) {  // left
    strip(w.row + 1, w.col - 2, w.rows, 2);
    strip(w.row + w.rows, w.col - 2, 1, w.cols);
  } else {  // right
    strip(w.row + 1, w.col + w.cols, w.rows - 1, 2);
    strip(w.row + w.rows, w.col + 2, 1, w.cols);
  }
}

// A window with no rows or no columns draws nothing at all.
void framewin(const Rect& w, int16 textattr, int16 borderattr, int16 bordertype, int16 shadowattr,
              int16 shadowtype, int16 zoomit) {
  if (w.empty()) return;
  FrameLook f{textattr, borderattr, bordertype};
  long left = w.col, top = w.row, right = w.col + w.cols - 1, bottom = w.row + w.rows - 1;
  if (zoomit == 1) zoom(left, top, right, bottom, f);
  drawframe(left, top, right, bottom, f);
  drawshadow(w, shadowattr, shadowtype);
}

// The text window inside a frame. The screen entry is the whole screen;
// an interior not wholly on the screen (or none, below 3 x 3) takes no
// text at all, so nothing written lands outside what closewin restores.
void textwindowof(const winrec& w, bool screen) {
  if (screen) {
    Window(1, 1, kCols, kRows);
    return;
  }
  long x1 = long(w.col) + 1, y1 = long(w.row) + 1;
  long x2 = long(w.col) + w.cols - 2, y2 = long(w.row) + w.rows - 2;
  if (x1 >= 1 && x1 <= x2 && x2 <= kCols && y1 >= 1 && y1 <= y2 && y2 <= kRows)
    Window(int(x1), int(y1), int(x2), int(y2));
  else
    NoWindow();
}

}  // namespace

long savedsize(int16 rows, int16 cols, int16 shadowtype) {
  Rect a = savedarea({1, 3, rows, cols}, shadowtype);
  return a.empty() ? 0 : a.rows * a.cols * 2;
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
  // Only what lies on the screen is saved, and the library keeps its own
  // record of it: closewin goes by that alone, whatever the program later
  // writes into wintop or the stack's entries.
  Rect r{row, col, rows, cols};
  Rect a = savedarea(r, shadowtype);
  Cells s = blockcells(a.row, a.col, a.rows, a.cols);
  std::size_t bytes = std::size_t(s.count()) * 2;
  byte* buf = static_cast<byte*>(GetMem(bytes));
  savecells(s, buf);
  wl.winbuf[wl.wintop] = buf;
  wl.opened[wl.wintop] = OpenWindow{w, s, bytes, below.curx, below.cury};
  framewin(r, textattr, borderattr, bordertype, shadowattr, shadowtype, zoomit);
  textwindowof(w, false);
  con.TextAttr = byte(textattr);
  GotoXY(1, 1);
}

void closewin() {
  if (wl.overflow > 0) {
    --wl.overflow;
    return;
  }
  if (wl.wintop <= 0 || wl.wintop > 30) return;
  const OpenWindow& o = wl.opened[wl.wintop];
  const Cells s = o.saved;
  byte* buf = static_cast<byte*>(wl.winbuf[wl.wintop]);
  if (buf) restorecells(s, buf);
  FreeMem(buf, o.bytes);
  int16 curx = o.curx, cury = o.cury;
  wl.winbuf[wl.wintop] = nullptr;
  wl.opened[wl.wintop] = OpenWindow{};
  --wl.wintop;
  const winrec& top = wl.opened[wl.wintop].w;
  textwindowof(top, wl.wintop == 0);
  con.TextAttr = byte(top.textattr);
  GotoXY(curx, cury);
}

void drawwin(int16 row, int16 col, int16 rows, int16 cols, int16 textattr, int16 borderattr,
             int16 bordertype, int16 shadowattr, int16 shadowtype, int16 zoomit) {
  framewin({row, col, rows, cols}, textattr, borderattr, bordertype, shadowattr, shadowtype, zoomit);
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
    start = centredcol(w.col, w.cols, len);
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
  writeat(row, int16(centredcol(first, last - first, len)), s, a);
}

void centerwin(int16 row, const std::string& s) {
  const winrec& w = wl.winstack[wl.wintop];
  centerat(int16(w.row + row), w.col, int16(w.col + w.cols), s, w.textattr);
}
