// Clear Menu Parameters: after a Y, the menu description goes back to zero.
#include "menudesign/menudesign.h"
#include "menudesign/menuparams.h"
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"

void clearmenu() {
  if (askclear("menu")) {
    md.menuparams.clear();
    menulost();
    sh.menucurfield = 1;  // the form starts again on its first field
  }
}
