/*
 * Takes the screen from blank to the main menu, and away again at the end. startup settles the
 * library suffix first, since the splash prints it, and clears the records and sets up the menus
 * before a design from --open fills them. The bar window that drawmainscreen opens stays up until
 * closing shuts it and sets sh.doneflag, which ends mainloop's loop.
 */
#include "shell/startup.h"

#include "menudesign/menuparams.h"
#include "shared/sharedstate.h"
#include "console/console.h"
#include "console/crt.h"
#include "console/runtime.h"
#include "shell/opendesign.h"
#include "winlib/hmenu.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "windesign/winparams.h"

namespace {

// The attribute the screen had when the program started.
int16 startattr() { return screenattr(); }

const char* adaptername(int16 t) {
  static const char* const names[] = {"MONO", "CGA", "EGA", "MCGA", "VGA"};
  return t >= 0 && t <= 4 ? names[t] : "VGA";
}

}  // namespace

void showsplash() {
  openwin(5, 20, 11, 40, attr(15, 7), startattr(), 2, 0, 0, 0);
  centerwin(2, "Quorvane");
  std::string line = "Code Generator for ZUV" + sh.libsuffix + " and ZOK" + sh.libsuffix;
  // The suffix stands in the line twice beside 30 fixed characters, so one of 113 characters would
  // make 256 and loses the last.
  if (line.size() > 255) line.resize(255);
  centerwin(3, line);
  sh.inactattr = attr(0, 1);
  int16 t = adaptertype();
  if (t == 0) sh.inactattr = attr(0, 0);
  centerwin(5, std::string(adaptername(t)) + " monitor in video mode " + std::to_string(lastmode()));
  centerwin(7, "Pop-up windows and pick-list menus,");
  centerwin(8, "designed on screen, written as code.");
}

void splashwait() {
  // A count of polls that ends early at a key: the console pays the count
  // in one wait.
  KeyPressedRun(25000);
}

void drawmainscreen() {
  openwin(1, 1, 3, 80, attr(7, 1), attr(7, 1), 3, 0, 0, 0);
  // Row 3 is shared with the bar's window; 22 rows end at row 24, which leaves 25 for the status
  // line.
  drawwin(3, 1, 22, 80, attr(7, 1), attr(7, 1), 15, 0, 0, 0);
  writeat(25, 1,
          std::string(13, ' ') + "Use arrow keys to change selection - Return to select" +
              std::string(14, ' '),
          attr(0, 7));
}

void startup(const StartDesign* open) {
  ClrScr();
  if (open)
    sh.libsuffix = opensuffix(*open);
  else
    sh.libsuffix = ParamCount() >= 1 ? ParamStr(1) : "73";
  wd.winparams.clear();
  md.menuparams.clear();
  resetcurfields();
  CursorOff();
  showsplash();
  initmenus();
  splashwait();
  closewin();
  // The key that cut the splash short is dropped here, before the menu could take it; a zero
  // announces an extended key, whose second code is read too.
  if (KeyPressed() && ReadKey() == 0) ReadKey();
  sh.doneflag = false;
  drawmainscreen();
  if (open) {
    // A warning about the design's values opens over the whole main screen.
    showhmenu(sh.mainbar);
    startwithdesign(*open);
  }
}

void closing() {
  closewin();
  ClrScr();
  openwin(9, 16, 8, 52, attr(0, 7), attr(1, 7), 2, 0, 0, 0);
  centerwin(3, "Quorvane Code Generator");
  Delay(3000);
  closewin();
  sh.doneflag = true;
}
