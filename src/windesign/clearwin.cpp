// Clear Window Parameters: after a Y, the description goes back to zero.
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "windesign/windesign.h"
#include "windesign/winparams.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

void clearwin() {
  openwin(11, 21, 7, 40, attr(15, 4), attr(15, 4), 2, attr(8, 0), 1, 1);
  titlewin(2, attr(15, 4), " WARNING ");
  centerwin(2, "All window parameters will be");
  centerwin(3, "cleared to 0.");
  centerwin(4, "Continue [Y / N] ?");
  if (yesno()) {
    wd.winparams.clear();
    windowcleared();
    sh.wincurfield = 1;  // the form starts again on its first field
  }
  closewin();
}
