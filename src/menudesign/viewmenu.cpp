// View Current Menu: the described menu drawn inside the described window on
// its background, to be tried with the cursor keys, first letters, Enter and
// Esc. The item chosen becomes the current position (and, for a first
// letter, the start position).
//
// The preview draws the menu itself rather than through the library's menu.
// Its rows and columns are not kept on the screen by anything: fifteen items
// under a window low on the screen reach row 36, a long item in a narrow
// window passes either edge. Every cell it writes is therefore cut to the
// 80 x 25 screen: rows outside 1..25 are not written at all, and a run that
// passes column 1 or the last column is cut there instead of wrapping onto
// the neighbouring row. What lies on the screen shows exactly as drawn.
#include "base/keycodes.h"
#include "base/screensize.h"
#include "console/crt.h"
#include "menudesign/menudesign.h"
#include "menudesign/menuparams.h"
#include "shared/sharedstate.h"
#include "windesign/winparams.h"
#include "windesign/winpreview.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

namespace {

using keychar::kEnter, keychar::kEsc;
using scancode::kHome, scancode::kUp, scancode::kEnd, scancode::kDown;

// The part of a run of n cells from (row, col) that lies on the screen:
// its first column and the number of cells skipped and kept.
struct Span {
  int col = 0, skip = 0, len = 0;
};
Span onscreen(int row, int col, int n) {
  Span s;
  const int last = videobase().columns;
  if (row < 1 || row > kRows || n <= 0) return s;
  int from = col < 1 ? 1 : col;
  int to = col + n - 1 > last ? last : col + n - 1;
  if (from > to) return s;
  s.col = from;
  s.skip = from - col;
  s.len = to - from + 1;
  return s;
}

void clipwrite(int row, int col, const std::string& text, int16 a) {
  Span s = onscreen(row, col, int(text.size()));
  if (s.len > 0) writeat(int16(row), int16(s.col), text.substr(std::size_t(s.skip), std::size_t(s.len)), a);
}

void clippaint(int row, int col, int n, int16 a) {
  Span s = onscreen(row, col, n);
  if (s.len > 0) paintbox(int16(row), int16(s.col), 1, int16(s.len), a);
}

char upcase(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

struct Preview {
  MenuParams& m;
  const WinParams& w;
  int16 textattr, hlattr, flattr, noattr;

  Preview(MenuParams& mp, const WinParams& wp)
      : m(mp), w(wp), textattr(attr(wp.textfore(), wp.textback())),
        hlattr(attr(mp.hlfore(), mp.hlback())), flattr(attr(mp.flfore(), mp.flback())),
        noattr(attr(mp.nofore(), mp.noback())) {}

  int count() const { return m.itemcount(); }
  int line(int p) const { return w.row() + p; }
  int textcol(int p) const { return centredcol(w.col(), w.cols(), int(m.item(p).size())); }
  bool live(int p) const {
    std::string flags = m.liveitem();
    return p >= 1 && p <= int(flags.size()) && flags[std::size_t(p - 1)] == '1';
  }
  bool flon() const { return m.flon() == 1; }
  void paintinner(int p, int16 a) const { clippaint(line(p), w.col() + 1, w.cols() - 2, a); }
  void firstletter(int p) const {
    std::string s = m.item(p);
    if (flon() && !s.empty()) clipwrite(line(p), textcol(p), s.substr(0, 1), flattr);
  }

  void drawitems() const {
    for (int p = 1; p <= count(); ++p) {
      clipwrite(line(p), textcol(p), m.item(p), textattr);
      firstletter(p);
      if (!live(p)) paintinner(p, noattr);
    }
  }

  void drawbar() const {
    const int p = m.curntpos();
    switch (m.bartype()) {
      case 1: paintinner(p, hlattr); break;
      case 2: clippaint(line(p), textcol(p) - 1, int(m.item(p).size()) + 2, hlattr); break;
      case 3: clipwrite(line(p), textcol(p) - 2, "\xCD\x10", hlattr); break;  // the pointer
      default: break;
    }
  }

  void erasebar() const {
    const int p = m.curntpos();
    if (m.bartype() == 3) {
      clipwrite(line(p), textcol(p) - 2, "  ", textattr);
      return;
    }
    paintinner(p, textattr);  // an inactive item's colours go too
    firstletter(p);
  }

  void startitem() {
    int p = m.curntpos();
    if (p == 0) p = m.startpos() != 0 ? m.startpos() : 1;
    while (p <= count() && !live(p)) ++p;
    if (p > count()) p = 1;
    m.setcurntpos(int16(p));
  }

  // Up, Down, Home and End. The skipping stops at either end instead of
  // wrapping, so the bar can come to rest on an inactive first or last item.
  void move(byte scan) {
    int p = m.curntpos();
    const int n = count();
    switch (scan) {
      case kUp:
        --p;
        if (p > n) p = 1;
        if (p < 1) p = n;
        while (p >= 1 && !live(p)) --p;
        break;
      case kDown:
        ++p;
        if (p > n) p = 1;
        if (p < 1) p = n;
        while (p <= n && !live(p)) ++p;
        break;
      case kHome:
        p = 1;
        while (p <= n && !live(p)) ++p;
        break;
      default:  // End
        p = n;
        while (p >= 1 && !live(p)) --p;
        break;
    }
    if (p > n) p = 1;
    if (p < 1) p = n;
    m.setcurntpos(int16(p));
  }

  void run() {
    startitem();
    bool finished = false;
    while (!finished) {
      drawbar();
      char ch = ReadKey();
      byte scan = ch == 0 ? byte(ReadKey()) : byte(255);  // no extended code for a plain key
      if (scan == kHome || scan == kUp || scan == kEnd || scan == kDown) {
        erasebar();
        move(scan);
      }
      if (flon() && ch != 0) {
        // Every item is looked at, so the last one with the letter wins;
        // an inactive item is chosen like a live one.
        for (int p = 1; p <= count(); ++p) {
          std::string s = m.item(p);
          if (s.empty() || upcase(s[0]) != upcase(ch)) continue;
          erasebar();
          m.setcurntpos(int16(p));
          m.setstartpos(int16(p));
          drawbar();
          finished = true;
        }
      }
      if (ch == kEnter) finished = true;
      if (ch == kEsc) {
        m.setcurntpos(0);
        finished = true;
      }
    }
  }
};

}  // namespace

void viewmenu() {
  const WinParams& w = wd.winparams;
  openwinpreview(w);
  Preview pv(md.menuparams, w);
  pv.drawitems();
  pv.run();
  closewin();
  closewin();
  sh.doneflag = false;
}
