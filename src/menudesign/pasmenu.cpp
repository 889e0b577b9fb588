// The Pascal menu program: a `vmenurec` filled by Initmenu, and a menu
// procedure that opens the window, titles it and runs the menu in a loop.
#include "menudesign/fillstr.h"
#include "menudesign/menuprogs.h"
#include "menudesign/saveform.h"
#include "shared/sharedstate.h"
#include "windesign/istr.h"
#include "windesign/winrules.h"
#include "windesign/winstmts.h"

// Builds a Pascal menu program as text lines and appends it to a file from the save form.
// writepasmenu runs the names form; on F2 savepas trims the names in the shared menu parameters,
// has pasmenulines turn menu and window into source, and hands the lines to appendprogram. The
// generated main block calls InitMenu before the menu procedure, because the record must be filled
// before makevmenu uses it.
std::vector<std::string> pasmenulines(const MenuParams& m, const WinParams& w,
                                      const std::string& suffix) {
  const Dialect& d = kPascalDialect;
  const CallNames& calls = d.programnames;
  auto pasattr = [&calls](int16 fore, int16 back) { return attrcall(calls, fore, back); };
  const std::string P = m.procname(), M = m.menuname();
  const int n = m.itemcount();
  const std::string frame = d.framestart + fillstr(56, '*') + d.frameend;
  std::vector<std::string> t;
  auto add = [&t](const std::string& s) { t.push_back(s); };

  add(frame);
  add("");
  add("Uses");
  add("  crt,");
  add("  " + std::string(d.libname) + suffix + ";");
  add("");
  add("Var");
  add("  " + P + " : vmenurec;");
  add("  done : boolean;");
  add("");
  add("Procedure Initmenu;");
  add("begin");
  add("  with " + P + " do");
  add("  begin");
  // Item lines and case arms both run to n, so a count of 3 gives item[1] to item[3] and arms 1 to
  // 3.
  for (int i = 1; i <= n; ++i) add("    item[" + istr(int16(i)) + "]   := " + d.quoted(m.item(i)) + ";");
  add("    itemcount := " + istr(m.itemcount()) + ";");
  add("    startpos  := " + istr(m.startpos()) + ";");
  add("    curntpos  := " + istr(m.curntpos()) + ";");
  add("    liveitem  := " + d.quoted(m.liveitem()) + ";");
  add("    bartype   := " + istr(m.bartype()) + ";");
  // A number here but a boolean word in the program: 0 gives falseword, anything else trueword.
  add(std::string("    flon      := ") + (m.flon() != 0 ? d.trueword : d.falseword) + ";");
  add("    hlattr    := " + pasattr(m.hlfore(), m.hlback()) + ";");
  add("    flattr    := " + pasattr(m.flfore(), m.flback()) + ";");
  add("    noattr    := " + pasattr(m.nofore(), m.noback()) + ";");
  add("  end;");
  add("end;");
  add("");
  add(d.procword + (" " + M) + ";");
  add("begin");
  for (const std::string& line : winstatements(w, d, calls)) add("  " + line);
  add("  done := false;");
  add("  with " + P + " do");
  add("  begin");
  add("    while not done do");
  add("    begin");
  add("      " + std::string(calls.makevmenu) + "(" + P + ");");
  // The choice is read from the record's curntpos: with 3 items, 1 to 3 run an arm and the menu
  // shows again, while another value, such as 0, ends the loop.
  add("      case curntpos of");
  for (int i = 1; i <= n; ++i) add("        " + istr(int16(i)) + " : begin end;");
  // Both statements that follow belong to the else part, so the window opened before the loop is
  // closed once, on the way out.
  add("      else");
  add("        done := true;");
  add("        " + std::string(calls.closewin) + ";");
  add("      end;");
  add("    end;");
  add("    done := false;");
  add("  end;");
  add("end;");
  add("");
  add("begin");
  add("  Clrscr;");
  add("  CursorOff;");
  add("  InitMenu;");
  add("  " + M + ";");
  add("  CursorOn;");
  add("end.");
  add("");
  add(frame);
  add("");
  return t;
}

namespace {

const fielddesc kPasFields[3] = {
    "S6543102150",  // procname: the menu record
    "S6703104150",  // menuname: the menu procedure
    "S6863106080",  // filename, without extension
};

const savelabel kPasLabels[3] = {
    {2, "Procedure Name:"},
    {4, "     Menu Name:"},
    {6, "     File Name:         .PAS (Default = TESTMENU)"},
};

void savepas() {
  MenuParams& m = md.menuparams;
  // Trimming comes first: a file name of blanks alone is not empty, and appendprogram would then
  // miss the default file.
  m.setprocname(trimtrail(m.procname()));
  m.setmenuname(trimtrail(m.menuname()));
  m.setfilename(trimtrail(m.filename()));
  appendprogram(m.filename(), kPascalDialect, pasmenulines(m, wd.winparams, sh.libsuffix));
}

}  // namespace

void writepasmenu() { savedialog(kPasFields, 3, sh.pascurfield, kPasLabels, 3, savepas); }
