// Save Menu Parameters: the language choice, then that language's save form.
#include "menudesign/menudesign.h"
#include "menudesign/menuprogs.h"
#include "shared/dialect.h"
#include "shared/sharedstate.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"

void savemenu() {
  // Hangs from the bottom edge of the Vertical Menus pull-down.
  openwin(8, 34, langmenurows(), 15, attr(7, 1), attr(7, 1), 11, attr(8, 0), 1, 0);
  makevmenu(sh.langmenu);
  // Esc, Left or Right choose no language: nothing is written.
  if (const Dialect* d = dialectatmenupos(sh.langmenu.curntpos))
    if (const MenuWriter* w = menuwriter(*d)) w->saveform();
  closewin();
  sh.doneflag = false;
}
