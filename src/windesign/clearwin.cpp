// Clear Window Parameters: after a Y, the description goes back to zero.
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "windesign/windesign.h"
#include "windesign/winparams.h"

void clearwin() {
  if (askclear("window")) {
    wd.winparams.clear();
    windowcleared();
    sh.wincurfield = 1;  // the form starts again on its first field
  }
}
