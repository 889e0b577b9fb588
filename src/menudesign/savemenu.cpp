// Save Menu Parameters: the language choice, then that language's save form.
#include "menudesign/menudesign.h"
#include "menudesign/menuprogs.h"
#include "shared/sharedstate.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"

void savemenu() {
  // Hangs from the bottom edge of the Vertical Menus pull-down.
  openwin(8, 34, 4, 15, attr(7, 1), attr(7, 1), 11, attr(8, 0), 1, 0);
  makevmenu(sh.langmenu);
  switch (sh.langmenu.curntpos) {
    case 1: writebasmenu(); break;
    case 2: writepasmenu(); break;
    default: break;  // Esc, Left or Right: nothing is written
  }
  closewin();
  sh.doneflag = false;
}
