// Edit Menu Parameters: the form over `menuparams`, its validation on Esc,
// and View and Save of the pull-down following the outcome.
#include "menudesign/menudesign.h"
#include "menudesign/menuform.h"
#include "menudesign/menuparams.h"
#include "menudesign/menurules.h"
#include "shared/formrun.h"
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

namespace {

int16 menurules() { return menuerror(md.menuparams); }

void menupassedandclean() {
  menupassed();
  cleanupmenu(md.menuparams);
}

// The form and its validation. With `checkfirst` the values already in
// `menuparams` are validated at once, with the form drawn behind, as if the
// user had typed them and pressed Esc.
void menuform(bool checkfirst) {
  statusform();
  drawmenuform();
  const formspec form{md.menuparams.data(), md.menuparams.size(), menufields, kMenuFieldCount,
                      sh.menucurfield, byte(attr(15, 1))};
  if (runform(form, menurules, checkfirst) == formoutcome::passed)
    menupassedandclean();
  else
    menulost();  // N to the warning: leave, the values kept as typed
  closewin();
  statusmenu();
}

}  // namespace

void editmenu() { menuform(false); }

void checkmenu() {
  if (menurules() == 0)
    menupassedandclean();
  else
    menuform(true);
}
