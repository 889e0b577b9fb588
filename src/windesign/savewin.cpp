// Save Window Parameters: the language choice, then the statements.
#include "shared/dialect.h"
#include "shared/sharedstate.h"
#include "windesign/windesign.h"
#include "windesign/winstmts.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"

void savewin() {
  // Hangs from the bottom edge of the Windows pull-down.
  openwin(8, 12, langmenurows(), 15, attr(7, 1), attr(7, 1), 11, attr(8, 0), 1, 0);
  makevmenu(sh.langmenu);
  // Esc, Left or Right choose no language: the file is not touched.
  if (const Dialect* d = dialectatmenupos(sh.langmenu.curntpos)) writewinstmts(*d);
  closewin();
  sh.doneflag = false;
}
