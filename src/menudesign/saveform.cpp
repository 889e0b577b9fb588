#include "menudesign/saveform.h"

#include "menudesign/menuparams.h"
#include "shared/formrun.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "windesign/appendopen.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

std::string upcased(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

void savedialog(const fielddesc* fields, int16 count, int16& curfield, const savelabel* labels,
                int nlabels, void (*save)()) {
  statussave();
  openwin(11, 6, 9, 71, attr(0, 2), attr(0, 2), 2, attr(8, 0), 1, 0);
  titlewin(2, attr(15, 2), " CODE GENERATED ");
  for (int i = 0; i < nlabels; ++i) writewin(labels[i].row, 15, labels[i].text);
  const formspec form{md.menuparams.data(), md.menuparams.size(), fields, count, curfield,
                      byte(attr(15, 2)), true};
  // The help window leaves the forms' help line on row 25 until the form
  // is left; F2 saves with the window still open.
  const bool saving = runform(form) == formoutcome::save;
  if (saving) save();
  closewin();
  // A save ends with the key prompt, which puts the menu line back; leaving
  // without a save must not leave the save form's line under the pull-down.
  if (!saving) statusmenu();
}

void appendprogram(const std::string& filename, const Dialect& d,
                   const std::vector<std::string>& lines) {
  const std::string openname = filename.empty() ? d.defaultfile() : filename + d.extension;
  const std::string written = openappend(sh.outfile, openname);
  for (const std::string& line : lines) WriteLn(sh.outfile, line);
  // Closed before the message: a write that fails on the way to the disk
  // ends the program before anything claims the code was appended.
  Close(sh.outfile);
  titlewin(5, attr(14, 2), " CODE APPENDED TO " + shownname(written) + " FILE ");
  anykey();
}
