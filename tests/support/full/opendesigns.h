// Designs that between them set every field the saved files carry: border
// and shadow types, titles at all six places, negative and blinking
// colours, 1, 4 and 15 items, inactive items, bar types 0 to 3, first
// letters on and off, empty and odd names. All pass both forms' rules; the
// screen background is 0, since no file carries it.
#pragma once
#include <string>
#include <vector>

#include "menudesign/menuparams.h"
#include "windesign/winparams.h"

struct OpenCase {
  const char* name;
  WinParams win;
  MenuParams menu;
};

inline std::vector<OpenCase> opencases() {
  std::vector<OpenCase> v;
  auto window = [](WinParams& w, std::initializer_list<int16> f) {
    const std::size_t offs[] = {WinParams::ROW,        WinParams::COL,        WinParams::ROWS,
                        WinParams::COLS,       WinParams::TEXTFORE,   WinParams::TEXTBACK,
                        WinParams::BORDERFORE, WinParams::BORDERBACK, WinParams::BORDERTYPE,
                        WinParams::SHADOWFORE, WinParams::SHADOWBACK, WinParams::SHADOWTYPE,
                        WinParams::ZOOM};
    std::size_t k = 0;
    for (int16 x : f) w.seti(offs[k++], x);
  };
  auto title = [](WinParams& w, int k, const char* t, int16 fore, int16 back) {
    w.settitle(k, t);
    w.settitlefore(k, fore);
    w.settitleback(k, back);
  };
  auto menu = [](MenuParams& m, std::initializer_list<const char*> items, const char* live,
                 std::initializer_list<int16> f) {
    int i = 1;
    for (const char* s : items) m.setitem(i++, s);
    m.setitemcount(int16(items.size()));
    m.setliveitem(live);
    const std::size_t offs[] = {MenuParams::STARTPOS, MenuParams::CURNTPOS, MenuParams::BARTYPE,
                        MenuParams::FLON,     MenuParams::HLFORE,   MenuParams::HLBACK,
                        MenuParams::FLFORE,   MenuParams::FLBACK,   MenuParams::NOFORE,
                        MenuParams::NOBACK};
    std::size_t k = 0;
    for (int16 x : f) m.seti(offs[k++], x);
  };

  OpenCase a{"SixTitles", {}, {}};
  window(a.win, {5, 10, 12, 40, 14, 1, 15, 1, 2, 8, 0, 2, 1});
  title(a.win, 1, "Top left", 15, 4);
  title(a.win, 2, "Main", 14, 1);
  title(a.win, 3, "it's", 0, 7);
  title(a.win, 4, "say \"hi\"", 10, 2);
  title(a.win, 5, "Esc", 14, 1);
  title(a.win, 6, " right", 31, 6);
  menu(a.menu, {"Open", "Save", "Quit"}, "101", {2, 0, 1, 1, 0, 7, 14, 1, 8, 1});
  a.menu.setprocname("Mainrec");
  a.menu.setmenuname("mainmenu");
  v.push_back(a);

  OpenCase b{"OneItemNegativeColours", {}, {}};
  window(b.win, {1, 3, 3, 3, -1, -99, 999, -5, 0, -1, 9, 0, 0});
  menu(b.menu, {"Only"}, "1", {1, 1, 0, 0, -1, -99, 999, 0, -9, 16});
  v.push_back(b);  // empty names: the program is not valid code, but the tool writes it

  OpenCase c{"FifteenItemsBlinking", {}, {}};
  window(c.win, {3, 20, 20, 40, 7, 1, 31, 4, 16, 16, 0, 1, 0});
  title(c.win, 1, "One", 1, 2);
  title(c.win, 3, "Three", 3, 4);
  title(c.win, 5, "Five", 5, 6);
  menu(c.menu, {"A", "Bb", "Ccc", "Don't", "E \"quoted\"", "  leading", "G", "H", "I", "J", "K",
                "L", "M", "N", "Fifteen, the last item of a full menu..."},
       "101010101010101", {15, 15, 2, 0, 31, 4, 16, 0, 24, 1});
  c.menu.setprocname("Q");
  c.menu.setmenuname("Fullmenu");
  v.push_back(c);

  OpenCase d{"PointerBar", {}, {}};
  window(d.win, {21, 3, 3, 75, 0, 7, 0, 7, 5, 7, 0, 1, 1});  // the largest sums that pass
  title(d.win, 2, "Centre", 15, 0);
  title(d.win, 4, "Bottom left", 15, 0);
  title(d.win, 6, "Bottom right", 15, 0);
  menu(d.menu, {"Red", "Green", "Blue", "Alpha"}, "1111", {4, 3, 3, 1, 15, 0, 12, 0, 7, 0});
  d.menu.setprocname("1st");
  d.menu.setmenuname("Initmenu");
  v.push_back(d);

  // Texts that are all quotes or comment marks, and an empty item: each
  // language writes them so that its compiler reads them back whole.
  OpenCase e{"QuotesAndEmptyTexts", {}, {}};
  window(e.win, {4, 30, 10, 30, 15, 1, 15, 1, 1, 8, 0, 2, 0});
  title(e.win, 1, "'", 14, 1);
  title(e.win, 3, "\"\"", 14, 1);
  title(e.win, 4, "{ (* // ; : REM", 14, 1);
  title(e.win, 6, "''x'' \"y\" _", 14, 1);
  menu(e.menu, {"", "'", "\"", "Don't say \"no\"", "  ' REM :", "a;b"}, "110111",
       {1, 4, 2, 1, 0, 7, 14, 1, 8, 1});
  e.menu.setprocname("Quotes");
  e.menu.setmenuname("Quotemenu");
  v.push_back(e);
  return v;
}
