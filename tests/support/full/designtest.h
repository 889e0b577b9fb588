// Common ground of the designers' tests: a fresh program with its menus
// filled, a runner that stops where the key script runs out, and the
// 69-character status lines of row 25.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

struct DesignTest : ::testing::Test {
  FreshAll f;
  DesignTest() {
    sh.inactattr = 0x18;
    initmenus();
  }
  // Windows left open by a step that stopped for want of keys are closed,
  // so their save buffers go back to the heap.
  ~DesignTest() override {
    while (wl.wintop > 0) closewin();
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
