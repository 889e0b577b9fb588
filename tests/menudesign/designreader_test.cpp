// Reading back what the generators wrote: every field of every design in
// both languages and in windows.txt, files a person has worked on, and the
// faults named with their lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mdfixture.h"
#include "menudesign/designreader.h"
#include "menudesign/menuprogs.h"
#include "support/full/opendesigns.h"
#include "windesign/winstmts.h"

namespace {

std::string lf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

const Dialect* const P = &kPascalDialect;
const Dialect* const B = &kBasicDialect;

std::vector<std::string> program(const Dialect* lang, const MenuParams& m, const WinParams& w,
                                 const std::string& suffix = "73") {
  return menuprogram(*lang, m, w, suffix);
}

// The statement with its words in lower case and its texts as they are.
std::string lower(std::string s) {
  char quote = 0;
  for (char& c : s) {
    if (quote == 0 && (c == '\'' || c == '"')) quote = c;
    else if (c == quote) quote = 0;
    else if (quote == 0 && c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  return s;
}

// The text with every occurrence of `from` replaced by `to`.
std::string edited(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

TEST(DesignReader, EveryFieldComesBackInBothLanguagesAndWindowsTxt) {
  for (const OpenCase& c : opencases()) {
    for (const Dialect* lang : dialects()) {
      SCOPED_TRACE(std::string(c.name) + " " + lang->name);
      const std::vector<std::string> saved = program(lang, c.menu, c.win, "80");
      DesignRead d = readdesign(crlf(saved));
      ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
      EXPECT_TRUE(d.menu);
      EXPECT_EQ(d.dialect, lang);
      EXPECT_TRUE(d.suffixfound);
      EXPECT_EQ(d.suffix, "80");
      EXPECT_EQ(program(lang, d.menuparams, d.win, d.suffix), saved);
      for (int i = 1; i <= c.menu.itemcount(); ++i) EXPECT_EQ(d.menuparams.item(i), c.menu.item(i));
      EXPECT_EQ(d.win.b, c.win.b);
      EXPECT_EQ(d.menuparams.procname(), c.menu.procname());
      if (lang->menurecord) {
        EXPECT_EQ(d.menuparams.menuname(), c.menu.menuname());
      }

      const std::vector<std::string> stmts = winstmts(c.win, *lang);
      DesignRead w = readdesign(crlf(stmts));
      ASSERT_TRUE(w.ok) << w.fault.line << ": " << w.fault.what;
      EXPECT_FALSE(w.menu);
      EXPECT_EQ(w.dialect, lang);
      EXPECT_FALSE(w.suffixfound);
      EXPECT_EQ(winstmts(w.win, *lang), stmts);
    }
  }
}

// The sample program the package ships beside the README (docs/examples)
// is exactly what the tool writes for its design, so it cannot drift from
// the generator: read back and written again, it is the same bytes.
// Every language of the table has a program writer, and its programs and
// statements are told from every other language's by their own marks: the
// later of two is read, in its own language.
TEST(DesignReader, EachLanguageIsKnownByItsOwnMarks) {
  const std::vector<OpenCase> cs = opencases();
  for (const Dialect* a : dialects()) {
    ASSERT_NE(menuwriter(*a), nullptr) << a->name;
    EXPECT_EQ(menuwriter(*a)->dialect, a);
    for (const Dialect* b : dialects()) {
      SCOPED_TRACE(std::string(a->name) + " then " + b->name);
      DesignRead d = readdesign(crlf(program(a, cs[0].menu, cs[0].win)) +
                                crlf(program(b, cs[3].menu, cs[3].win)));
      ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
      EXPECT_EQ(d.dialect, b);
      EXPECT_EQ(program(b, d.menuparams, d.win), program(b, cs[3].menu, cs[3].win));
      std::vector<std::string> w = winstmts(cs[0].win, *a);
      for (const std::string& l : winstmts(cs[3].win, *b)) w.push_back(lower(l));
      DesignRead s = readdesign(crlf(w));
      ASSERT_TRUE(s.ok) << s.fault.line << ": " << s.fault.what;
      EXPECT_EQ(s.dialect, b);
      EXPECT_EQ(winstmts(s.win, *b), winstmts(cs[3].win, *b));
    }
  }
}

TEST(DesignReader, TheShippedSampleIsWhatTheToolWrites) {
  const char* src = std::getenv("QUORVANE_SRC");
  std::filesystem::path root =
      src && *src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path() / "../..";
  std::ifstream in(root / "docs/examples/TESTMENU.PAS", std::ios::binary);
  ASSERT_TRUE(in) << "no docs/examples/TESTMENU.PAS under " << root;
  const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DesignRead d = readdesign(sample);
  ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
  ASSERT_TRUE(d.menu);
  EXPECT_EQ(d.dialect, P);
  EXPECT_EQ(crlf(program(P, d.menuparams, d.win, d.suffix)), sample);
}

TEST(DesignReader, TheLastDesignOfTheFileIsRead) {
  const std::vector<OpenCase> cs = opencases();
  // Two programs, and a Basic one after a Pascal one in the same file.
  for (const Dialect* lang : dialects()) {
    DesignRead d = readdesign(crlf(program(lang, cs[0].menu, cs[0].win)) +
                              crlf(program(lang, cs[2].menu, cs[2].win)));
    ASSERT_TRUE(d.ok) << d.fault.what;
    EXPECT_EQ(program(lang, d.menuparams, d.win), program(lang, cs[2].menu, cs[2].win));
  }
  DesignRead mixed = readdesign(crlf(program(P, cs[0].menu, cs[0].win)) +
                                crlf(program(B, cs[3].menu, cs[3].win)));
  ASSERT_TRUE(mixed.ok);
  EXPECT_EQ(mixed.dialect, B);
  EXPECT_EQ(mixed.menuparams.itemcount(), 4);
  // windows.txt: blocks in either language one after another.
  std::vector<std::string> w = winstmts(cs[0].win, *B);
  for (const std::string& l : winstmts(cs[2].win, *P)) w.push_back(l);
  DesignRead win = readdesign(crlf(w));
  ASSERT_TRUE(win.ok);
  EXPECT_EQ(win.dialect, P);
  EXPECT_EQ(winstmts(win.win, *P), winstmts(cs[2].win, *P));
}

TEST(DesignReader, FilesAPersonWorkedOn) {
  const OpenCase c = opencases()[0];
  const std::string pas = lf(program(P, c.menu, c.win)), bas = lf(program(B, c.menu, c.win));
  struct Edit {
    const char* what;
    const Dialect* lang;
    std::string text;
  };
  const std::vector<Edit> edits = {
      {"LF line ends", P, pas},
      {"code in the case arms, a help window among it", P,
       edited(edited(pas, "        1 : begin end;",
                     "        1 : begin\n"
                     "              openwin(2,2,5,20,attr(0,7),attr(0,7),1,attr(8,0),1,0);\n"
                     "              titlewin(2,attr(15,4),'Help');\n"
                     "              if done then x := 1 else x := 2;\n"
                     "              closewin;\n"
                     "            end;"),
              "        2 : begin end;", "        2: DoSave;   { 2 : the second }")},
      {"other letter case and blanks", P,
       edited(edited(edited(edited(edited(edited(pas, "    itemcount := 3;", "ITEMCOUNT:=3 ;"),
                                          "attr(", "ATTR ( "),
                                   "openwin(", "OpenWin ("),
                            "titlewin(", "TitleWin( "),
                     "    flon      := true;", "\tFlOn := TRUE ;"),
              "item[1]   := 'Open';", "Item [ 1 ]:='Open' ;")},
      {"the record named on its fields, comments, a procedure of its own", P,
       edited(edited(pas, "    startpos  := 2;", "    Mainrec.startpos := 2;  { on Save }"),
              "procedure mainmenu;",
              "procedure Beep;\nbegin\n  write(#7);\nend;\n\n{ the menu }\nprocedure mainmenu;")},
      {"an edited number and title", P,
       edited(edited(pas, "(5,10,12,40,", "(5,10,12,30,"), "'Main'", "'Mine'")},
      {"Basic with LF line ends", B, bas},
      {"Basic code in the CASE arms, other case", B,
       edited(edited(edited(bas, "   CASE 1 :", "   CASE 1 : PRINT \"open\"\n     CALL Beep"),
                     "   CASE 2 :", "   case 2\n     SELECT CASE x\n     CASE 1\n     END SELECT"),
              " mitemcount = 3", " MITEMCOUNT=3 ' three")},
      {"Uses crt, ZOK73 on one line", P, edited(pas, "  crt,\n  ZOK73;", "  Crt, zok73;")},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    DesignRead d = readdesign(e.text);
    ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
    EXPECT_EQ(d.dialect, e.lang);
    EXPECT_EQ(d.suffix, "73");
    EXPECT_EQ(d.menuparams.itemcount(), 3);
    EXPECT_EQ(d.menuparams.item(1), "Open");
    EXPECT_EQ(d.menuparams.startpos(), 2);
    EXPECT_EQ(d.menuparams.flon(), 1);
    EXPECT_EQ(d.menuparams.hlback(), 7);
    EXPECT_EQ(d.menuparams.procname(), "Mainrec");
    EXPECT_EQ(d.win.title(1), "Top left");
    EXPECT_EQ(d.win.title(6), " right");
    EXPECT_EQ(d.win.textfore(), 14);
  }
  DesignRead d = readdesign(edited(edited(pas, "(5,10,12,40,", "(5,10,12,30,"), "'Main'", "'Mine'"));
  EXPECT_EQ(d.win.cols(), 30);
  EXPECT_EQ(d.win.title(2), "Mine");
}

TEST(DesignReader, FaultsNameTheLineAndWhatWasExpected) {
  const OpenCase c = opencases()[0];
  const std::string pas = crlf(program(P, c.menu, c.win)), bas = crlf(program(B, c.menu, c.win));
  const std::string win = crlf(winstmts(c.win, *P));
  struct Bad {
    std::string text;
    int line;
    const char* what;
  };
  const std::vector<Bad> bad = {
      {"", 0, "no design in it: expected a menu program between two asterisk lines, or Openwin"},
      {"program x;\r\nbegin\r\nend.\r\n", 0, "no design in it"},
      {pas.substr(0, pas.find("\r\nUses")) + "\r\nprogram x;\r\nbegin\r\nend.\r\n", 1,
       "this is the only one"},
      {edited(pas, "(5,10,12,40,", "(5,10,1200,40,"), 32,
       "openwin's rows is 1200, more than its field holds (3 places, -99 to 999)"},
      {edited(pas, "startpos  := 2;", "startpos  := 70000;"), 19,
       "startpos is 70000, which is not a 16-bit integer (-32768 to 32767)"},
      {edited(pas, "startpos  := 2;", "startpos  := 99999999999;"), 19,
       "startpos is 99999999999, which is not a 16-bit integer"},
      {edited(bas, " mflon      = 1", " mflon      = 100"), 17,
       "flon is 100, more than its field holds (2 places, -9 to 99)"},
      {edited(pas, "startpos  := 2;", "startpos  := two;"), 19,
       "expected a number for startpos, found \"two\""},
      {edited(pas, "    item[3]   := 'Quit';\r\n", ""), 17,
       "itemcount is 3, but items 1, 2 are set"},
      {edited(pas, "    item[3]   := 'Quit';\r\n", "    item[3]   := 'Quit';\r\n    item[4] := 'More';\r\n"),
       19, "itemcount is 3, but items 1 to 4 are set"},
      {edited(pas, "        3 : begin end;\r\n", ""), 18,
       "itemcount is 3, but the case arms are for 1, 2"},
      {edited(bas, "   CASE 2 :\r\n   CASE 3 :\r\n", ""), 12,
       "itemcount is 3, but there is only a CASE for 1"},
      {edited(pas, "    item[3]   := 'Quit';", "    item[16]   := 'Quit';"), 17,
       "item[16]: a menu holds items 1 to 15"},
      {edited(pas, "    curntpos  := 0;\r\n", ""), 11,  // Initmenu's line
       "the menu program of lines 1 to 65 has no curntpos assignment in Initmenu"},
      {edited(bas, " CALL Openwin(", " CALL Opnwin("), 23, "has no CALL Openwin(...)"},
      {edited(pas, "'Main'", "'Main"), 34, "expected the closing ' of title 2"},
      {edited(pas, "'Main'", "'" + std::string(31, 'x') + "'"), 34,
       "title 2 is 31 characters long, more than its field holds (30)"},
      {edited(pas, "flon      := true;", "flon      := 1;"), 23, "expected true or false for flon"},
      {edited(pas, "procedure mainmenu;", "procedure thewholemainmenu;"), 30,
       "the menu procedure's name is 16 characters long, more than its field holds (15)"},
      {edited(bas, "SUB Mainrec", "SUB Mainrecordvariable"), 23,
       "the menu SUB's name is 18 characters long"},
      {edited(win, "Titlewin(3,", "Titlewin(7,"), 4, "titlewin's position is 7, expected 1 to 6"},
      {edited(win, "Attr(14,1),Attr(15,1)", "Attr(14,1),31"), 1,
       "expected attr(fore,back) for openwin's border attribute, found \"31,2,Attr(8,0),2,1)\""},
      {edited(win, "Attr(14,1)", "Attr(14,\x1b[2J)"), 1, "found \"?[2J),Attr(15,1),2,Attr(...\""},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    DesignRead d = readdesign(b.text);
    ASSERT_FALSE(d.ok);
    EXPECT_EQ(d.fault.line, b.line);
    EXPECT_NE(d.fault.what.find(b.what), std::string::npos) << d.fault.what;
  }
}

}  // namespace
