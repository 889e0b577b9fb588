// Save Menu Parameters: the language choice, the two save forms, the files
// the programs are appended to, and the messages.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "mdfixture.h"
#include "menudesign/menudesign.h"
#include "programs.h"

namespace {

struct SaveMenu : MenuDesignTest {
  ScratchDir dir;
  SaveMenu() { smallmenu(); }

  // The message in the bottom frame of the save window (rows 11 to 19,
  // columns 6 to 76), yellow on green, as some frame showed it.
  bool message(const std::string& file) const {
    const std::string msg = " CODE APPENDED TO " + file + " FILE ";
    const int col = 6 + 71 / 2 - int(msg.size()) / 2;
    for (const auto& s : f.hb.frames)
      if (rowtext(s.frame, 19, col, int(msg.size())) == msg &&
          spanattr(s.frame, 19, col, int(msg.size())) == 0x2E)
        return true;
    return false;
  }
  static int files() {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(".")) n += e.is_regular_file() ? 1 : 0;
    return n;
  }
  void backinthepulldown() const {
    EXPECT_EQ(wl.wintop, 0);
    EXPECT_FALSE(sh.doneflag);
    EXPECT_EQ(sh.outfile.fd, -1);
    EXPECT_EQ(rowtext(screen(), 25, 6, 69),
              statusline("Use arrow keys to change selection - Return to select"));
  }
};

const char* const kMenuHint = "Use arrow keys to change selection - Return to select";

TEST_F(SaveMenu, PascalProgramAppendedToTheDefaultFile) {
  f.keys("Down Enter F2 Idle Space");
  ASSERT_TRUE(runs(savemenu));
  EXPECT_EQ(readfile("TESTMENU.PAS"), pascalprogram());
  EXPECT_EQ(files(), 1);
  EXPECT_TRUE(message("TESTMENU.PAS"));
  EXPECT_TRUE(shown(25, "Press any key to continue..."));
  backinthepulldown();
  // The names come back from the form padded; the save tidies them.
  EXPECT_EQ(mp().procname(), "mainrec");
  EXPECT_EQ(mp().menuname(), "mainmenu");
  EXPECT_EQ(sh.langmenu.curntpos, 2);
}

TEST_F(SaveMenu, BasicProgramWithTheNameNormalised) {
  mp().setprocname("MAINMENU");
  f.keys("Enter F2 Idle Space");
  ASSERT_TRUE(runs(savemenu));
  EXPECT_EQ(readfile("TESTMENU.BAS"), basicprogram());
  EXPECT_EQ(files(), 1);
  EXPECT_TRUE(message("TESTMENU.BAS"));
  backinthepulldown();
  EXPECT_EQ(mp().procname(), "Mainmenu");
  // The Pascal form shares the name and shows it as the Basic save left it.
  sh.pascurfield = 2;
  f.keys("Down Enter");
  EXPECT_FALSE(runs(savemenu));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 13, 37, 9), "Mainmenu ") << dump(s);
  EXPECT_EQ(spanattr(s, 13, 37, 8), 0x2F);
}

TEST_F(SaveMenu, TypedFileNames) {
  struct Case {
    const char* lang;  // keys that choose the language
    int16* curfield;
    int16 field;       // the File Name field of that form
    const char* typed;
    const char* file;  // opened as typed
    const char* shown;
  };
  const Case cases[] = {
      {"Down Enter", &sh.pascurfield, 3, "menu1", "menu1.pas", "MENU1.PAS"},
      {"Up Enter", &sh.bascurfield, 2, "Prog", "Prog.bas", "PROG.BAS"},
      {"Down Enter", &sh.pascurfield, 3, "   ", "TESTMENU.PAS", "TESTMENU.PAS"},
      {"Up Enter", &sh.bascurfield, 2, " a b", " a b.bas", " A B.BAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    mp().setfilename("");
    *c.curfield = c.field;
    f.hb.frames.clear();
    f.keys(std::string(c.lang) + " '" + c.typed + "' F2 Idle Space");
    ASSERT_TRUE(runs(savemenu));
    EXPECT_TRUE(std::filesystem::exists(c.file));
    EXPECT_TRUE(message(c.shown));
    EXPECT_EQ(mp().filename(), std::string(c.typed).substr(0, std::string(c.typed).find_last_not_of(' ') + 1));
    EXPECT_EQ(*c.curfield, c.field);
    std::filesystem::remove(c.file);
    EXPECT_EQ(files(), 0);
  }
}

// A name typed with a letter outside ASCII reaches the disk as the user
// typed it (in the locale's encoding); the message and the program text
// stay code page 437. A folder that is not there is DOS's "Path not found".
TEST_F(SaveMenu, TypedNamesReachTheDiskAsTyped) {
  const char* was = std::setlocale(LC_CTYPE, nullptr);
  std::string before = was ? was : "C";
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  mp().setfilename("");
  sh.pascurfield = 3;
  f.keys("Down Enter 'caf\x82' F2 Idle Space");
  bool ran = runs(savemenu);
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
  EXPECT_TRUE(ran);
  EXPECT_EQ(names, std::vector<std::string>{"caf\xC3\xA9.pas"});
  EXPECT_EQ(readfile("caf\xC3\xA9.pas"), pascalprogram());
  EXPECT_TRUE(message("CAF\x82.PAS"));

  mp().setfilename("");
  f.keys("Enter 'a/b' F2");  // Pascal again: the menu remembers it
  int code = -1;
  try {
    runs(savemenu);
  } catch (const Halted& h) {
    code = h.code;
  }
  std::setlocale(LC_CTYPE, before.c_str());
  EXPECT_EQ(code, 3);
  ASSERT_EQ(f.hb.errors.size(), 1u);
  EXPECT_EQ(f.hb.errors[0], "Runtime error 3: Path not found (a/b.pas)");
}

TEST_F(SaveMenu, SavesAppendAfterEarlierContents) {
  f.keys("Down Enter F2 Idle Space");
  ASSERT_TRUE(runs(savemenu));
  f.keys("Enter F2 Idle Space");  // Pascal again: the menu remembers it
  ASSERT_TRUE(runs(savemenu));
  EXPECT_EQ(readfile("TESTMENU.PAS"), pascalprogram() + pascalprogram());

  mp().setprocname("mainmenu");
  writefile("TESTMENU.BAS", "10 REM earlier\r\nno line end");
  f.keys("Up Enter F2 Idle Space");
  ASSERT_TRUE(runs(savemenu));
  EXPECT_EQ(readfile("TESTMENU.BAS"), "10 REM earlier\r\nno line end" + basicprogram());
}

TEST_F(SaveMenu, EscWritesNothingAndLeavesTheNamesAsTyped) {
  mp().setprocname("");
  mp().setfilename("");
  sh.pascurfield = 1;
  f.keys("Down Enter 'abc' Down Down 'f' Esc");
  ASSERT_TRUE(runs(savemenu));
  EXPECT_EQ(files(), 0);
  EXPECT_EQ(mp().procname(), "abc" + std::string(12, ' '));
  EXPECT_EQ(mp().menuname(), "mainmenu" + std::string(7, ' '));
  EXPECT_EQ(mp().filename(), "f" + std::string(7, ' '));
  EXPECT_EQ(sh.pascurfield, 3);
  EXPECT_FALSE(message("F.PAS"));
  backinthepulldown();

  sh.bascurfield = 1;
  f.keys("Up Enter 'xyz' Esc");
  ASSERT_TRUE(runs(savemenu));
  EXPECT_EQ(files(), 0);
  EXPECT_EQ(mp().procname(), "xyz" + std::string(12, ' '));  // no case change either
  backinthepulldown();
}

TEST_F(SaveMenu, PascalFormScreen) {
  f.keys("Down Enter");
  EXPECT_FALSE(runs(savemenu));  // waiting in the first field
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 25, 6, 69),
            "F1 - Help    F2 - Save with names as shown    Esc - Exit with no save")
      << dump(s);
  EXPECT_EQ(spanattr(s, 25, 6, 69), 0x70);
  EXPECT_EQ(s.ch(11, 6), 201);
  EXPECT_EQ(s.ch(19, 76), 188);
  EXPECT_EQ(spanattr(s, 20, 4, 71), 0x08);  // shadow on the left
  EXPECT_EQ(spanattr(s, 12, 4, 2), 0x08);
  EXPECT_EQ(rowtext(s, 11, 33, 16), " CODE GENERATED ");
  EXPECT_EQ(spanattr(s, 11, 33, 16), 0x2F);
  EXPECT_EQ(rowtext(s, 13, 21, 15), "Procedure Name:");
  EXPECT_EQ(rowtext(s, 15, 21, 15), "     Menu Name:");
  EXPECT_EQ(rowtext(s, 17, 21, 15), "     File Name:");
  EXPECT_EQ(rowtext(s, 17, 45, 25), ".PAS (Default = TESTMENU)");
  EXPECT_EQ(spanattr(s, 13, 21, 15), 0x20);
  EXPECT_EQ(rowtext(s, 13, 37, 7), "mainrec");
  EXPECT_EQ(spanattr(s, 13, 37, 15), 0x70);  // under edit
  EXPECT_EQ(rowtext(s, 15, 37, 8), "mainmenu");
  EXPECT_EQ(spanattr(s, 15, 37, 8), 0x2F);
  EXPECT_EQ(rowtext(s, 17, 37, 8), "        ");
  // The language window under it, hanging from the pull-down.
  EXPECT_EQ(s.ch(8, 34), 209);
  EXPECT_EQ(rowtext(s, 10, 38, 6), "Pascal");
  EXPECT_TRUE(s.cursorvisible);
}

TEST_F(SaveMenu, BasicFormScreen) {
  f.keys("Enter");
  EXPECT_FALSE(runs(savemenu));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 13, 7, 69), std::string(69, ' ')) << dump(s);  // row 2 stays empty
  EXPECT_EQ(rowtext(s, 15, 21, 15), "      Sub Name:");
  EXPECT_EQ(rowtext(s, 15, 37, 7), "mainrec");
  EXPECT_EQ(rowtext(s, 17, 21, 15), "     File Name:");
  EXPECT_EQ(rowtext(s, 17, 45, 25), ".BAS (Default = TESTMENU)");
  EXPECT_EQ(rowtext(s, 9, 38, 6), "Basic ");
}

TEST_F(SaveMenu, HelpInTheSaveForm) {
  sh.pascurfield = 2;
  f.keys("Down Enter F1 Idle Space");
  EXPECT_FALSE(runs(savemenu));  // back in the form
  EXPECT_TRUE(shown(10, " EDIT Menu Commands "));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 25, 6, 69), statusline("F1 - Help    Esc - Exit")) << dump(s);
  EXPECT_EQ(spanattr(s, 15, 37, 15), 0x70);  // still on Menu Name
  EXPECT_EQ(files(), 0);
}

TEST_F(SaveMenu, LeavingTheLanguageMenuDoesNothing) {
  wl.hmenuon = true;  // under the bar, Left and Right also leave the menu
  for (const char* keys : {"Esc", "Left", "Right"}) {
    SCOPED_TRACE(keys);
    f.keys(keys);
    ASSERT_TRUE(runs(savemenu));
    EXPECT_EQ(files(), 0);
    EXPECT_EQ(wl.wintop, 0);
    EXPECT_FALSE(sh.doneflag);
    EXPECT_EQ(sh.langmenu.curntpos, 0);
  }
  EXPECT_EQ(mp().procname(), "mainrec");
}

TEST_F(SaveMenu, FileThatCannotBeOpened) {
  std::filesystem::create_directory("sub.pas");
  mp().setfilename("sub");
  f.keys("Down Enter F2 Idle Space");
  int code = -1;
  try {
    savemenu();
  } catch (const Halted& h) {
    code = h.code;
  }
  EXPECT_EQ(code, 5);  // access denied
  ASSERT_EQ(f.hb.errors.size(), 1u);
  EXPECT_FALSE(message("SUB.PAS"));
}

}  // namespace
