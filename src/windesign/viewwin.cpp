// View Current Window: the described window on its background, with its
// titles and a sample line, until a key is pressed.
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "windesign/windesign.h"
#include "windesign/winparams.h"
#include "windesign/winpreview.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

void viewwin() {
  const WinParams& p = wd.winparams;
  openwinpreview(p);
  centerwin(int16(p.rows() / 2), "This is text.");
  anykey();
  closewin();
  closewin();
  sh.doneflag = false;
}
