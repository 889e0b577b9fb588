#include "shell/program.h"

#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "console/crt.h"
#include "winlib/screen.h"

int runprogram() {
  startup();
  mainloop();
  CursorOn();
  ClrScr();
  return 0;
}
