// Edit Window Parameters: the form over `winparams`, its validation on Esc,
// and the pull-down items that follow the outcome.
#include "base/keycodes.h"
#include "forms/editform.h"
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

// Run the form until it is left with Esc (0) or hands back F1 (59); any
// other way out resumes it on the field where it stopped.
void runform() {
  do {
    CursorOn();
    editform(wd.winparams.data(), wd.winparams.size(), winfields, kWinFieldCount, sh.formexit,
             sh.wincurfield, 'N', byte(attr(0, 7)), byte(attr(15, 1)));
    CursorOff();
  } while (sh.formexit != 0 && sh.formexit != scancode::fkey(1));
}

void trimtitles() {
  for (int k = 1; k <= 6; ++k) wd.winparams.settitle(k, trimtrail(wd.winparams.title(k)));
}

}  // namespace

namespace {

// The form and its validation. With `checkfirst` the values already in
// `winparams` are validated at once, with the form drawn behind, as if the
// user had typed them and pressed Esc. True when the window passed.
bool winform(bool checkfirst) {
  statusform();
  drawwinform();
  sh.formexit = 1;
  // A field number the form cannot start on would leave it drawing for ever.
  if (sh.wincurfield < 1 || sh.wincurfield > kWinFieldCount) sh.wincurfield = 1;
  bool passed = false;
  if (checkfirst) {
    editform(wd.winparams.data(), wd.winparams.size(), winfields, kWinFieldCount, sh.formexit,
             sh.wincurfield, 'D', byte(attr(0, 7)), byte(attr(15, 1)));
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
    int16 err = winerror(wd.winparams);
    if (err != 0) {
      warning(err);                    // Y clears doneflag: back to editing
      if (sh.doneflag) windowlost();   // N: leave with the window side down
    } else {
      windowpassed();
      trimtitles();
      passed = true;
    }
  }
  closewin();
  statusmenu();
  sh.doneflag = false;
  return passed;
}

}  // namespace

void editwin() { winform(false); }

bool checkwin() {
  if (winerror(wd.winparams) == 0) {
    windowpassed();
    trimtitles();
    return true;
  }
  return winform(true);
}
