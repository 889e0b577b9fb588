// Program-wide state that the shell and both designers share.
#pragma once
#include <string>

#include "console/textfile.h"
#include "winlib/hmenu.h"
#include "winlib/vmenu.h"

struct Shared {
  std::string libsuffix = "73";  // version suffix of the library names
  bool doneflag = false;         // ends whichever loop is in control
  int16 formexit = 0;            // exit code of the last form
  // The field each form was left on, so it reopens there: the two
  // designers' forms and each language's save form.
  int16 wincurfield = 1, menucurfield = 1, pascurfield = 1, bascurfield = 1;
  int16 inactattr = 0;           // inactive items of the pull-downs
  hmenurec mainbar;
  vmenurec winmenu, vertmenu, langmenu;
  TextFile outfile;              // the generators' one text file
  std::string openedfile;        // the file --open read, first among names alike but for case
};

extern Shared sh;

// Every form starts again on its first field.
void resetcurfields();

// Fill the four menu records; noattr takes the current inactattr.
void initmenus();

// The height of the language menu's window: a row for each language
// inside its border.
int16 langmenurows();
