/*
 * Runs start-up and the menu loop, then turns the cursor back on.
 */
#include "shell/program.h"

#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "console/crt.h"
#include "winlib/screen.h"

int runprogram(const StartDesign* open) {
  startup(open);
  mainloop();
  CursorOn();
  ClrScr();
  return 0;
}
