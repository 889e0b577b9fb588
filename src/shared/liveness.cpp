/*
 * Keeps the strings of '0' and '1' that mark pull-down items live. The window and menu events all
 * write through setlive, so item numbers stay 1-based and out-of-range ones are ignored.
 */
#include "shared/liveness.h"

#include "shared/sharedstate.h"

void setlive(vmenurec& m, int n, bool live) {
  if (n < 1 || n > 15) return;
  // Missing places are filled as inactive: setting item 4 live in "1" gives "1001".
  if (int(m.liveitem.size()) < n) m.liveitem.resize(std::size_t(n), '0');
  m.liveitem[std::size_t(n - 1)] = live ? '1' : '0';
}

bool islive(const vmenurec& m, int n) {
  return n >= 1 && n <= int(m.liveitem.size()) && m.liveitem[std::size_t(n - 1)] == '1';
}

// Items: winmenu 1 View, 3 Save; vertmenu 1 View, 2 Edit, 3 Save.

void windowpassed() {
  setlive(sh.winmenu, 1, true);
  setlive(sh.winmenu, 3, true);
  setlive(sh.vertmenu, 2, true);
  sh.vertmenu.startpos = 2;
}

void windowlost() {
  setlive(sh.winmenu, 1, false);
  setlive(sh.winmenu, 3, false);
  for (int n : {1, 2, 3}) setlive(sh.vertmenu, n, false);
}

void windowcleared() {
  windowlost();
  // Item 4, Clear, is the one item windowlost leaves alone.
  sh.vertmenu.curntpos = 4;
}

void menupassed() {
  setlive(sh.vertmenu, 1, true);
  setlive(sh.vertmenu, 3, true);
}

void menulost() {
  setlive(sh.vertmenu, 1, false);
  setlive(sh.vertmenu, 3, false);
}
