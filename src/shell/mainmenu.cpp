#include "shell/mainmenu.h"

#include "menudesign/menudesign.h"
#include "shared/sharedstate.h"
#include "shell/startup.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "windesign/windesign.h"

namespace {

// Open a pull-down under the bar and run it until it is left; each chosen
// item runs its operation and the pull-down shows again.
void runpulldown(int16 col, int16 cols, vmenurec& menu, void (*const ops[4])()) {
  openwin(3, col, 6, cols, attr(7, 1), attr(7, 1), 11, attr(8, 0), 1, 0);
  sh.doneflag = false;
  while (!sh.doneflag) {
    makevmenu(menu);
    int16 choice = menu.curntpos;
    if (choice >= 1 && choice <= 4) {
      ops[choice - 1]();
    } else {
      closewin();
      sh.doneflag = true;
    }
  }
  sh.doneflag = false;
}

}  // namespace

void runwinmenu() {
  static void (*const ops[4])() = {viewwin, editwin, savewin, clearwin};
  runpulldown(6, 27, sh.winmenu, ops);
}

void runvertmenu() {
  static void (*const ops[4])() = {viewmenu, editmenu, savemenu, clearmenu};
  runpulldown(29, 25, sh.vertmenu, ops);
}

void mainloop() {
  while (!sh.doneflag) {
    makehmenu(sh.mainbar);
    switch (sh.mainbar.curntpos) {
      case 1: runwinmenu(); break;
      case 2: runvertmenu(); break;
      default: closing(); break;
    }
  }
}
