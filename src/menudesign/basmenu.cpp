// The Basic menu program: ten shared variables filled by SUB Initmenu, and
// a menu SUB that opens the window, titles it and runs the menu in a loop.
#include "menudesign/fillstr.h"
#include "menudesign/menuprogs.h"
#include "menudesign/saveform.h"
#include "shared/sharedstate.h"
#include "windesign/istr.h"
#include "windesign/winrules.h"
#include "windesign/winstmts.h"

std::string basname(const std::string& name) {
  std::string s = name;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char& c = s[i];
    if (i == 0 && c >= 'a' && c <= 'z') c = char(c - 32);
    if (i > 0 && c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  return s;
}

char menuprefix(const std::string& name) {
  if (name.empty()) return 'm';  // keeps the variable names valid Basic
  char c = name[0];
  if (c >= 'a' && c <= 'z') c = char(c - 32);
  char p = char(byte(byte(c) + 32));  // codes from 224 on wrap round, as a byte does
  // An F would make the shared variable fnoattr begin with FN, which Basic
  // reads as a DEF FN function: then the prefix of an empty name serves.
  if (p == 'f' || p == 'F') return 'm';
  return p;
}

std::vector<std::string> basmenulines(const MenuParams& m, const WinParams& w,
                                      const std::string& suffix) {
  const Dialect& d = kBasicDialect;
  const CallNames& calls = d.programnames;
  auto basattr = [&calls](int16 fore, int16 back) { return attrcall(calls, fore, back); };
  const std::string N = m.procname();
  const std::string R(1, menuprefix(N));
  const int n = m.itemcount();
  const std::string shared = R + "item$()," + R + "liveitem$," + R + "itemcount," + R +
                             "curntpos," + R + "startpos," + R + "hlattr," + R + "flattr," + R +
                             "noattr," + R + "bartype," + R + "flon";
  const std::string frame = d.framestart + fillstr(56, '*') + d.frameend;
  std::vector<std::string> t;
  auto add = [&t](const std::string& s) { t.push_back(s); };

  add(frame);
  add("");
  add(std::string(d.includeword) + " " + d.quote + d.libname + suffix + d.libext + d.quote);
  add("");
  add("DIM " + R + "item$(" + istr(m.itemcount()) + ")");
  add("");
  add("SUB Initmenu");
  add(" SHARED " + shared);
  for (int i = 1; i <= n; ++i) add(" " + R + "item$(" + istr(int16(i)) + ")  = " + d.quoted(m.item(i)));
  add(" " + R + "itemcount = " + istr(m.itemcount()));
  add(" " + R + "startpos  = " + istr(m.startpos()));
  add(" " + R + "curntpos  = " + istr(m.curntpos()));
  add(" " + R + "liveitem$ = " + d.quoted(m.liveitem()));
  add(" " + R + "bartype   = " + istr(m.bartype()));
  add(" " + R + "flon      = " + istr(m.flon()));
  add(" " + R + "hlattr    = " + basattr(m.hlfore(), m.hlback()));
  add(" " + R + "flattr    = " + basattr(m.flfore(), m.flback()));
  add(" " + R + "noattr    = " + basattr(m.nofore(), m.noback()));
  add("END SUB");
  add("");
  add(d.procword + (" " + N));
  add(" SHARED " + shared);
  for (const std::string& line : winstatements(w, d, calls)) add(" " + line);
  add(" done = 0");
  add(" WHILE NOT done");
  add("   " + std::string(d.prefix) + calls.makevmenu + "(" + shared + ")");
  add("   SELECT CASE " + R + "curntpos");
  for (int i = 1; i <= n; ++i) add("   CASE " + istr(int16(i)) + " :");
  add("   CASE ELSE");
  add("     done = -1");
  add("     " + std::string(d.prefix) + calls.closewin);
  add("   END SELECT");
  add(" WEND");
  add(" done = 0");
  add("END SUB");
  add("");
  add("CLS");
  add("CALL Initmenu");
  add("CALL " + N);
  add("CLS");
  add("END");
  add("");
  add(frame);
  add("");
  return t;
}

namespace {

const fielddesc kBasFields[2] = {
    "S6543104150",  // procname: the sub's name
    "S6863106080",  // filename, without extension
};

const savelabel kBasLabels[2] = {
    {4, "      Sub Name:"},
    {6, "     File Name:         .BAS (Default = TESTMENU)"},
};

void savebas() {
  MenuParams& m = md.menuparams;
  // Stored back: the Pascal form shares the name and shows it this way too.
  m.setprocname(basname(trimtrail(m.procname())));
  m.setfilename(trimtrail(m.filename()));
  appendprogram(m.filename(), kBasicDialect, basmenulines(m, wd.winparams, sh.libsuffix));
}

}  // namespace

void writebasmenu() { savedialog(kBasFields, 2, sh.bascurfield, kBasLabels, 2, savebas); }
