// Common ground of the menu designer's tests: a fresh program with its menus
// filled and a window that passed the window form, runners that stop where
// the key script runs out, a scratch directory for the generated files, and
// looks into the frames the program presented.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "menudesign/menuparams.h"
#include "shared/liveness.h"
#include "shared/sharedstate.h"
#include "support/full/designtest.h"
#include "support/scratchdir.h"
#include "windesign/winparams.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

struct MenuDesignTest : DesignTest {
  MenuDesignTest() {
    window();
    windowpassed();
  }

  static MenuParams& mp() { return md.menuparams; }
  static WinParams& wp() { return wd.winparams; }

  // The window the menus are shown in: rows 5 to 14, columns 20 to 59,
  // light grey on blue in a white double frame, on a cyan screen.
  static void window(int16 row = 5, int16 col = 20, int16 rows = 10, int16 cols = 40) {
    wp().clear();
    wp().seti(WinParams::ROW, row);
    wp().seti(WinParams::COL, col);
    wp().seti(WinParams::ROWS, rows);
    wp().seti(WinParams::COLS, cols);
    wp().seti(WinParams::TEXTFORE, 7);
    wp().seti(WinParams::TEXTBACK, 1);
    wp().seti(WinParams::BORDERFORE, 15);
    wp().seti(WinParams::BORDERBACK, 1);
    wp().seti(WinParams::BORDERTYPE, 2);
    wp().seti(WinParams::SCREENBACK, 3);
  }

  // A menu of `items` with these flags: bar type 1, first letters on,
  // highlight black on grey, first letters yellow on blue, inactive dark
  // grey on blue.
  static void menu(std::initializer_list<const char*> items, const std::string& live) {
    mp().clear();
    int i = 1;
    for (const char* s : items) mp().setitem(i++, s);
    mp().setitemcount(int16(items.size()));
    mp().setstartpos(1);
    mp().setcurntpos(0);
    mp().setliveitem(live);
    mp().setbartype(1);
    mp().setflon(1);
    mp().seti(MenuParams::HLFORE, 0);
    mp().seti(MenuParams::HLBACK, 7);
    mp().seti(MenuParams::FLFORE, 14);
    mp().seti(MenuParams::FLBACK, 1);
    mp().seti(MenuParams::NOFORE, 8);
    mp().seti(MenuParams::NOBACK, 1);
  }

  // Whether some presented frame showed `text` anywhere on row `row`.
  bool shown(int row, const std::string& text) const {
    for (const auto& s : f.hb.frames)
      if (rowtext(s.frame, row).find(text) != std::string::npos) return true;
    return false;
  }

  // View and Save of the Vertical Menus pull-down as "VS" flags, e.g. "11".
  static std::string viewsave() {
    return std::string(1, islive(sh.vertmenu, 1) ? '1' : '0') + (islive(sh.vertmenu, 3) ? '1' : '0');
  }
};


// Lines joined with CR LF after each, as the generators write them.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}
