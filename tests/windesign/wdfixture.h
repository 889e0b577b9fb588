// Common ground of the window designer's tests: a fresh program with its
// menus filled, a way to run a step until the key script runs out, and
// looks into the frames the program presented.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shared/sharedstate.h"
#include "support/full/designtest.h"
#include "windesign/winparams.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

struct WinDesignTest : DesignTest {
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

