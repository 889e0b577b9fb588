// The Pascal menu program: a `vmenurec` filled by Initmenu, and a menu
// procedure that opens the window, titles it and runs the menu in a loop.
#include "menudesign/fillstr.h"
#include "menudesign/menuprogs.h"
#include "menudesign/saveform.h"
#include "shared/sharedstate.h"
#include "windesign/istr.h"
#include "windesign/winrules.h"

namespace {

// Spells an attribute as a call in the generated code: 15 and 1 give "attr(15,1)".
std::string pasattr(int16 fore, int16 back) { return "attr(" + istr(fore) + "," + istr(back) + ")"; }

}  // namespace

// The order of the lines is also what `readmenuprogram` searches by: the uses clause and the
// record before Initmenu, then the menu procedure, with openwin before the titles and these before
// makevmenu. A line moved or reworded here must still be found there.
std::vector<std::string> pasmenulines(const MenuParams& m, const WinParams& w,
                                      const std::string& suffix) {
  const std::string P = m.procname(), M = m.menuname();
  const int n = m.itemcount();
  // Written first and again at the end; `readdesign` finds the program between two such lines.
  const std::string frame = "{ " + fillstr(56, '*') + " }";
  std::vector<std::string> t;
  auto add = [&t](const std::string& s) { t.push_back(s); };

  add(frame);
  add("");
  add("Uses");
  add("  crt,");
  add("  ZOK" + suffix + ";");
  add("");
  add("Var");
  add("  " + P + " : vmenurec;");
  add("  done : boolean;");
  add("");
  add("Procedure Initmenu;");
  add("begin");
  add("  with " + P + " do");
  add("  begin");
  // Texts go between apostrophes exactly as stored, apostrophes included.
  for (int i = 1; i <= n; ++i) add("    item[" + istr(int16(i)) + "]   := '" + m.item(i) + "';");
  add("    itemcount := " + istr(m.itemcount()) + ";");
  add("    startpos  := " + istr(m.startpos()) + ";");
  add("    curntpos  := " + istr(m.curntpos()) + ";");
  add("    liveitem  := '" + m.liveitem() + "';");
  add("    bartype   := " + istr(m.bartype()) + ";");
  // Any number but 0 is written as true.
  add(std::string("    flon      := ") + (m.flon() != 0 ? "true" : "false") + ";");
  add("    hlattr    := " + pasattr(m.hlfore(), m.hlback()) + ";");
  add("    flattr    := " + pasattr(m.flfore(), m.flback()) + ";");
  add("    noattr    := " + pasattr(m.nofore(), m.noback()) + ";");
  add("  end;");
  add("end;");
  add("");
  add("procedure " + M + ";");
  add("begin");
  add("  openwin(" + istr(w.row()) + "," + istr(w.col()) + "," + istr(w.rows()) + "," +
      istr(w.cols()) + "," + pasattr(w.textfore(), w.textback()) + "," +
      pasattr(w.borderfore(), w.borderback()) + "," + istr(w.bordertype()) + "," +
      pasattr(w.shadowfore(), w.shadowback()) + "," + istr(w.shadowtype()) + "," +
      istr(w.zoom()) + ");");
  // Empty titles are left out, but `k` is written with the others, so they keep their own numbers.
  for (int k = 1; k <= 6; ++k) {
    const std::string title = w.title(k);
    if (!title.empty())
      add("  titlewin(" + istr(int16(k)) + "," + pasattr(w.titlefore(k), w.titleback(k)) + ",'" +
          title + "');");
  }
  add("  done := false;");
  add("  with " + P + " do");
  add("  begin");
  add("    while not done do");
  add("    begin");
  add("      makevmenu(" + P + ");");
  add("      case curntpos of");
  // One empty arm per item, to be filled in by hand. Reading the program back fails unless the
  // arms match itemcount.
  for (int i = 1; i <= n; ++i) add("        " + istr(int16(i)) + " : begin end;");
  // Any other curntpos ends the loop. The closewin below still belongs to the else part, so the
  // window stays open between choices and closes when the menu is left.
  add("      else");
  add("        done := true;");
  add("        closewin;");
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

// The three texts at 654, 670 and 686 of the menu record, the same offsets as in MenuParams.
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

// Takes no arguments because `savedialog` expects a plain function, so it works on the shared
// records. Trailing blanks go first, or they would end up in the generated names and the file
// name. An empty file name is passed on, and `appendprogram` then uses TESTMENU.PAS.
void savepas() {
  MenuParams& m = md.menuparams;
  m.setprocname(trimtrail(m.procname()));
  m.setmenuname(trimtrail(m.menuname()));
  m.setfilename(trimtrail(m.filename()));
  appendprogram(m.filename(), ".pas", pasmenulines(m, wd.winparams, sh.libsuffix));
}

}  // namespace

// `savepas` runs only when the form is left with F2; Esc writes nothing.
void writepasmenu() { savedialog(kPasFields, 3, sh.pascurfield, kPasLabels, 3, savepas); }
