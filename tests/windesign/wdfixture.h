// Common ground of the window designer's tests: a fresh program with its
// menus filled, a way to run a step until the key script runs out, and
// looks into the frames the program presented.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "windesign/winparams.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

struct WinDesignTest : ::testing::Test {
  FreshAll f;
  WinDesignTest() {
    sh.inactattr = 0x18;
    initmenus();
  }
  // Windows left open by a step that stopped for want of keys are closed,
  // so their save buffers go back to the heap.
  ~WinDesignTest() override {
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

  // The last presented frame whose row `row` shows `text` from column `col`.
  const Frame* lastframe(int row, int col, const std::string& text) const {
    for (auto it = f.hb.frames.rbegin(); it != f.hb.frames.rend(); ++it)
      if (rowtext(it->frame, row, col, int(text.size())) == text) return &it->frame;
    return nullptr;
  }
  int framecount(int row, int col, const std::string& text) const {
    int n = 0;
    for (const auto& s : f.hb.frames)
      if (rowtext(s.frame, row, col, int(text.size())) == text) ++n;
    return n;
  }

  static WinParams& wp() { return wd.winparams; }
  static void geometry(int16 row, int16 col, int16 rows, int16 cols) {
    wp().seti(WinParams::ROW, row);
    wp().seti(WinParams::COL, col);
    wp().seti(WinParams::ROWS, rows);
    wp().seti(WinParams::COLS, cols);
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
