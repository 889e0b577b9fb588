// A generated unit read back as designs: every design of every kind, saved
// in either language and carried in a Pascal unit or a Basic include file,
// comes back as the records it was made from, so saving it again writes
// its block byte for byte; the item constants' naming rules; and how a
// file is cut into its numbered designs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menudesign/designfile.h"
#include "menudesign/menuprogs.h"
#include "menudesign/unitwriter.h"
#include "support/full/opendesigns.h"
#include "windesign/winstmts.h"

namespace {

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

std::vector<std::string> program(const Dialect* d, const MenuParams& m, const WinParams& w,
                                 const std::string& suffix) {
  return menuprogram(*d, m, w, suffix);
}

// The names a design file holds as the Basic save form leaves them.
MenuParams saved(const MenuParams& m, const Dialect* d) {
  MenuParams k = m;
  if (!d->menurecord) {
    k.setprocname(basname(m.procname()));
    k.setmenuname("");
  }
  return k;
}

UnitText unitof(const Dialect* unitlang, const std::vector<UnitPart>& parts,
                const std::string& suffix) {
  UnitText u;
  u.dialect = unitlang;
  u.unitname = "screens";
  u.filename = "screens.bi";
  u.suffix = suffix;
  u.generator = "quorvane test";
  u.command = "quorvane --unit screens.pas ...";
  u.files = {"MENU.PAS", "windows.txt"};
  u.parts = parts;
  return u;
}

TEST(UnitFile, EveryDesignComesBackAsSavedAndWritesTheSameBlock) {
  for (const Dialect* unitlang : dialects())
    for (const Dialect* lang : dialects()) {
      std::vector<UnitPart> parts;
      int k = 0;
      for (const OpenCase& c : opencases()) {
        UnitPart menu;
        menu.marker = {"m" + std::to_string(++k), true, k, "dir/MENU" + std::to_string(k) + ".PAS",
                       lang, "", ""};
        MenuParams m = saved(c.menu, lang);
        menu.marker.procname = m.procname();
        menu.marker.menuname = m.menuname();
        menu.win = c.win;
        menu.menu = m;
        UnitPart win;
        win.marker = {"w" + std::to_string(k), false, k, "windows.txt", lang, "", ""};
        win.win = c.win;
        parts.push_back(menu);
        parts.push_back(win);
      }
      const std::string text = crlf(unitlines(unitof(unitlang, parts, "80")));
      const DesignFile f = finddesigns(text);
      ASSERT_EQ(f.designs.size(), parts.size()) << f.fault.what;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(std::string("unit ") + unitlang->name + ", saved in " + lang->name + ", design " +
                     parts[i].marker.name);
        const DesignRead d = readdesignof(f, i + 1);
        ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
        EXPECT_EQ(d.menu, parts[i].marker.menu);
        EXPECT_EQ(d.dialect, lang);
        ASSERT_TRUE(f.designs[i].unit);
        EXPECT_EQ(f.designs[i].unit->file, parts[i].marker.file);
        if (d.menu) {
          EXPECT_TRUE(d.suffixfound);
          EXPECT_EQ(program(lang, d.menuparams, d.win, d.suffix),
                    program(lang, parts[i].menu, parts[i].win, "80"));
        } else {
          EXPECT_EQ(winstmts(d.win, *lang), winstmts(parts[i].win, *lang));
        }
      }
    }
}

TEST(UnitFile, ItemConstantsAreTheItemsLettersAndDigitsOrTheirNumber) {
  struct Case {
    std::vector<const char*> items;
    std::vector<const char*> want;
  };
  const std::vector<Case> cases = {
      {{"Add entry", "List", "Quit"}, {"main_ADDENTRY", "main_LIST", "main_QUIT"}},
      {{"3D view", "  x-ray!  ", "Don't"}, {"main_3DVIEW", "main_XRAY", "main_DONT"}},
      {{"", "---", "\x82t\x82"}, {"main_ITEM1", "main_ITEM2", "main_T"}},
      {{"Save", "save", "S a v e"}, {"main_SAVE", "main_ITEM2", "main_ITEM3"}},
      // An earlier item has spelt out the number a later one falls back on.
      {{"Item 3", "Next", "?"}, {"main_ITEM3", "main_NEXT", "main_ITEM3_3"}},
      {{"?", "Item 1"}, {"main_ITEM1", "main_ITEM2"}},
  };
  for (const Case& c : cases) {
    MenuParams m;
    for (std::size_t i = 0; i < c.items.size(); ++i) m.setitem(int(i) + 1, c.items[i]);
    m.setitemcount(int16(c.items.size()));
    std::vector<std::string> want(c.want.begin(), c.want.end());
    EXPECT_EQ(itemconstants("main", m), want) << c.items[0];
  }
}

TEST(UnitFile, AFileIsCutIntoItsDesignsInOrder) {
  const std::vector<OpenCase> all = opencases();
  const OpenCase& a = all[0];
  const OpenCase& b = all[2];
  std::vector<std::string> two = pasmenulines(a.menu, a.win, "73");
  for (const std::string& l : basmenulines(b.menu, b.win, "73")) two.push_back(l);
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::pair<bool, const Dialect*>> designs;  // menu?, language
    std::vector<std::size_t> starts;             // 1-based lines
  };
  std::vector<std::string> bare;
  for (const std::string& l : pasmenulines(a.menu, a.win, "73"))
    if (l.find("*****") == std::string::npos) bare.push_back(l);
  std::vector<std::string> wins = winstmts(a.win, kPascalDialect);
  const std::size_t na = wins.size();
  for (const std::string& l : winstmts(b.win, kBasicDialect)) wins.push_back(l);
  wins.push_back("Openwin(1,1,3,3,Attr(7,1),Attr(7,1),1,Attr(8,0),0,0);");
  const std::vector<Case> cases = {
      {"two programs", crlf(two), {{true, &kPascalDialect}, {true, &kBasicDialect}},
       {1, pasmenulines(a.menu, a.win, "73").size() + 1}},
      {"three windows", crlf(wins),
       {{false, &kPascalDialect}, {false, &kBasicDialect}, {false, &kPascalDialect}},
       {1, na + 1, wins.size()}},
      // It begins at its first statement, after the blank line the frame had under it.
      {"a program without its asterisk lines", crlf(bare), {{true, &kPascalDialect}}, {2}},
      {"a window begins at its statement, not its line",
       "Openwin(5,10,12,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2,1); Titlewin(1,Attr(14,1),'A');\n"
       "Titlewin(2,Attr(14,1),'B'); Openwin(1,1,3,3,Attr(7,1),Attr(7,1),1,Attr(8,0),0,0);\n",
       {{false, &kPascalDialect}, {false, &kPascalDialect}},
       {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignFile f = finddesigns(c.text);
    ASSERT_EQ(f.designs.size(), c.designs.size());
    for (std::size_t i = 0; i < f.designs.size(); ++i) {
      EXPECT_EQ(f.designs[i].menu, c.designs[i].first);
      EXPECT_EQ(f.designs[i].dialect, c.designs[i].second);
      EXPECT_EQ(f.designs[i].first + 1, c.starts[i]);
      EXPECT_TRUE(readdesignof(f, i + 1).ok);
    }
  }
  // Each window has only its own titles.
  const std::string text = crlf(wins);
  const DesignFile f = finddesigns(text);
  EXPECT_EQ(readdesignof(f, 1).win.title(3), "it's");
  EXPECT_EQ(readdesignof(f, 2).win.title(3), "Three");
  EXPECT_EQ(readdesignof(f, 3).win.title(1), "");
}

// A unit's section worked on by hand reads as its compiler reads it: two
// statements on one line, a comment after one.
TEST(UnitFile, ASectionWorkedOnByHandComesBackAsSaved) {
  const OpenCase c = opencases()[0];
  for (const Dialect* unitlang : dialects()) {
    SCOPED_TRACE(unitlang->name);
    UnitPart menu;
    menu.marker = {"main", true, 1, "MENU.PAS", &kPascalDialect, "r", "p"};
    menu.menu = c.menu;
    menu.menu.setprocname("r");
    menu.menu.setmenuname("p");
    menu.win = c.win;
    std::vector<std::string> lines = unitlines(unitof(unitlang, {menu}, "80"));
    std::size_t at = 0;
    while (at + 1 < lines.size() && !(lines[at].find("itemcount") != std::string::npos &&
                                      lines[at].find('=') != std::string::npos))
      ++at;
    ASSERT_LT(at + 1, lines.size());
    const bool basic = !unitlang->menurecord;
    lines[at] += (basic ? " : " : " ") + lines[at + 1] + (basic ? " ' edited" : " { edited }");
    lines.erase(lines.begin() + std::ptrdiff_t(at) + 1);
    const std::string text = crlf(lines);
    const DesignFile f = finddesigns(text);
    ASSERT_EQ(f.designs.size(), 1u) << f.fault.what;
    const DesignRead d = readdesignof(f, 1);
    ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
    EXPECT_EQ(program(&kPascalDialect, d.menuparams, d.win, d.suffix),
              program(&kPascalDialect, menu.menu, menu.win, "80"));
  }
}

}  // namespace

namespace {

// The Basic include file cannot be compiled here, so its text is held to
// what it is meant to be: CONSTs first, then per menu its arrays, a set-up
// SUB, open and close SUBs and a FUNCTION that runs the menu once, with the
// variables named after the design so that several menus share one file.
TEST(UnitFile, TheBasicIncludeFileIsTheSubsFunctionAndConstsItPromises) {
  UnitPart menu;
  menu.marker = {"main", true, 1, "MENU.BAS", &kBasicDialect, "Mainmenu", ""};
  menu.menu.setitem(1, "Add entry");
  menu.menu.setitem(2, "Quit");
  menu.menu.setitemcount(2);
  menu.menu.setstartpos(1);
  menu.menu.setliveitem("11");
  menu.menu.setbartype(1);
  menu.menu.setflon(1);
  menu.menu.seti(MenuParams::HLBACK, 7);
  menu.win.seti(WinParams::ROW, 5);
  menu.win.seti(WinParams::COL, 10);
  menu.win.seti(WinParams::ROWS, 6);
  menu.win.seti(WinParams::COLS, 20);
  menu.win.settitle(2, "Main");
  UnitPart box;
  box.marker = {"box", false, 2, "windows.txt", &kPascalDialect, "", ""};
  box.win = menu.win;
  UnitText u = unitof(&kBasicDialect, {menu, box}, "73");
  u.files = {"MENU.BAS", "windows.txt"};
  u.command = "quorvane --unit screens.bi main=MENU.BAS box=windows.txt:2";
  const std::vector<std::string> want = {
      "' screens.bi: generated by quorvane test from MENU.BAS and windows.txt, with",
      "'   quorvane --unit screens.bi main=MENU.BAS box=windows.txt:2",
      "' Do not edit it: change a design (quorvane --open FILE:N), save it, and run",
      "' the command again, which writes this file anew. A program includes it and keeps",
      "' its own code in its own files, naming each item by its constant.",
      "' Include ZUV73.INC before this file: it holds the library this file calls.",
      "",
      "' main: the items runmain gives",
      "CONST main_ADDENTRY = 1",
      "CONST main_QUIT = 2",
      "",
      "'********************************************************",
      "' design main: menu program 1 of MENU.BAS, Basic, sub Mainmenu",
      "",
      "DIM mainitem$(2)",
      "",
      "SUB initmain",
      " SHARED mainitem$(),mainliveitem$,mainitemcount,maincurntpos,mainstartpos,mainhlattr,"
      "mainflattr,mainnoattr,mainbartype,mainflon",
      " mainitem$(1)  = \"Add entry\"",
      " mainitem$(2)  = \"Quit\"",
      " mainitemcount = 2",
      " mainstartpos  = 1",
      " maincurntpos  = 0",
      " mainliveitem$ = \"11\"",
      " mainbartype   = 1",
      " mainflon      = 1",
      " mainhlattr    = FNAttr(0,7)",
      " mainflattr    = FNAttr(0,0)",
      " mainnoattr    = FNAttr(0,0)",
      "END SUB",
      "",
      "SUB closemain",
      " CALL Closewin",
      "END SUB",
      "",
      "SUB openmain",
      " CALL Openwin(5,10,6,20,FNAttr(0,0),FNAttr(0,0),0,FNAttr(0,0),0,0)",
      " CALL Titlewin(2,FNAttr(0,0),\"Main\")",
      "END SUB",
      "",
      "' The item chosen in the open window, 0 after Esc; the menu comes back on it.",
      "FUNCTION runmain",
      " SHARED mainitem$(),mainliveitem$,mainitemcount,maincurntpos,mainstartpos,mainhlattr,"
      "mainflattr,mainnoattr,mainbartype,mainflon,mainready",
      " IF NOT mainready THEN CALL initmain: mainready = -1",
      " CALL Makevmenu(mainitem$(),mainliveitem$,mainitemcount,maincurntpos,mainstartpos,"
      "mainhlattr,mainflattr,mainnoattr,mainbartype,mainflon)",
      " SELECT CASE maincurntpos",
      " CASE 1 :",
      "   runmain = main_ADDENTRY",
      " CASE 2 :",
      "   runmain = main_QUIT",
      " CASE ELSE",
      "   runmain = 0",
      " END SELECT",
      "END FUNCTION",
      "",
      "'********************************************************",
      "",
      "'********************************************************",
      "' design box: window 2 of windows.txt, Pascal",
      "",
      "SUB closebox",
      " CALL Closewin",
      "END SUB",
      "",
      "SUB openbox",
      " CALL Openwin(5,10,6,20,FNAttr(0,0),FNAttr(0,0),0,FNAttr(0,0),0,0)",
      " CALL Titlewin(2,FNAttr(0,0),\"Main\")",
      "END SUB",
      "",
      "'********************************************************",
      "",
  };
  EXPECT_EQ(unitlines(u), want);
}

}  // namespace
