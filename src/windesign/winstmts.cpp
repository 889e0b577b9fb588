/*
 * Writes a window record out as call statements and appends them to windows.txt. The lines are
 * built from the record, a dialect that supplies prefix, quoting and line end, and a set of
 * library names, so the same builder serves other spellings. readopenwin and readtitlewin parse
 * this argument order, so the two sides must change together.
 */
#include "windesign/winstmts.h"

#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "windesign/appendopen.h"
#include "windesign/istr.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

std::string attrcall(const CallNames& names, int16 fore, int16 back) {
  return std::string(names.attr) + "(" + istr(fore) + "," + istr(back) + ")";
}

std::vector<std::string> winstatements(const WinParams& p, const Dialect& d,
                                       const CallNames& names) {
  std::vector<std::string> lines;
  lines.push_back(std::string(d.prefix) + names.openwin + "(" + istr(p.row()) + "," +
                  istr(p.col()) + "," + istr(p.rows()) + "," + istr(p.cols()) + "," +
                  attrcall(names, p.textfore(), p.textback()) + "," +
                  attrcall(names, p.borderfore(), p.borderback()) + "," + istr(p.bordertype()) +
                  "," + attrcall(names, p.shadowfore(), p.shadowback()) + "," +
                  istr(p.shadowtype()) + "," + istr(p.zoom()) + ")" + d.end);
  for (int k = 1; k <= 6; ++k) {
    std::string t = p.title(k);
    // Skipped titles do not renumber the rest: with only titles 1 and 3 set, the lines carry
    // positions 1 and 3. The text is not trimmed, so a title of spaces still gets a line.
    if (t.empty()) continue;
    lines.push_back(std::string(d.prefix) + names.titlewin + "(" + istr(int16(k)) + "," +
                    attrcall(names, p.titlefore(k), p.titleback(k)) + "," + d.quoted(t) + ")" +
                    d.end);
  }
  return lines;
}

std::vector<std::string> winstmts(const WinParams& p, const Dialect& d) {
  return winstatements(p, d, d.windowsnames);
}

void writewinstmts(const Dialect& d) {
  // Opens the shared output file that the loop below writes to, and keeps the name for the closing
  // message.
  const std::string written = openappend(sh.outfile, "windows.txt");
  openwin(11, 6, 9, 71, attr(0, 2), attr(0, 2), 2, attr(8, 0), 1, 0);
  titlewin(2, attr(15, 2), " CODE GENERATED ");
  for (const std::string& line : winstmts(wd.winparams, d)) WriteLn(sh.outfile, line);
  // Closed before the window says so: a write that fails on the way to the
  // disk ends the program before anything claims the code was appended.
  Close(sh.outfile);
  titlewin(5, attr(14, 2), " CODE APPENDED TO " + shownname(written) + " FILE ");
  anykey();
  closewin();
}
