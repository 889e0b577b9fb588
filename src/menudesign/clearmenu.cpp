// Clear Menu Parameters: after a Y, the menu description goes back to zero.
#include "menudesign/menudesign.h"
#include "menudesign/menuparams.h"
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

void clearmenu() {
  openwin(11, 21, 7, 40, attr(15, 4), attr(15, 4), 2, attr(8, 0), 1, 1);
  titlewin(2, attr(15, 4), " WARNING ");
  centerwin(2, "All menu parameters will be");
  centerwin(3, "cleared to 0.");
  centerwin(4, "Continue [Y / N] ?");
  if (yesno()) {
    md.menuparams.clear();
    menulost();
    sh.menucurfield = 1;  // the form starts again on its first field
  }
  closewin();
}
