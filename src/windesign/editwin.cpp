// Edit Window Parameters: the form over `winparams`, its validation on Esc,
// and the pull-down items that follow the outcome.
#include "shared/formrun.h"
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "windesign/windesign.h"
#include "windesign/winform.h"
#include "windesign/winparams.h"
#include "windesign/winrules.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

namespace {

int16 winrules() { return winerror(wd.winparams); }

// A window that passed: its items go live and its titles lose their
// trailing blanks.
void winpassed() {
  windowpassed();
  for (int k = 1; k <= 6; ++k) wd.winparams.settitle(k, trimtrail(wd.winparams.title(k)));
}

// The form and its validation. With `checkfirst` the values already in
// `winparams` are validated at once, with the form drawn behind, as if the
// user had typed them and pressed Esc. True when the window passed.
bool winform(bool checkfirst) {
  statusform();
  drawwinform();
  const formspec form{wd.winparams.data(), wd.winparams.size(), winfields, kWinFieldCount,
                      sh.wincurfield, byte(attr(15, 1))};
  const bool passed = runform(form, winrules, checkfirst) == formoutcome::passed;
  if (passed)
    winpassed();
  else
    windowlost();  // N to the warning: the window side goes down
  closewin();
  statusmenu();
  return passed;
}

}  // namespace

void editwin() { winform(false); }

bool checkwin() {
  if (winrules() == 0) {
    winpassed();
    return true;
  }
  return winform(true);
}
