#include "windesign/winstmts.h"

#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "windesign/appendopen.h"
#include "windesign/istr.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

namespace {

struct Dialect {
  const char* prefix;  // before each statement
  const char* attrfn;  // the attribute function, with its open parenthesis
  char quote;
  const char* end;     // after each statement
};

const Dialect kBasic{"CALL ", "FNAttr(", '"', ""};
const Dialect kPascal{"", "Attr(", '\'', ";"};

std::string attrtext(const Dialect& d, int16 fore, int16 back) {
  return d.attrfn + istr(fore) + "," + istr(back) + ")";
}

}  // namespace

std::vector<std::string> winstmts(const WinParams& p, char letter) {
  const Dialect& d = letter == 'B' ? kBasic : kPascal;
  std::vector<std::string> lines;
  lines.push_back(std::string(d.prefix) + "Openwin(" + istr(p.row()) + "," + istr(p.col()) + "," +
                  istr(p.rows()) + "," + istr(p.cols()) + "," +
                  attrtext(d, p.textfore(), p.textback()) + "," +
                  attrtext(d, p.borderfore(), p.borderback()) + "," + istr(p.bordertype()) + "," +
                  attrtext(d, p.shadowfore(), p.shadowback()) + "," + istr(p.shadowtype()) + "," +
                  istr(p.zoom()) + ")" + d.end);
  for (int k = 1; k <= 6; ++k) {
    std::string t = p.title(k);
    if (t.empty()) continue;
    // The title goes between the quotes exactly as stored, quotes included.
    lines.push_back(std::string(d.prefix) + "Titlewin(" + istr(int16(k)) + "," +
                    attrtext(d, p.titlefore(k), p.titleback(k)) + "," + d.quote + t + d.quote + ")" +
                    d.end);
  }
  return lines;
}

void writewinstmts(char letter) {
  openappend(sh.outfile, "windows.txt");
  openwin(11, 6, 9, 71, attr(0, 2), attr(0, 2), 2, attr(8, 0), 1, 0);
  titlewin(2, attr(15, 2), " CODE GENERATED ");
  for (const std::string& line : winstmts(wd.winparams, letter)) WriteLn(sh.outfile, line);
  // Closed before the window says so: a write that fails on the way to the
  // disk ends the program before anything claims the code was appended.
  Close(sh.outfile);
  titlewin(5, attr(14, 2), " CODE APPENDED TO WINDOWS.TXT FILE ");
  anykey();
  closewin();
}
