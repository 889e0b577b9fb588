// Edit Menu Parameters: the form over `menuparams`, its validation on Esc,
// and View and Save of the pull-down following the outcome.
#include "base/keycodes.h"
#include "forms/editform.h"
#include "menudesign/menudesign.h"
#include "menudesign/menuform.h"
#include "menudesign/menuparams.h"
#include "menudesign/menurules.h"
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

namespace {

// Run the form until it is left with Esc (0) or hands back F1 (59); any
// other way out resumes it on the field where it stopped.
void runform() {
  do {
    CursorOn();
    editform(md.menuparams.data(), md.menuparams.size(), menufields, kMenuFieldCount,
             sh.formexit, sh.menucurfield, 'N', byte(attr(0, 7)), byte(attr(15, 1)));
    CursorOff();
  } while (sh.formexit != 0 && sh.formexit != scancode::fkey(1));
}

}  // namespace

namespace {

// The form and its validation. With `checkfirst` the values already in
// `menuparams` are validated at once, with the form drawn behind, as if the
// user had typed them and pressed Esc.
void menuform(bool checkfirst) {
  sh.doneflag = false;
  statusform();
  drawmenuform();
  sh.formexit = 1;
  if (checkfirst) {
    editform(md.menuparams.data(), md.menuparams.size(), menufields, kMenuFieldCount,
             sh.formexit, sh.menucurfield, 'D', byte(attr(0, 7)), byte(attr(15, 1)));
    sh.doneflag = true;
  }
  while (!sh.doneflag || checkfirst) {
    if (!checkfirst) {
      runform();
      if (sh.formexit == 0)
        sh.doneflag = true;
      else
        edithelp();  // doneflag stays false: editing resumes on the same field
      if (!sh.doneflag) continue;
    }
    checkfirst = false;
    int16 err = menuerror(md.menuparams);
    if (err != 0) {
      warning(err);                  // Y clears doneflag: back to editing
      if (sh.doneflag) menulost();   // N: leave, the values kept as typed
    } else {
      menupassed();
      cleanupmenu(md.menuparams);
    }
  }
  closewin();
  statusmenu();
  sh.doneflag = false;
}

}  // namespace

void editmenu() { menuform(false); }

void checkmenu() {
  if (menuerror(md.menuparams) == 0) {
    menupassed();
    cleanupmenu(md.menuparams);
  } else {
    menuform(true);
  }
}
