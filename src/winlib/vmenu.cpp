// The vertical pick-list: items centred on the top window's lines, a
// highlight moved over the selectable ones, chosen by Enter or first letter.
//
// Out-of-range records (the menu form and the shell never make them) are
// taken as follows, so nothing outside the record or the screen is touched
// and no search can spin:
// - an item count below 1 is a menu with no items: it returns 0 at once and
//   draws nothing; a count above 15 uses items 1 to 15;
// - a `curntpos` outside 0..count counts as 0 (start on `startpos`), and a
//   `startpos` outside 0..count counts as 0 (start on item 1);
// - a flag missing from a short `liveitem` is "0", inactive;
// - every search over the items gives up after one pass and keeps the item
//   it started from.
#include "winlib/vmenu.h"

#include "base/keycodes.h"
#include "console/consolestate.h"
#include "winlib/menuitems.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

namespace {

using keychar::kEnter, keychar::kEsc;
using scancode::kHome, scancode::kUp, scancode::kLeft, scancode::kRight, scancode::kEnd, scancode::kDown;

// One run of the menu: the record, its real item count and where it stands.
struct VMenu {
  vmenurec& m;
  int n;
  int row, col, cols;  // the top window's frame

  int line(int k) const { return row + k; }
  int start(int k) const { return centredcol(col, cols, itemlen(m.item[std::size_t(k)])); }
  bool inactive(int k) const { return menuflag(m.liveitem, k) == '0'; }

  void paintline(int k, int16 a) const {
    if (cols > 2) paintbox(int16(line(k)), int16(col + 1), 1, int16(cols - 2), a);
  }

  void drawitem(int k) const {
    const std::string& s = m.item[std::size_t(k)];
    if (inactive(k)) {
      writeat(int16(line(k)), int16(start(k)), s, m.noattr);
      return;
    }
    writeat(int16(line(k)), int16(start(k)), s, con.TextAttr);
    if (m.flon && !s.empty()) paintbox(int16(line(k)), int16(start(k)), 1, 1, m.flattr);
  }

  void show(int k) const {
    switch (m.bartype) {
      case 1:
        paintline(k, m.hlattr);
        break;
      case 2:
        paintbox(int16(line(k)), int16(start(k) - 1), 1, int16(itemlen(m.item[std::size_t(k)]) + 2), m.hlattr);
        break;
      case 3:
        writeat(int16(line(k)), int16(start(k) - 2), "\xCD\x10", m.hlattr);  // ═►
        break;
      default:
        break;  // no highlight at all
    }
  }

  void hide(int k) const {
    if (m.bartype == 3) {
      writeat(int16(line(k)), int16(start(k) - 2), "  ", con.TextAttr);
      return;
    }
    paintline(k, con.TextAttr);
    const std::string& s = m.item[std::size_t(k)];
    if (m.flon && !s.empty()) writeat(int16(line(k)), int16(start(k)), s.substr(0, 1), m.flattr);
  }

  // Up and Down: step with wrap-around over inactive items. One full pass
  // at most; it comes back to k itself, which is selectable, at the latest.
  int stepover(int k, int dir) const {
    int j = k;
    for (int tries = 0; tries < n; ++tries) {
      j = wrapitem(j + dir, n);
      if (!inactive(j)) return j;
    }
    return k;
  }

  // Home and End: the first or last selectable item, no wrap.
  int firstfrom(int k, int from, int dir) const {
    for (int j = from; j >= 1 && j <= n; j += dir)
      if (!inactive(j)) return j;
    return k;
  }
};

}  // namespace

void makevmenu(vmenurec& m) {
  wl.vmenuon = true;
  const int n = menucount(m.itemcount);
  int start = m.startpos >= 1 && m.startpos <= n ? m.startpos : 1;
  int cur = m.curntpos >= 1 && m.curntpos <= n ? m.curntpos : start;
  // The start only stops on a "1"; items before it are not looked at.
  while (cur <= n && menuflag(m.liveitem, cur) != '1') ++cur;
  if (cur > n) {
    m.startpos = m.curntpos = 0;
    wl.vmenuon = false;
    return;
  }
  m.curntpos = int16(cur);

  const winrec& w = topwindow();
  const VMenu v{m, n, w.row, w.col, w.cols};
  for (int k = 1; k <= n; ++k) v.drawitem(k);

  for (bool done = false; !done;) {
    v.show(m.curntpos);
    getkey(wl.keych, wl.keyscan);
    const byte scan = byte(wl.keyscan);
    const char ch = wl.keych;
    if (scan == kHome || scan == kUp || scan == kEnd || scan == kDown) {
      v.hide(m.curntpos);
      int k = m.curntpos;
      if (scan == kUp) k = v.stepover(k, -1);
      if (scan == kDown) k = v.stepover(k, +1);
      if (scan == kHome) k = v.firstfrom(k, 1, +1);
      if (scan == kEnd) k = v.firstfrom(k, n, -1);
      m.curntpos = int16(k);
    }
    if (wl.hmenuon && (scan == kLeft || scan == kRight)) {
      wl.hmenustep = scan == kLeft ? -1 : 1;
      m.startpos = m.curntpos;
      m.curntpos = 0;
      done = true;
    }
    if (m.flon) {
      // Every match takes the highlight in turn; the last one stays.
      for (int k = 1; k <= n; ++k) {
        if (v.inactive(k) || !firstletter(m.item[std::size_t(k)], ch)) continue;
        if (m.curntpos >= 1) v.hide(m.curntpos);
        m.curntpos = m.startpos = int16(k);
        v.show(k);
        done = true;
      }
    }
    if (ch == kEnter) done = true;
    if (ch == kEsc) {
      m.curntpos = 0;
      wl.vmenuon = false;
      done = true;
    }
  }
}
