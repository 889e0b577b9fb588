// The window statements: their text in both dialects, the file they are
// appended to, the language menu, and the result window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "windesign/istr.h"
#include "windesign/windesign.h"
#include "windesign/winstmts.h"
#include "support/scratchdir.h"
#include "wdfixture.h"

namespace {

// Checks the Openwin and Titlewin statements made from the window record, as lines from winstmts
// and as bytes that savewin puts in windows.txt. Scripted keys pick the language and dismiss the
// result window; runs gives true once savewin returns and false while it waits for a key. Saves
// append, so blocks add up within a test, and langmenu keeps its choice from one call to the next.
struct SaveWin : WinDesignTest {
  ScratchDir dir;
  // The window of the worked example: titles 2 and 5 only.
  static void example() {
    // SCREENBACK is not set here, as the statements have no argument for it.
    geometry(5, 10, 10, 40);
    wp().seti(WinParams::TEXTFORE, 14);
    wp().seti(WinParams::TEXTBACK, 1);
    wp().seti(WinParams::BORDERFORE, 15);
    wp().seti(WinParams::BORDERBACK, 1);
    wp().seti(WinParams::BORDERTYPE, 2);
    wp().seti(WinParams::SHADOWFORE, 8);
    wp().seti(WinParams::SHADOWBACK, 0);
    wp().seti(WinParams::SHADOWTYPE, 2);
    wp().seti(WinParams::ZOOM, 1);
    wp().settitle(2, "Main");
    wp().settitlefore(2, 15);
    wp().settitleback(2, 4);
    wp().settitle(5, "Esc");
    wp().settitlefore(5, 14);
    wp().settitleback(5, 1);
  }
};

// After the four numbers come text colours, border colours and type, shadow colours and type, and
// zoom; the first 2 is the border type, the second the shadow type. A title without text gets no
// statement.
const std::string kBasicExample =
    "CALL Openwin(5,10,10,40,FNAttr(14,1),FNAttr(15,1),2,FNAttr(8,0),2,1)\r\n"
    "CALL Titlewin(2,FNAttr(15,4),\"Main\")\r\n"
    "CALL Titlewin(5,FNAttr(14,1),\"Esc\")\r\n";
const std::string kPascalExample =
    "Openwin(5,10,10,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2,1);\r\n"
    "Titlewin(2,Attr(15,4),'Main');\r\n"
    "Titlewin(5,Attr(14,1),'Esc');\r\n";

TEST(Istr, SignedDecimalWithoutPadding) {
  EXPECT_EQ(istr(0), "0");
  EXPECT_EQ(istr(7), "7");
  EXPECT_EQ(istr(-1), "-1");
  EXPECT_EQ(istr(-99), "-99");
  EXPECT_EQ(istr(999), "999");
  EXPECT_EQ(istr(32767), "32767");
  // -32768 has no positive counterpart in 16 bits, so a conversion that negated within int16 would
  // fail here.
  EXPECT_EQ(istr(-32768), "-32768");
}

TEST_F(SaveWin, ExampleInBothDialectsAppendsTwoBlocks) {
  example();
  ASSERT_FALSE(std::filesystem::exists("windows.txt"));
  f.keys("Enter Idle Space");  // Basic, the first choice
  ASSERT_TRUE(runs(savewin));
  EXPECT_EQ(readfile("windows.txt"), kBasicExample);
  // The menu opens on Basic, the choice just made, so one Down reaches Pascal.
  f.keys("Down Enter Idle Space");  // Pascal
  ASSERT_TRUE(runs(savewin));
  EXPECT_EQ(readfile("windows.txt"), kBasicExample + kPascalExample);
  EXPECT_EQ(wl.wintop, 0);
  EXPECT_FALSE(sh.doneflag);
  // The descriptor is back at -1, so the file isn't held open between saves.
  EXPECT_EQ(sh.outfile.fd, -1);
}

TEST_F(SaveWin, AppendsAfterEarlierContents) {
  example();
  writefile("windows.txt", "earlier line\r\nno newline at the end");
  // The letter picks Pascal without Enter. No line break is added before the block, so it starts
  // right behind the old last character.
  f.keys("'p' Idle Space");
  ASSERT_TRUE(runs(savewin));
  EXPECT_EQ(readfile("windows.txt"), "earlier line\r\nno newline at the end" + kPascalExample);
}

TEST_F(SaveWin, LinesForOddValues) {
  struct Case {
    const char* what;
    std::function<void()> set;
    const Dialect* dialect;
    // Expected without line ends; the carriage return and line feed show up only in the file.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no titles", [] { geometry(1, 3, 3, 3); }, &kPascalDialect, {"Openwin(1,3,3,3,Attr(0,0),Attr(0,0),0,Attr(0,0),0,0);"}},
      {"no titles, Basic", [] { geometry(1, 3, 3, 3); }, &kBasicDialect,
       {"CALL Openwin(1,3,3,3,FNAttr(0,0),FNAttr(0,0),0,FNAttr(0,0),0,0)"}},
      {"negative values",
       [] {
         geometry(5, 10, 10, 40);
         wp().seti(WinParams::TEXTFORE, -1);
         wp().seti(WinParams::TEXTBACK, 4);
         // Values are written as they stand, with no clamping. BORDERBACK isn't set and stays 0,
         // which gives Attr(-99,0).
         wp().seti(WinParams::BORDERFORE, -99);
         wp().seti(WinParams::BORDERTYPE, -5);
         wp().seti(WinParams::SHADOWBACK, -2);
         wp().seti(WinParams::SHADOWTYPE, 999);
         wp().seti(WinParams::ZOOM, -1);
         wp().settitle(6, "x");
         wp().settitlefore(6, -7);
         wp().settitleback(6, -8);
       },
       &kPascalDialect,
       {"Openwin(5,10,10,40,Attr(-1,4),Attr(-99,0),-5,Attr(0,-2),999,-1);",
        "Titlewin(6,Attr(-7,-8),'x');"}},
      {"apostrophe in Pascal",
       [] {
         geometry(5, 10, 10, 40);
         // Pascal doubles its own quote, the apostrophe, and leaves double quotes alone.
         wp().settitle(1, "Bob's \"menu\"");
       },
       &kPascalDialect,
       {"Openwin(5,10,10,40,Attr(0,0),Attr(0,0),0,Attr(0,0),0,0);",
        "Titlewin(1,Attr(0,0),'Bob''s \"menu\"');"}},
      {"double quote in Basic",
       [] {
         geometry(5, 10, 10, 40);
         // In Basic the string is closed at a double quote and joined to CHR$(34); apostrophes
         // pass through.
         wp().settitle(3, "  say \"hi\" 'x'");
       },
       &kBasicDialect,
       {"CALL Openwin(5,10,10,40,FNAttr(0,0),FNAttr(0,0),0,FNAttr(0,0),0,0)",
        "CALL Titlewin(3,FNAttr(0,0),\"  say \" + CHR$(34) + \"hi\" + CHR$(34) + \" 'x'\")"}},
      {"all six titles in order",
       [] {
         geometry(5, 10, 10, 40);
         // Set from 6 down to 1, so the order of the output must come from the title number and
         // not from the order of setting.
         for (int k = 6; k >= 1; --k) wp().settitle(k, std::string(1, char('0' + k)));
       },
       &kPascalDialect,
       {"Openwin(5,10,10,40,Attr(0,0),Attr(0,0),0,Attr(0,0),0,0);", "Titlewin(1,Attr(0,0),'1');",
        "Titlewin(2,Attr(0,0),'2');", "Titlewin(3,Attr(0,0),'3');", "Titlewin(4,Attr(0,0),'4');",
        "Titlewin(5,Attr(0,0),'5');", "Titlewin(6,Attr(0,0),'6');"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case sets just the values it needs, so leftovers of the case before have to go.
    wp().clear();
    c.set();
    EXPECT_EQ(winstmts(wp(), *c.dialect), c.lines);
  }
  // And byte for byte through the file, code page 437 bytes untouched.
  wp().clear();
  geometry(2, 4, 6, 8);
  // The space after \xBB matters: a C++ hex escape takes in the hex digits that follow it, and the
  // c and a of the next word are two of them.
  wp().settitle(4, "\xC9\xCD\xBB caf\x82");
  f.keys("Enter Idle Space");
  ASSERT_TRUE(runs(savewin));
  EXPECT_EQ(readfile("windows.txt"),
            "CALL Openwin(2,4,6,8,FNAttr(0,0),FNAttr(0,0),0,FNAttr(0,0),0,0)\r\n"
            "CALL Titlewin(4,FNAttr(0,0),\"\xC9\xCD\xBB caf\x82\")\r\n");
}

TEST_F(SaveWin, LeavingTheLanguageMenuWritesNothing) {
  example();
  wl.hmenuon = true;  // under the bar, Left and Right also leave the menu
  for (const char* keys : {"Esc", "Left", "Right"}) {
    SCOPED_TRACE(keys);
    f.keys(keys);
    ASSERT_TRUE(runs(savewin));
    EXPECT_FALSE(std::filesystem::exists("windows.txt"));
    EXPECT_EQ(wl.wintop, 0);
    EXPECT_FALSE(sh.doneflag);
  }
  writefile("windows.txt", "kept");
  f.keys("Esc");
  ASSERT_TRUE(runs(savewin));
  EXPECT_EQ(readfile("windows.txt"), "kept");
}

TEST_F(SaveWin, LanguageMenuOpensOnTheLastChoice) {
  example();
  // First use: Basic highlighted across the interior of row 9.
  EXPECT_FALSE(runs(savewin));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 9, 16, 6), "Basic ") << dump(s);
  EXPECT_EQ(spanattr(s, 9, 13, 13), 0x70);
  EXPECT_EQ(rowtext(s, 10, 16, 6), "Pascal");
  EXPECT_EQ(s.ch(8, 12), 209);  // hangs from the pull-down above
  EXPECT_EQ(s.attrib(12, 10), 0x08);
  while (wl.wintop > 0) closewin();

  f.keys("Down Enter Idle Space");
  ASSERT_TRUE(runs(savewin));
  // Run without keys, so the menu is caught as it opens, now on Pascal.
  EXPECT_FALSE(runs(savewin));
  s = screen();
  EXPECT_EQ(spanattr(s, 10, 13, 13), 0x70) << dump(s);
  EXPECT_EQ(spanattr(s, 9, 13, 3), 0x17);  // Basic is plain again, its first letter white
  EXPECT_EQ(s.attrib(9, 16), 0x1F);
  EXPECT_EQ(sh.langmenu.curntpos, 2);
}

TEST_F(SaveWin, ResultWindowShowsOnceTheFileIsWritten) {
  example();
  f.keys("Enter");
  EXPECT_FALSE(runs(savewin));  // waiting in the result window
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 11, 33, 16), " CODE GENERATED ") << dump(s);
  EXPECT_EQ(spanattr(s, 11, 33, 16), 0x2F);
  EXPECT_EQ(rowtext(s, 19, 24, 35), " CODE APPENDED TO WINDOWS.TXT FILE ");
  EXPECT_EQ(spanattr(s, 19, 24, 35), 0x2E);
  // In code page 437, 201 is ╔ and 188 is ╝. The frame spans columns 6 to 76, which leaves the 69
  // cells from 7 to 75 for the interior.
  EXPECT_EQ(s.ch(11, 6), 201);
  EXPECT_EQ(s.ch(19, 76), 188);
  EXPECT_EQ(rowtext(s, 12, 7, 69), std::string(69, ' '));  // nothing inside
  EXPECT_EQ(spanattr(s, 12, 7, 69), 0x20);
  EXPECT_EQ(s.attrib(20, 4), 0x08);
  EXPECT_EQ(rowtext(s, 9, 16, 6), "Basic ");  // the language window stays under it
  EXPECT_EQ(rowtext(s, 25, 6, 69), statusline("Press any key to continue..."));
  EXPECT_EQ(wl.wintop, 2);
  // Read while the window still waits, so the text is in the file before the message says so.
  EXPECT_EQ(readfile("windows.txt"), kBasicExample);
}

}  // namespace
