// Reading back what the generators wrote: every field of every design in
// both languages and in windows.txt, files a person has worked on, and the
// faults named with their lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "mdfixture.h"
#include "menudesign/designreader.h"
#include "menudesign/menuprogs.h"
#include "support/full/opendesigns.h"
#include "windesign/winstmts.h"

namespace {

// Every line gets its "\n", the last one too, so a file built here ends with a line end. The edits
// applied to such text must therefore name "\n" and not "\r\n".
std::string lf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The tests compare these as addresses: EXPECT_EQ(d.dialect, P) passes only if the reader hands
// back a pointer to this same table object, not to an equal copy.
const Dialect* const P = &kPascalDialect;
const Dialect* const B = &kBasicDialect;

// The default suffix is what the later checks for "73" rest on. A test that needs to see the
// suffix come from the text passes another one.
std::vector<std::string> program(const Dialect* lang, const MenuParams& m, const WinParams& w,
                                 const std::string& suffix = "73") {
  return menuprogram(*lang, m, w, suffix);
}

// The statement with its words in lower case and its texts as they are.
std::string lower(std::string s) {
  // Holds the mark that opened the current text, or 0 outside one, so the other kind of mark
  // inside a text does not close it. A doubled mark, as in 'it''s', closes the text and opens it
  // again at once, and no letter between is lowered.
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
  // The search goes on behind the inserted text, because some replacements contain what they
  // replace: "Main" becoming "Main" + x$ would otherwise be found again without end. `from` must
  // not be empty, for the same reason. When `from` does not occur, the text comes back unchanged
  // and nothing reports it, so the strings in the tables must match the generator's spacing to the
  // blank.
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// The round trip is write, read, write again: equal text the second time shows that whatever the
// generator prints was read back. The checks on single fields then compare with the design itself,
// not with its printed form.
TEST(DesignReader, EveryFieldComesBackInBothLanguagesAndWindowsTxt) {
  for (const OpenCase& c : opencases()) {
    for (const Dialect* lang : dialects()) {
      SCOPED_TRACE(std::string(c.name) + " " + lang->name);
      // "80" differs from the helper's default, so a reader that merely assumed the usual suffix
      // would fail here.
      const std::vector<std::string> saved = program(lang, c.menu, c.win, "80");
      DesignRead d = readdesign(crlf(saved));
      ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
      EXPECT_TRUE(d.menu);
      EXPECT_EQ(d.dialect, lang);
      EXPECT_TRUE(d.suffixfound);
      EXPECT_EQ(d.suffix, "80");
      EXPECT_EQ(program(lang, d.menuparams, d.win, d.suffix), saved);
      // Items count from 1, and only those up to the item count are compared.
      for (int i = 1; i <= c.menu.itemcount(); ++i) EXPECT_EQ(d.menuparams.item(i), c.menu.item(i));
      // This compares the window's whole record, byte for byte, so a difference that the printed
      // statements would not show still fails.
      EXPECT_EQ(d.win.b, c.win.b);
      EXPECT_EQ(d.menuparams.procname(), c.menu.procname());
      // The menu name is compared only for a language whose table entry has menurecord set.
      if (lang->menurecord) {
        EXPECT_EQ(d.menuparams.menuname(), c.menu.menuname());
      }

      // The window's statements alone, as windows.txt holds them: they must be read as a window
      // and not as a menu, and there is no suffix to find in them.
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
  // The pairs include a language followed by itself. Designs 0 and 3 differ, so the text written
  // again shows which of the two was read, even when the language cannot.
  const std::vector<OpenCase> cs = opencases();
  for (const Dialect* a : dialects()) {
    ASSERT_NE(menuwriter(*a), nullptr) << a->name;
    // The writer found for a language must point back to that same entry, which catches a writer
    // listed under the wrong language.
    EXPECT_EQ(menuwriter(*a)->dialect, a);
    for (const Dialect* b : dialects()) {
      SCOPED_TRACE(std::string(a->name) + " then " + b->name);
      DesignRead d = readdesign(crlf(program(a, cs[0].menu, cs[0].win)) +
                                crlf(program(b, cs[3].menu, cs[3].win)));
      ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
      EXPECT_EQ(d.dialect, b);
      EXPECT_EQ(program(b, d.menuparams, d.win), program(b, cs[3].menu, cs[3].win));
      std::vector<std::string> w = winstmts(cs[0].win, *a);
      // Only the second block is lowered, so its language has to be recognised whatever the letter
      // case. Its titles keep their case because lower() leaves quoted text alone, and the
      // comparison below depends on that.
      for (const std::string& l : winstmts(cs[3].win, *b)) w.push_back(lower(l));
      DesignRead s = readdesign(crlf(w));
      ASSERT_TRUE(s.ok) << s.fault.line << ": " << s.fault.what;
      EXPECT_EQ(s.dialect, b);
      EXPECT_EQ(winstmts(s.win, *b), winstmts(cs[3].win, *b));
    }
  }
}

// This needs the source tree at run time, since the sample is opened from disk and not built into
// the test.
TEST(DesignReader, TheShippedSampleIsWhatTheToolWrites) {
  const char* src = std::getenv("QUORVANE_SRC");
  // The environment variable wins if it is set and not empty. Otherwise the root is two
  // directories above this source file's own, which works only while the path the compiler was
  // given can still be reached from the working directory.
  std::filesystem::path root =
      src && *src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path() / "../..";
  // Binary mode keeps the CR LF pairs as they are on every platform; the last check compares
  // bytes.
  std::ifstream in(root / "docs/examples/TESTMENU.PAS", std::ios::binary);
  ASSERT_TRUE(in) << "no docs/examples/TESTMENU.PAS under " << root;
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function named sample instead of a string.
  const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DesignRead d = readdesign(sample);
  ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
  ASSERT_TRUE(d.menu);
  EXPECT_EQ(d.dialect, P);
  // The suffix read from the sample is passed on, so the sample may use another one than the
  // helper's default.
  EXPECT_EQ(crlf(program(P, d.menuparams, d.win, d.suffix)), sample);
}

// In each pair the two designs differ, so reading the first by mistake changes the text that is
// written again.
TEST(DesignReader, TheLastDesignOfTheFileIsRead) {
  const std::vector<OpenCase> cs = opencases();
  // Two programs, and a Basic one after a Pascal one in the same file.
  for (const Dialect* lang : dialects()) {
    DesignRead d = readdesign(crlf(program(lang, cs[0].menu, cs[0].win)) +
                              crlf(program(lang, cs[2].menu, cs[2].win)));
    ASSERT_TRUE(d.ok) << d.fault.what;
    EXPECT_EQ(program(lang, d.menuparams, d.win), program(lang, cs[2].menu, cs[2].win));
  }
  // Here the language changes along with the design. The item count of 4 belongs to the second
  // design, so fields left over from the first would show.
  DesignRead mixed = readdesign(crlf(program(P, cs[0].menu, cs[0].win)) +
                                crlf(program(B, cs[3].menu, cs[3].win)));
  ASSERT_TRUE(mixed.ok);
  EXPECT_EQ(mixed.dialect, B);
  EXPECT_EQ(mixed.menuparams.itemcount(), 4);
  // windows.txt: blocks in either language one after another.
  std::vector<std::string> w = winstmts(cs[0].win, *B);
  // The Pascal block follows the Basic one with no line between them; the reader has to find the
  // border from the statements themselves.
  for (const std::string& l : winstmts(cs[2].win, *P)) w.push_back(l);
  DesignRead win = readdesign(crlf(w));
  ASSERT_TRUE(win.ok);
  EXPECT_EQ(win.dialect, P);
  EXPECT_EQ(winstmts(win.win, *P), winstmts(cs[2].win, *P));
}

// The table changes layout and surrounding code but none of the values checked in the loop, so one
// set of expectations serves all rows and both languages.
TEST(DesignReader, FilesAPersonWorkedOn) {
  const OpenCase c = opencases()[0];
  // These texts have bare "\n" line ends, which is why the multi-line patterns below are written
  // with "\n".
  const std::string pas = lf(program(P, c.menu, c.win)), bas = lf(program(B, c.menu, c.win));
  struct Edit {
    const char* what;
    const Dialect* lang;
    std::string text;
  };
  // The code put into the case arms is chosen to mislead: a second openwin and titlewin, which
  // must not replace the menu's own window, and a nested SELECT CASE whose CASE 1 must not count
  // as an arm of the menu.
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
    // In the Pascal text the digits are taken from the unit's name. The last row writes it as
    // zok73 on the same line as crt, and 73 must still be found.
    EXPECT_EQ(d.suffix, "73");
    EXPECT_EQ(d.menuparams.itemcount(), 3);
    EXPECT_EQ(d.menuparams.item(1), "Open");
    EXPECT_EQ(d.menuparams.startpos(), 2);
    // The Pascal text says true, or TRUE in one row, and the field holds 1 for it.
    EXPECT_EQ(d.menuparams.flon(), 1);
    EXPECT_EQ(d.menuparams.hlback(), 7);
    // Both languages give the same name: in the Pascal text it is the argument of makevmenu, in
    // the Basic text the name of the SUB.
    EXPECT_EQ(d.menuparams.procname(), "Mainrec");
    EXPECT_EQ(d.win.title(1), "Top left");
    // The leading blank belongs to the title and must survive the reading.
    EXPECT_EQ(d.win.title(6), " right");
    EXPECT_EQ(d.win.textfore(), 14);
  }
  // One row of the table is read again here, because the loop leaves out the two fields that row
  // changes. The fourth number of openwin goes from 40 to 30 and arrives as cols(); the second
  // title becomes Mine.
  DesignRead d = readdesign(edited(edited(pas, "(5,10,12,40,", "(5,10,12,30,"), "'Main'", "'Mine'"));
  EXPECT_EQ(d.win.cols(), 30);
  EXPECT_EQ(d.win.title(2), "Mine");
}

// Valid code laid out as a programmer may lay it out reads as the compiler
// would read it: every statement of a line, the last assignment of a field,
// comments anywhere, statements over several lines, any line ends, a
// byte-order mark, and a program whose asterisk lines are gone.
TEST(DesignReader, StatementsReadAsTheLanguageReadsThem) {
  const OpenCase c = opencases()[0];
  // Unlike the test before, these texts have CR LF line ends, so patterns that span lines must
  // contain "\r\n".
  const std::string pas = crlf(program(P, c.menu, c.win)), bas = crlf(program(B, c.menu, c.win));
  // The asterisk lines exactly as generated, line end included, so that replacing them with
  // nothing removes whole lines. The Pascal text has two; the row that drops just the closing one
  // finds it with rfind.
  const std::string frameP = "{ " + std::string(56, '*') + " }\r\n", frameB = "'" + std::string(56, '*') + "\r\n";
  struct Case {
    const char* what;
    const Dialect* lang;
    std::string text;
    // A plain function pointer, so the lambdas in the table must capture nothing. It applies to
    // the expected design the same change that the edit makes in the text.
    void (*change)(MenuParams&, WinParams&);  // what the edit changed, or none
  };
  // For rows that change only the layout: the design read must equal the one the text was made
  // from.
  auto none = [](MenuParams&, WinParams&) {};
  // Rows that set a field twice show which value counts: with "bartype := 3; bartype := 2;" the
  // expected design gets 2. Rows that put comment marks or a semicolon inside quotes expect them
  // back as part of the text.
  const std::vector<Case> cases = {
      {"three statements on a line", P,
       edited(pas, "    itemcount := 3;\r\n    startpos  := 2;\r\n    curntpos  := 0;",
              "    itemcount := 3; startpos := 2; curntpos := 0;"),
       none},
      {"the last assignment on a line wins", P,
       edited(pas, "    bartype   := 1;", "    bartype   := 3; bartype := 2;"),
       [](MenuParams& m, WinParams&) { m.setbartype(2); }},
      {"a later line sets it again", P,
       edited(pas, "    noattr    := attr(8,1);", "    noattr    := attr(8,1);\r\n    startpos := 3;"),
       [](MenuParams& m, WinParams&) { m.setstartpos(3); }},
      {"comments inside statements", P,
       edited(edited(edited(pas, "itemcount := 3;", "itemcount := { n } 3;"), "startpos  :=",
                     "startpos (* two *) :="),
              "curntpos  := 0;", "curntpos  := 0; // none yet"),
       none},
      {"a comment over two lines inside a call", P,
       edited(pas, "openwin(5,10,", "openwin(5,10, { rows,\r\n  then cols }"), none},
      {"calls over several lines", P,
       edited(edited(pas, "openwin(5,10,", "openwin(5,10,\r\n          "), "attr(15,1),2,",
              "attr(15,1),\r\n  2,"),
       none},
      {"a directive and comment marks inside texts", P,
       edited(edited(edited(pas, "Uses", "{$mode tp}\r\nUses"), "'Open'", "'{Open}'"), "'Esc'",
              "'(*//;*)'"),
       [](MenuParams& m, WinParams& w) {
         // Inside quotes the braces are ordinary characters, so the item keeps them and is not
         // emptied as a comment would be.
         m.setitem(1, "{Open}");
         w.settitle(5, "(*//;*)");
       }},
      {"a character code beside a text", P, edited(pas, "'Main'", "'Ma'#105'n'"), none},
      {"the asterisk lines deleted", P, edited(pas, frameP, ""), none},
      {"the closing asterisk line deleted", P,
       pas.substr(0, pas.rfind(frameP)) + pas.substr(pas.rfind(frameP) + frameP.size()), none},
      {"a byte-order mark", P, "\xEF\xBB\xBF" + pas, none},
      {"CR line ends", P, edited(pas, "\r\n", "\r"), none},
      {"LF line ends", P, edited(pas, "\r\n", "\n"), none},
      {"Basic: statements joined by colons, the last wins", B,
       edited(edited(bas, " mitemcount = 3\r\n mstartpos  = 2", " mitemcount = 3 : mstartpos = 2"),
              " mbartype   = 1", " mbartype = 3: mbartype = 2"),
       [](MenuParams& m, WinParams&) { m.setbartype(2); }},
      {"Basic: ' and REM comments", B,
       edited(edited(bas, " mitemcount = 3", " mitemcount = 3 ' three\r\nREM the rest: the same"),
              "SUB Mainrec", "rem the menu\r\nSUB Mainrec ' it runs the menu"),
       none},
      {"Basic: a call carried on with _", B,
       edited(bas, "FNAttr(15,1),2,", "FNAttr(15,1), _\r\n   2,"), none},
      {"Basic: CHR$(34) where the generator would put it, or anywhere", B,
       edited(bas, "\"say \" + CHR$(34) + \"hi\" + CHR$(34) + \"\"",
              "\"say \" + chr$( 34 ) + \"hi\" + CHR$(34)"),
       none},
      {"Basic: the asterisk lines deleted", B, edited(bas, frameB, ""), none},
      {"Basic: a byte-order mark and CR line ends", B, "\xEF\xBB\xBF" + edited(bas, "\r\n", "\r"),
       none},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DesignRead d = readdesign(k.text);
    ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
    ASSERT_TRUE(d.menu);
    EXPECT_EQ(d.dialect, k.lang);
    // The suffix needs its own check: the comparison at the end of the loop writes both programs
    // with the helper's default and would not notice a wrong one.
    EXPECT_EQ(d.suffix, "73");
    // The expected design starts as a copy of the original and gets only the row's change.
    // Comparing whole programs then also catches an edit that disturbed some other field.
    MenuParams m = c.menu;
    WinParams w = c.win;
    k.change(m, w);
    EXPECT_EQ(program(k.lang, d.menuparams, d.win), program(k.lang, m, w));
  }

  // windows.txt laid out by hand reads the same way.
  const std::string win = crlf(winstmts(c.win, *P)), basw = crlf(winstmts(c.win, *B));
  const std::vector<std::pair<const char*, std::string>> wins = {
      {"a byte-order mark", "\xEF\xBB\xBF" + win},
      {"CR line ends", edited(win, "\r\n", "\r")},
      {"two statements on a line, and a comment", edited(edited(win, ");\r\nTitlewin(1", "); Titlewin(1"),
                                                         "(5,10,", "(5, { row, col } 10,")},
      {"a call over two lines", edited(win, "(5,10,", "(5,\r\n  10,")},
      {"Basic: a comment, and a call carried on", edited(edited(basw, "(5,10,", "(5, _\r\n 10,"),
                                                         "\"Main\")", "\"Main\") ' the name")},
  };
  for (const auto& [what, text] : wins) {
    SCOPED_TRACE(what);
    DesignRead d = readdesign(text);
    ASSERT_TRUE(d.ok) << d.fault.line << ": " << d.fault.what;
    EXPECT_FALSE(d.menu);
    // The next line dereferences the pointer to write both sides in the language the reader found,
    // so a null must stop the test here.
    ASSERT_NE(d.dialect, nullptr);
    EXPECT_EQ(winstmts(d.win, *d.dialect), winstmts(c.win, *d.dialect));
  }
}

// What no compiler would take is refused at the line where it stands,
// however the statement is laid out, and a menu program is never read as
// its window alone.
TEST(DesignReader, WhatTheLanguageRefusesIsRefusedAtItsLine) {
  const OpenCase c = opencases()[0];
  const std::string pas = crlf(program(P, c.menu, c.win)), bas = crlf(program(B, c.menu, c.win));
  const std::string frameP = "{ " + std::string(56, '*') + " }\r\n";
  struct Bad {
    const char* what;
    std::string text;
    int line;
    const char* fault;
  };
  const std::vector<Bad> bad = {
      {"a semicolon left out runs into the next statement",
       edited(pas, "    bartype   := 1;", "    bartype   := 1"), 23,
       "expected ; after the value of bartype, found \"flon      := true\""},
      {"a semicolon left out after a call", edited(pas, "'Main');", "'Main')"), 35,
       "expected ; after titlewin(...), found \"titlewin(3"},
      {"a fault on the second line of a call", edited(pas, "openwin(5,10,12,", "openwin(5,10,\r\n  1200,"),
       33, "openwin's rows is 1200"},
      {"an apostrophe left undoubled", edited(pas, "'it''s'", "'it's'"), 35,
       "expected ) after the text of title 3, found \"s')"},
      {"a text left open", edited(pas, "'Main'", "'Main"), 34, "expected the closing ' of title 2"},
      {"asterisk lines gone and no makevmenu: not taken for a window",
       edited(edited(pas, frameP, ""), "      makevmenu(Mainrec);\r\n", ""), 10,
       "has no makevmenu(...) call"},
      {"asterisk lines and Initmenu gone: not taken for a window either",
       edited(edited(pas, frameP, ""), "Procedure Initmenu;", "Procedure Setup;"), 2,
       "the menu program of lines 2 to 63 has no procedure Initmenu"},
      {"Basic: two statements without a colon", edited(bas, " mbartype   = 1", " mbartype   = 1 mflon = 1"), 16,
       "expected the end of the statement after the value of bartype"},
      {"Basic: something other than a text after +", edited(bas, "\"Main\"", "\"Main\" + x$"), 27,
       "expected a text between \" and \" or CHR$(34) after +"},
      {"Basic: a fault on the line a call is carried on to",
       edited(bas, "FNAttr(15,1),2,", "FNAttr(15,1), _\r\n   2000,"), 26,
       "openwin's border type is 2000"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    DesignRead d = readdesign(b.text);
    ASSERT_FALSE(d.ok);
    // Even a refused text must be marked as a menu program; otherwise its window statements could
    // pass for a windows.txt.
    EXPECT_TRUE(d.menu);
    EXPECT_EQ(d.fault.line, b.line) << d.fault.what;
    // The table holds only a part of each message, so wording around it may change without
    // breaking the test.
    EXPECT_NE(d.fault.what.find(b.fault), std::string::npos) << d.fault.what;
  }
}

// The ranges in these messages follow from the field widths, with a minus sign taking one place:
// three places hold -99 to 999, two hold -9 to 99. A number too big for 16 bits gets a message of
// its own, which quotes the digits as typed.
TEST(DesignReader, FaultsNameTheLineAndWhatWasExpected) {
  const OpenCase c = opencases()[0];
  const std::string pas = crlf(program(P, c.menu, c.win)), bas = crlf(program(B, c.menu, c.win));
  const std::string win = crlf(winstmts(c.win, *P));
  struct Bad {
    std::string text;
    int line;
    // Here this is the expected part of the message, and it also names the row in the trace; in
    // the table of the test before, the member of this name is only a label.
    const char* what;
  };
  // A wrong item count is reported on the line of itemcount, normally 18. Removing the item[3]
  // line above it makes that 17, adding an item[4] line makes it 19, and removing a case arm
  // further down leaves it at 18. A missing assignment has no line of its own and is reported on
  // Initmenu's. In the last row the escape character must appear as ? in the message, and the
  // quoted text is cut short with dots.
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
    // Only the refusal, the line and the message are checked for these rows, since they mix menu
    // programs, window statements and texts with no design.
    ASSERT_FALSE(d.ok);
    EXPECT_EQ(d.fault.line, b.line);
    EXPECT_NE(d.fault.what.find(b.what), std::string::npos) << d.fault.what;
  }
}

}  // namespace
