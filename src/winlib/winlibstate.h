// Program-wide state of the text-window library, in one place.
#pragma once
#include <cstddef>

#include "winlib/screen.h"
#include "winlib/winrec.h"

// The library's own record of an open window, which a program cannot
// reach: the window as openwin made it, the cells it saved (those of the
// screen, none when none of it was on it) and that buffer's size, and
// where the cursor stood in the window below.
struct OpenWindow {
  winrec w{};
  Cells saved{};
  std::size_t bytes = 0;
  int16 curx = 1, cury = 1;
};

struct WinLib {
  int16 wintop = 0;             // number of open windows, 0..30
  winrec winstack[31]{};        // entry 0 is the whole screen
  void* winbuf[31]{};           // saved screen under windows 1..30
  OpenWindow opened[31]{};      // what closewin goes by; entry 0 is the screen
  int16 zoomdelay = 500;        // turns of the idle loop between zoom steps
  char keych = 0;               // last key read by a menu
  char keyscan = 0;             // its extended code, 0 for an ordinary key
  bool hmenuon = false;         // a menu bar is running
  bool vmenuon = false;         // the last vertical menu ended without Esc
  int16 hmenustep = 0;          // -1, 0, +1: move for the bar on re-entry
  int overflow = 0;             // openwin calls refused with the stack full
};

extern WinLib wl;
