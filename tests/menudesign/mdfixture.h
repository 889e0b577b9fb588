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
#include "support/full/freshall.h"
#include "windesign/winparams.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

struct MenuDesignTest : ::testing::Test {
  FreshAll f;
  MenuDesignTest() {
    sh.inactattr = 0x18;
    initmenus();
    window();
    windowpassed();
  }
  // Windows left open by a step that stopped for want of keys are closed,
  // so their save buffers go back to the heap.
  ~MenuDesignTest() override {
    while (wl.wintop > 0) closewin();
  }

  // Run `step`; false when it stopped waiting for a key the script lacks.
  static bool runs(const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (const ScriptDone&) {
      return false;
    }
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

// Row 25, columns 6 to 74, as the 69-character status lines leave it.
inline std::string statusline(const std::string& text) {
  std::size_t lead = text == "Press any key to continue..." ? 21 : (69 - text.size()) / 2;
  std::string line(lead, ' ');
  line += text;
  line.resize(69, ' ');
  return line;
}

// A temporary directory that a test works in: entered on construction,
// left and removed on destruction.
struct ScratchDir {
  std::filesystem::path path, back;
  ScratchDir() : back(std::filesystem::current_path()) {
    char tmpl[] = "/tmp/menudesign-XXXXXX";
    path = mkdtemp(tmpl);
    std::filesystem::current_path(path);
  }
  ~ScratchDir() {
    std::filesystem::current_path(back);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

inline std::string readfile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
inline void writefile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}
// Lines joined with CR LF after each, as the generators write them.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}
