/*
 * Starts the library's shared state from the console's current attribute and cursor position, with
 * no window open.
 */
#include "winlib/winlibstate.h"
#include "base/screensize.h"
#include "winlib/windows.h"

#include "console/consolestate.h"
#include "console/crt.h"

WinLib wl;

// Gives 0 until libinit has filled entry 0.
int16 screenattr() { return wl.winstack[0].textattr; }

void libinit() {
  wl.wintop = 0;
  wl.winstack[0] = winrec{1, kRows, 1, kCols, con.TextAttr, 0, 0, 0, int16(WhereX()), int16(WhereY())};
  wl.opened[0] = OpenWindow{};
  wl.opened[0].w = wl.winstack[0];
  wl.vmenuon = wl.hmenuon = false;
  wl.hmenustep = 0;
  wl.zoomdelay = 500;
}
