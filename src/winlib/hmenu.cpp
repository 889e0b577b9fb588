// The menu bar: items side by side on one line of the top window, a
// highlight moved with Left, Right, Home and End, and the hand-over to the
// pull-downs through hmenuon, vmenuon and hmenustep.
//
// Out-of-range records (the shell never makes them) are taken as follows,
// so nothing outside the record or the screen is touched:
// - an item count below 1 is a bar with nothing on it: it draws nothing and
//   leaves at once as Esc does (curntpos 0, hmenuon false, hmenustep 0);
//   a count above 15 uses items 1 to 15;
// - a `curntpos` outside 0..count counts as 0 (start on `startpos`), and a
//   `startpos` outside 0..count counts as 0 (start on item 1);
// - a flag missing from a short `liveitem` is "0", no pull-down;
// - any pending hmenustep moves like a single step: past the last item is
//   item 1, before the first is the last.
#include "winlib/hmenu.h"

#include "base/keycodes.h"
#include "console/consolestate.h"
#include "winlib/menuitems.h"
#include "winlib/screen.h"
#include "winlib/winlibstate.h"

namespace {

using keychar::kEnter, keychar::kEsc;
using scancode::kHome, scancode::kLeft, scancode::kRight, scancode::kEnd, scancode::kDown;

// One run of the bar: the record, its real item count, its line and the
// column of every item.
struct HMenu {
  hmenurec& m;
  int n;
  int16 row;
  long startcol[kMaxMenuItems + 1]{};

  HMenu(hmenurec& rec, int count, const winrec& w) : m(rec), n(count), row(clamp16(long(w.row) + rec.menurow)) {
    // Every item, the first included, has `spacing` columns before it.
    long c = w.col;
    for (int k = 1; k <= n; ++k) {
      c += m.spacing;
      startcol[k] = c;
      c += itemlen(m.item[std::size_t(k)]);
    }
  }

  int16 start(int k) const { return clamp16(startcol[k]); }
  bool pulldown(int k) const { return menuflag(m.liveitem, k) == '1'; }

  void firstletterattr(int k) const {
    const std::string& s = m.item[std::size_t(k)];
    if (m.flon && !s.empty()) writeat(row, start(k), s.substr(0, 1), m.flattr);
  }

  void drawitem(int k) const {
    writeat(row, start(k), m.item[std::size_t(k)], con.TextAttr);
    firstletterattr(k);
  }

  void paint(int k, int16 a) const {
    int len = itemlen(m.item[std::size_t(k)]);
    if (len > 0) paintbox(row, start(k), 1, int16(len), a);
  }

  void show(int k) const { paint(k, m.hlattr); }
  void hide(int k) const {
    paint(k, con.TextAttr);
    firstletterattr(k);
  }
};

}  // namespace

namespace {

// The item the bar starts on, as makehmenu takes the record.
int startitem(const hmenurec& m, int n) {
  int start = m.startpos >= 1 && m.startpos <= n ? m.startpos : 1;
  return m.curntpos >= 1 && m.curntpos <= n ? m.curntpos : start;
}

}  // namespace

void showhmenu(hmenurec& m) {
  const int n = menucount(m.itemcount);
  if (n == 0) return;
  const HMenu b(m, n, topwindow());
  for (int k = 1; k <= n; ++k) b.drawitem(k);
  b.show(startitem(m, n));
}

void makehmenu(hmenurec& m) {
  wl.hmenuon = true;
  const int n = menucount(m.itemcount);
  if (n == 0) {
    m.curntpos = 0;
    wl.hmenuon = false;
    wl.hmenustep = 0;
    return;
  }
  const HMenu b(m, n, topwindow());
  for (int k = 1; k <= n; ++k) b.drawitem(k);

  int cur = startitem(m, n);
  // Coming back from a pull-down that ended with Left or Right.
  if (wl.vmenuon) cur = wrapitem(cur + wl.hmenustep, n);
  wl.hmenustep = 0;
  m.curntpos = int16(cur);

  for (bool done = false; !done;) {
    b.show(m.curntpos);
    // While the last pull-down ended without Esc, landing on an item with
    // a pull-down drops it at once.
    if (wl.vmenuon && b.pulldown(m.curntpos)) break;
    getkey(wl.keych, wl.keyscan);
    const byte scan = byte(wl.keyscan);
    const char ch = wl.keych;
    if (scan == kHome || scan == kLeft || scan == kRight || scan == kEnd) {
      b.hide(m.curntpos);
      int k = m.curntpos;
      if (scan == kLeft) k = wrapitem(k - 1, n);
      if (scan == kRight) k = wrapitem(k + 1, n);
      if (scan == kHome) k = 1;
      if (scan == kEnd) k = n;
      m.curntpos = int16(k);
    }
    if (m.flon) {
      // Every item is eligible; each match takes the highlight, the last stays.
      for (int k = 1; k <= n; ++k) {
        if (!firstletter(m.item[std::size_t(k)], ch)) continue;
        if (m.curntpos >= 1) b.hide(m.curntpos);
        m.curntpos = int16(k);
        b.show(k);
        done = true;
      }
    }
    if (ch == kEnter) done = true;
    if (ch == kEsc) {
      m.curntpos = 0;
      wl.hmenuon = false;
      done = true;
    }
    if (scan == kDown && b.pulldown(m.curntpos)) done = true;
  }
}
