/*
 * Defines the one shared state object and fills its menu records. initmenus builds the main bar
 * and the three pull-downs afresh, taking the language menu from the dialect table, so its items
 * and height follow the entries there.
 */
#include "shared/sharedstate.h"

#include "shared/dialect.h"
#include "winlib/screen.h"

Shared sh;

namespace {

void fillvmenu(vmenurec& m, std::initializer_list<const char*> items, int16 startpos,
               const char* live) {
  // Starting from an empty record drops whatever an earlier call left; items are numbered from 1,
  // so slot 0 stays empty.
  m = vmenurec{};
  int i = 1;
  for (const char* it : items) m.item[std::size_t(i++)] = it;
  m.itemcount = int16(items.size());
  m.startpos = startpos;
  m.curntpos = 0;
  m.liveitem = live;
  m.bartype = 1;
  m.flon = true;
  m.hlattr = attr(0, 7);
  m.flattr = attr(15, 1);
  m.noattr = sh.inactattr;
}

}  // namespace

void resetcurfields() { sh.wincurfield = sh.menucurfield = sh.pascurfield = sh.bascurfield = 1; }

void initmenus() {
  hmenurec& b = sh.mainbar;
  b = hmenurec{};
  b.item[1] = "Windows";
  b.item[2] = "Vertical Menus";
  b.item[3] = "Quit";
  b.itemcount = 3;
  b.startpos = 1;
  b.curntpos = 0;
  b.hlattr = attr(0, 7);
  b.flattr = attr(15, 1);
  b.spacing = 13;
  b.menurow = 1;
  b.flon = true;
  b.liveitem = "110";

  // Trailing blanks make the items of one menu the same length, so the
  // centred items line up.
  fillvmenu(sh.winmenu,
            {"View Current Window    ", "Edit Window Parameters ", "Save Window Parameters ",
             "Clear Window Parameters"},
            2, "0101");
  // Digit p of the last argument is the live flag of item p: 0001 leaves just item 4 live, which
  // is also the start position.
  fillvmenu(sh.vertmenu,
            {"View Current Menu    ", "Edit Menu Parameters ", "Save Menu Parameters ",
             "Clear Menu Parameters"},
            4, "0001");
  // The empty list only resets the record; each language then adds its label and one live flag.
  fillvmenu(sh.langmenu, {}, 1, "");
  for (const Dialect* d : dialects()) {
    sh.langmenu.item[std::size_t(d->menupos)] = d->menulabel;
    sh.langmenu.liveitem += '1';
  }
  sh.langmenu.itemcount = int16(dialects().size());
}

int16 langmenurows() { return int16(dialects().size() + 2); }
