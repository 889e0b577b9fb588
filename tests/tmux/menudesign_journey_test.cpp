// The menu designer of the real binary in a real terminal: after a valid
// window, a three-item menu typed, previewed and tried, saved as a Pascal
// and as a Basic program; the files compared line by line, and the Pascal
// one compiled against the library's unit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/buildtree.h"
#include "tmux/journeys.h"

namespace {

using namespace journeys;

// The language window under the Vertical Menus pull-down: Basic on row 9,
// Pascal on row 10, the bar across columns 35 to 47.
bool languagebaron(const Grid& g, const std::string& item) {
  Place p = find(g, item);
  return p.found() && p.row >= 9 && spanlook(g, p.row, 35, 13) == lk(kBlack, kGrey);
}

// The pull-down row of `item` highlighted across the inside, columns 30 to 52.
bool menubaron(const Grid& g, const std::string& item) {
  Place p = find(g, item);
  return p.found() && spanlook(g, p.row, 30, 23) == lk(kBlack, kGrey);
}

// The preview's bar on the window's inside row `row`, columns 11 to 48.
bool previewbaron(const Grid& g, int row) { return spanbg(g, row, 11, 38) == kGrey; }

// The program the Pascal save writes for this menu, curntpos 2 from the try.
std::vector<std::string> pascalprogram() {
  const std::string stars = "{ " + std::string(56, '*') + " }";
  return {stars,
          "",
          "Uses",
          "  crt,",
          "  ZOK73;",
          "",
          "Var",
          "  mainrec : vmenurec;",
          "  done : boolean;",
          "",
          "Procedure Initmenu;",
          "begin",
          "  with mainrec do",
          "  begin",
          "    item[1]   := 'Open';",
          "    item[2]   := 'Save';",
          "    item[3]   := 'Quit';",
          "    itemcount := 3;",
          "    startpos  := 1;",
          "    curntpos  := 2;",
          "    liveitem  := '111';",
          "    bartype   := 1;",
          "    flon      := true;",
          "    hlattr    := attr(0,7);",
          "    flattr    := attr(15,1);",
          "    noattr    := attr(8,1);",
          "  end;",
          "end;",
          "",
          "procedure mainmenu;",
          "begin",
          "  openwin(5,10,10,40,attr(14,1),attr(15,1),2,attr(8,0),2,1);",
          "  titlewin(2,attr(15,4),'Main');",
          "  titlewin(5,attr(14,1),'Esc');",
          "  done := false;",
          "  with mainrec do",
          "  begin",
          "    while not done do",
          "    begin",
          "      makevmenu(mainrec);",
          "      case curntpos of",
          "        1 : begin end;",
          "        2 : begin end;",
          "        3 : begin end;",
          "      else",
          "        done := true;",
          "        closewin;",
          "      end;",
          "    end;",
          "    done := false;",
          "  end;",
          "end;",
          "",
          "begin",
          "  Clrscr;",
          "  CursorOff;",
          "  InitMenu;",
          "  mainmenu;",
          "  CursorOn;",
          "end.",
          "",
          stars,
          ""};
}

// The program the Basic save writes, the sub typed as MAINMENU.
std::vector<std::string> basicprogram() {
  const std::string stars = "'" + std::string(56, '*');
  const std::string shared =
      "mitem$(),mliveitem$,mitemcount,mcurntpos,mstartpos,mhlattr,mflattr,mnoattr,mbartype,mflon";
  return {stars,
          "",
          "$INCLUDE \"ZUV73.INC\"",
          "",
          "DIM mitem$(3)",
          "",
          "SUB Initmenu",
          " SHARED " + shared,
          " mitem$(1)  = \"Open\"",
          " mitem$(2)  = \"Save\"",
          " mitem$(3)  = \"Quit\"",
          " mitemcount = 3",
          " mstartpos  = 1",
          " mcurntpos  = 2",
          " mliveitem$ = \"111\"",
          " mbartype   = 1",
          " mflon      = 1",
          " mhlattr    = FNAttr(0,7)",
          " mflattr    = FNAttr(15,1)",
          " mnoattr    = FNAttr(8,1)",
          "END SUB",
          "",
          "SUB Mainmenu",
          " SHARED " + shared,
          " CALL Openwin(5,10,10,40,FNAttr(14,1),FNAttr(15,1),2,FNAttr(8,0),2,1)",
          " CALL Titlewin(2,FNAttr(15,4),\"Main\")",
          " CALL Titlewin(5,FNAttr(14,1),\"Esc\")",
          " done = 0",
          " WHILE NOT done",
          "   CALL Makevmenu(" + shared + ")",
          "   SELECT CASE mcurntpos",
          "   CASE 1 :",
          "   CASE 2 :",
          "   CASE 3 :",
          "   CASE ELSE",
          "     done = -1",
          "     CALL Closewin",
          "   END SELECT",
          " WEND",
          " done = 0",
          "END SUB",
          "",
          "CLS",
          "CALL Initmenu",
          "CALL Mainmenu",
          "CLS",
          "END",
          "",
          stars,
          ""};
}

TEST(TmuxMenuDesign, DesignTryAndSaveAMenuInPascalAndBasic) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();

  // A valid window first.
  ASSERT_TRUE(openwindowform(t)) << t.screen();
  fill(t, examplewindow());
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Screen background color:")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();

  // Vertical Menus now opens on Edit Menu Parameters.
  t.keys("Right");
  ASSERT_TRUE(t.waitfor("Edit Menu Parameters")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return menubaron(shown, "Edit Menu Parameters"); }))
      << t.screenansi();
  EXPECT_EQ(lookof(grid(t), "View Current Menu"), lk(kBlack, kBlue));
  t.keys("Enter");
  ASSERT_TRUE(t.waitfor("Item[15]:")) << t.screen();
  ASSERT_TRUE(waitcursor(t, 12, 6)) << cursorat(t);
  EXPECT_NE(t.row(25).find(kFormHint), std::string::npos) << t.screen();
  fill(t, {"Open", "Save", "Quit", "",    "",  "",  "", "", "", "", "", "", "", "", "",  // items
           "3",    "1",    "",     "111", "1", "1",  // count, start, current, live, bar type, first
                                                     // letters
           "0",    "7",    "15",   "1",   "8"});     // highlight, first letter, inactive fore
  t.text("1");                                       // inactive back, the last field
  ASSERT_TRUE(t.waitfor("Fore:   8  Back: 1")) << t.screen();
  Grid g = grid(t);
  EXPECT_EQ(cells(g, 6, 2, 14), "Item[ 1]: Open") << t.screen();
  EXPECT_EQ(cells(g, 8, 2, 14), "Item[ 3]: Quit");
  EXPECT_EQ(cells(g, 6, 53, 22), "Item Count:          3");
  EXPECT_EQ(cells(g, 9, 53, 14), "Live Item: 111");
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Item[15]:")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  g = grid(t);
  EXPECT_EQ(firstlook(g, "View Current Menu"), lk(kWhite, kBlue)) << t.screenansi();
  EXPECT_EQ(firstlook(g, "Save Menu Parameters"), lk(kWhite, kBlue));

  // View: the menu inside the window, the bar on Open; Down, Enter takes Save.
  t.keys("Up Enter");
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return find(shown, "Open").row == 6 && previewbaron(shown, 6) && find(shown, "Esc").row == 14;
  })) << t.screen();
  g = grid(t);
  EXPECT_EQ(cells(g, 5, 10, 40), "╔" + repeat("═", 17) + "Main" + repeat("═", 17) + "╗")
      << t.screen();
  auto inside = [](const char* item) {  // an item centred between the frame's sides
    return "║" + std::string(17, ' ') + item + std::string(17, ' ') + "║";
  };
  EXPECT_EQ(cells(g, 6, 10, 40), inside("Open"));
  EXPECT_EQ(cells(g, 7, 10, 40), inside("Save"));
  EXPECT_EQ(cells(g, 8, 10, 40), inside("Quit"));
  EXPECT_EQ(spanlook(g, 6, 28, 4), lk(kBlack, kGrey)) << t.screenansi();
  EXPECT_EQ(spanlook(g, 7, 28, 1), lk(kWhite, kBlue));   // first letter
  EXPECT_EQ(spanlook(g, 7, 29, 3), lk(kYellow, kBlue));  // the window's text
  EXPECT_EQ(spanbg(g, 7, 11, 17), kBlue);
  EXPECT_EQ(spanbg(g, 5, 1, 9), kBlue) << "the screen behind";
  t.keys("Down");
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return previewbaron(shown, 7); })) << t.screenansi();
  g = grid(t);
  EXPECT_EQ(spanbg(g, 6, 11, 38), kBlue) << t.screenansi();
  EXPECT_EQ(spanlook(g, 6, 28, 1), lk(kWhite, kBlue));
  EXPECT_EQ(spanlook(g, 6, 29, 3), lk(kYellow, kBlue));
  EXPECT_EQ(spanlook(g, 7, 28, 4), lk(kBlack, kGrey));
  t.keys("Enter");
  ASSERT_TRUE(t.waitgone("Open")) << t.screen();
  ASSERT_TRUE(t.waitfor("Clear Menu Parameters")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return menubaron(shown, "View Current Menu"); }))
      << t.screenansi();

  // Save in Pascal: the language menu starts on Basic.
  t.keys("Down Down Enter");
  ASSERT_TRUE(t.waitfor("Pascal")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return languagebaron(shown, "Basic"); }))
      << t.screenansi();
  t.keys("Down");
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return languagebaron(shown, "Pascal"); }))
      << t.screenansi();
  t.keys("Enter");
  ASSERT_TRUE(t.waitfor("Procedure Name:")) << t.screen();
  ASSERT_TRUE(waitcursor(t, 37, 13)) << cursorat(t);
  EXPECT_NE(t.row(25).find("F1 - Help    F2 - Save with names as shown    Esc - Exit with no save"),
            std::string::npos)
      << t.screen();
  EXPECT_NE(t.screen().find("File Name:         .PAS (Default = TESTMENU)"), std::string::npos);
  t.text("mainrec");
  t.keys("Enter");
  t.text("mainmenu");
  t.keys("F2");
  ASSERT_TRUE(t.waitfor("CODE APPENDED TO TESTMENU.PAS FILE")) << t.screen();
  ASSERT_TRUE(t.waitfor(kAnyKey)) << t.screen();
  g = grid(t);
  EXPECT_EQ(lookof(g, " CODE APPENDED TO TESTMENU.PAS FILE "), lk(kYellow, kGreen))
      << t.screenansi();
  EXPECT_EQ(find(g, "CODE APPENDED").row, 19);
  EXPECT_NE(t.screen().find("Procedure Name: mainrec"), std::string::npos) << t.screen();
  EXPECT_NE(t.screen().find("Menu Name: mainmenu"), std::string::npos);
  t.keys("Space");
  ASSERT_TRUE(t.waitgone("CODE GENERATED")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();

  // Save in Basic: the language menu starts on Pascal now; the shared
  // name shows in the sub's field.
  t.keys("Enter");
  ASSERT_TRUE(t.waitfor("Pascal")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return languagebaron(shown, "Pascal"); }))
      << t.screenansi();
  t.keys("Up Enter");
  ASSERT_TRUE(t.waitfor("Sub Name: mainrec")) << t.screen();
  ASSERT_TRUE(waitcursor(t, 37, 15)) << cursorat(t);
  t.text("MAINMENU");
  t.keys("Enter");
  t.text("road");
  t.keys("F2");
  ASSERT_TRUE(t.waitfor("CODE APPENDED TO ROAD.BAS FILE")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.waitgone("CODE GENERATED")) << t.screen();

  // The Pascal form shows the sub's name as the Basic save wrote it; Esc
  // leaves it writing nothing.
  t.keys("Enter");
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return languagebaron(shown, "Basic"); }))
      << t.screenansi();
  t.keys("Down Enter");
  ASSERT_TRUE(t.waitfor("Procedure Name: Mainmenu")) << t.screen();
  EXPECT_NE(t.screen().find("File Name: road"), std::string::npos) << t.screen();
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("CODE GENERATED")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();

  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  quitfrombar(t);

  const std::string pas = readfile(t.dir() + "/TESTMENU.PAS"),
                    bas = readfile(t.dir() + "/road.bas");
  EXPECT_EQ(pas, crlf(pascalprogram()));
  EXPECT_EQ(bas, crlf(basicprogram()));
  EXPECT_EQ(pascalprogram().size(), 63u);  // 55 + 2 x 3 + 2
  EXPECT_EQ(basicprogram().size(), 50u);   // 42 + 2 x 3 + 2
  EXPECT_FALSE(std::filesystem::exists(t.dir() + "/windows.txt"));
  EXPECT_FALSE(std::filesystem::exists(t.dir() + "/road.pas"));

  // The saved file as its consumer takes it, where Free Pascal is installed.
  if (std::system("command -v fpc >/dev/null 2>&1") != 0) {
    RecordProperty("fpc", "not installed: the saved program was not compiled");
    return;
  }
  int st = std::system(("cd " + shellquote(t.dir()) + " && fpc " + shellquote("@" + zokcfg()) +
                        " -FE. TESTMENU.PAS > fpc.log 2>&1")
                           .c_str());
  EXPECT_TRUE(st != -1 && WIFEXITED(st) && WEXITSTATUS(st) == 0) << readfile(t.dir() + "/fpc.log");
  ASSERT_TRUE(std::filesystem::exists(t.dir() + "/TESTMENU")) << readfile(t.dir() + "/fpc.log");

  // And it runs: the window with its title, the bar on the current item,
  // Esc ends it.
  TmuxSession::Options o;
  o.program = t.dir() + "/TESTMENU";
  TmuxSession run(o);
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(run.waitfor("Main")) << run.screen() << run.stderrtext();
  EXPECT_TRUE(waituntil(run, [](const Grid& shown) { return previewbaron(shown, 7); })) << run.screen();
  run.keys("Escape");
  EXPECT_EQ(run.waitexit(), 0) << run.stderrtext();
  expectsane(run);
}

}  // namespace
