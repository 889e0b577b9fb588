// The generated Pascal checked by its real consumer: menu programs and
// window statements compiled with Free Pascal against the library's unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "mdfixture.h"
#include "support/buildtree.h"
#include "menudesign/menudesign.h"
#include "menudesign/menuprogs.h"
#include "programs.h"
#include "windesign/winstmts.h"

namespace {

// The shell's own lookup decides: command -v exits with 0 only when it finds fpc, and both output
// streams are dropped so the test log stays quiet.
bool havefpc() { return std::system("command -v fpc >/dev/null 2>&1") == 0; }

struct Compiled {
  // Stays false unless the compiler ran to its end and returned 0.
  bool ok = false;
  // Both output streams of the compiler, kept so that a failed check can show its messages.
  std::string log;
};

// Compile `file` in the current directory; units and program land here too.
Compiled compile(const std::string& file) {
  const std::string here = std::filesystem::current_path().string();
  const std::string cmd = "fpc '@" + zokcfg() + "' -FE'" + here + "' '" + file + "' > fpc.log 2>&1";
  // The status is decoded in three steps: -1 means no shell could be started, WIFEXITED rules out
  // an end by signal, and only then does WEXITSTATUS hold a real exit code.
  int st = std::system(cmd.c_str());
  Compiled c;
  c.ok = st != -1 && WIFEXITED(st) && WEXITSTATUS(st) == 0;
  // Read at once, since the next compile in the same directory overwrites fpc.log.
  c.log = readfile("fpc.log");
  return c;
}

struct FpcCompile : MenuDesignTest {
  ScratchDir dir;
  // A missing compiler skips the test, but a missing configuration file fails it. Either way the
  // test body does not run.
  void SetUp() override {
    if (!havefpc()) GTEST_SKIP() << "fpc is not installed";
    ASSERT_TRUE(std::filesystem::exists(zokcfg())) << zokcfg();
  }
  // Write `lines` as a program file and compile it.
  static void compiles(const std::string& name, const std::vector<std::string>& lines) {
    writefile(name, crlf(lines));
    Compiled c = compile(name);
    EXPECT_TRUE(c.ok) << readfile(name) << "\n" << c.log;
  }
};

TEST_F(FpcCompile, SavedMenuProgram) {
  // The file exactly as the save writes it, CR LF and all.
  smallmenu();
  // Down moves from Basic to Pascal in the language menu, and F2 saves with the names smallmenu()
  // has set.
  f.keys("Down Enter F2 Idle Space");
  ASSERT_TRUE(runs(savemenu));
  // Settles first that the file on disk is the expected text, so a compile error after this points
  // at the template and not at the save.
  ASSERT_EQ(readfile("TESTMENU.PAS"), pascalprogram());
  Compiled c = compile("TESTMENU.PAS");
  EXPECT_TRUE(c.ok) << c.log;
  EXPECT_TRUE(std::filesystem::exists("TESTMENU"));
}

TEST_F(FpcCompile, MenuProgramsOfEveryShape) {
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"one item, no titles",
       [] {
         menu({"Only"}, "1");
         mp().setprocname("m1");
         mp().setmenuname("run1");
         // An empty title gives no titlewin line, so this program has 55 + 2 x 1 + 0 = 57 lines.
         for (int k = 1; k <= 6; ++k) wp().settitle(k, "");
       }},
      {"fifteen items, six titles, odd values",
       [] {
         // The flag string has one character per item, 15 in all. The empty list leaves the item
         // count at 0, which is why it is set by hand below.
         menu({}, "101010101010101");
         for (int i = 1; i <= 15; ++i) mp().setitem(i, "Item " + std::to_string(i));
         mp().setitem(4, "Bob's");  // written doubled, as Pascal has it
         // Two apostrophes become four inside the quotes, so the source holds six in a row.
         mp().setitem(6, "''");
         mp().setitem(5, "");
         mp().setitemcount(15);
         mp().setcurntpos(15);
         mp().setstartpos(15);
         mp().setbartype(0);
         mp().setflon(0);
         mp().seti(MenuParams::HLFORE, -99);
         mp().seti(MenuParams::NOBACK, 999);
         mp().setprocname("Big_Menu15");
         mp().setmenuname("ShowBig");
         wp().seti(WinParams::TEXTFORE, -1);
         wp().seti(WinParams::BORDERTYPE, 16);
         wp().seti(WinParams::SHADOWTYPE, 10);
         for (int k = 1; k <= 6; ++k) {
           wp().settitle(k, " Title " + std::to_string(k) + " \"x\" 'y' ");
           // Signed and three-digit colours as arguments: title 6 asks for -6 on 600.
           wp().settitlefore(k, int16(-k));
           wp().settitleback(k, int16(k * 100));
         }
       }},
      {"names as a Basic save leaves them",
       [] {
         smallmenu();
         // basname gives "Mainrec", a capital followed by small letters.
         mp().setprocname(basname("MAINREC"));
         mp().setmenuname("Menu");
       }},
  };
  // Numbers the sources menu1.pas to menu3.pas, so no case writes over another's.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Refills the window before each case, since the cases change the shared parameters; it must
    // come before set().
    window();
    c.set();
    compiles("menu" + std::to_string(++n) + ".pas", pasmenulines(mp(), wp(), "73"));
  }
}

TEST_F(FpcCompile, WindowStatements) {
  // The window designer's statements, as a program would hold them.
  window();
  wp().seti(WinParams::SHADOWTYPE, -3);
  wp().seti(WinParams::ZOOM, 1);
  std::vector<std::string> lines = {"Uses", "  crt,", "  ZOK73;", "", "begin"};
  // Two passes, with 0 titles and then with all 6; the step of 6 leaves out the counts between.
  for (int titles = 0; titles <= 6; titles += 6) {
    for (int k = 1; k <= 6; ++k) {
      // Titles above the count are emptied, so the first pass sets six empty ones and the second
      // T1 to T6.
      wp().settitle(k, k <= titles ? "T" + std::to_string(k) : "");
      wp().settitlefore(k, int16(-k));
    }
    for (const std::string& l : winstmts(wp(), kPascalDialect)) lines.push_back("  " + l);
    // Pairs each pass's open with a close.
    lines.push_back("  closewin;");
  }
  lines.push_back("end.");
  compiles("wins.pas", lines);
}

// The program is compiled but not run, so its key reads and menus never wait. In the width checks
// ord turns a true condition into 1, giving array[1..1]; a single wrong size makes it 1..0. A text
// of 256 bytes is a length byte and 255 characters.
TEST_F(FpcCompile, TheUnitDeclaresTheLibrary) {
  // Every public operation with its argument order and types, and the menu
  // records' fields by name; a wrong declaration does not compile.
  // The widths are checked while compiling: a range whose upper bound is 0
  // does not compile.
  compiles("decls.pas",
           {"{$mode tp}",
            "Uses crt, ZOK73;",
            "var",
            "  i: integer; c, s: char; v: vmenurec; h: hmenurec; b: boolean;",
            "  w: winrec; st: string;",
            "type",
            "  int16s = array[1..ord((sizeof(v.itemcount) = 2) and (sizeof(v.bartype) = 2)",
            "    and (sizeof(h.spacing) = 2) and (sizeof(h.menurow) = 2) and (sizeof(w.cury) = 2)",
            "    and (sizeof(attr(0, 0)) = 2) and (sizeof(hmenustep) = 2))] of byte;",
            "  flags = array[1..ord((sizeof(v.flon) = 1) and (sizeof(h.flon) = 1))] of byte;",
            "  texts = array[1..ord((sizeof(v.item[1]) = 256) and (sizeof(v.liveitem) = 256)",
            "    and (sizeof(h.item[15]) = 256) and (sizeof(st) = 256))] of byte;",
            "begin",
            "  i := attr(15, 1);",
            "  writeat(1, 1, 'text', i);",
            "  fillbox(1, 1, 2, 3, #176, i);",
            "  paintbox(1, 1, 2, 3, i);",
            "  i := adaptertype;",
            "  CursorOff; CursorOn;",
            "  getkey(c, s);",
            "  openwin(5, 10, 10, 40, attr(14, 1), attr(15, 1), 2, attr(8, 0), 2, 1);",
            "  drawwin(5, 10, 10, 40, attr(14, 1), attr(15, 1), 2, attr(8, 0), 2, 1);",
            "  titlewin(2, attr(15, 4), 'Main');",
            "  writewin(1, 1, 'text');",
            "  centerat(25, 1, 80, 'text', attr(0, 7));",
            "  centerwin(2, 'text');",
            "  v.item[15] := 'x'; v.liveitem := '1';",
            "  v.itemcount := 1; v.startpos := 0; v.curntpos := 0;",
            "  v.hlattr := 1; v.flattr := 2; v.noattr := 3; v.bartype := 1; v.flon := true;",
            "  makevmenu(v);",
            "  h.item[1] := 'x'; h.liveitem := '0'; h.itemcount := 1; h.startpos := 1;",
            "  h.curntpos := 0; h.hlattr := 1; h.flattr := 2; h.spacing := 13; h.menurow := 1;",
            "  h.flon := false;",
            "  makehmenu(h);",
            "  closewin;",
            "  w := winstack[wintop]; i := w.row + w.rows + w.col + w.cols + w.textattr;",
            "  i := w.borderattr + w.bordertype + w.shadowtype + w.curx + w.cury;",
            "  b := hmenuon or vmenuon; i := hmenustep + zoomdelay; c := keych; s := keyscan;",
            // The console names a program calls between the library's, the unit's own.
            "  ClrScr; ClrEol; DelLine; InsLine; GotoXY(1, 1); i := WhereX + WhereY;",
            "  Window(1, 1, 80, 25); TextColor(Yellow + Blink); TextBackground(Blue);",
            "  HighVideo; LowVideo; NormVideo; TextAttr := 7; i := LastMode;",
            "  b := KeyPressed; c := ReadKey; Delay(1); Sound(440); NoSound;",
            "  WriteLn('text ', i:4, 1.5:6:2); ReadLn(st);",
            "end."});
}

}  // namespace
