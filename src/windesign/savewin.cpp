// Save Window Parameters: the language choice, then the statements.
#include "shared/sharedstate.h"
#include "windesign/windesign.h"
#include "windesign/winstmts.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"

void savewin() {
  // Hangs from the bottom edge of the Windows pull-down.
  openwin(8, 12, 4, 15, attr(7, 1), attr(7, 1), 11, attr(8, 0), 1, 0);
  makevmenu(sh.langmenu);
  switch (sh.langmenu.curntpos) {
    case 1: writewinstmts('B'); break;
    case 2: writewinstmts('P'); break;
    default: break;  // Esc, Left or Right: the file is not touched
  }
  closewin();
  sh.doneflag = false;
}
