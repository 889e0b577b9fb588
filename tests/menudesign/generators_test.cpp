// The text of the two menu programs: whole programs for a small menu, line
// counts, and the values that are written in a particular way.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "mdfixture.h"
#include "menudesign/fillstr.h"
#include "menudesign/menuprogs.h"
#include "programs.h"

namespace {

using Generators = MenuDesignTest;

// The line of `lines` that starts with `head`, or "" when none does.
std::string linewith(const std::vector<std::string>& lines, const std::string& head) {
  // The first match wins, so a head must be long enough to be unique: "    item[1]" with its
  // bracket does not match item[12]. A line shorter than the head compares unequal and is passed
  // over.
  for (const std::string& l : lines)
    if (l.compare(0, head.size(), head) == 0) return l;
  // No line found shows up in the caller's EXPECT_EQ as an empty string against the expected text.
  return "";
}

TEST(Fillstr, CopiesOfOneCharacter) {
  EXPECT_EQ(fillstr(0, '*'), "");
  EXPECT_EQ(fillstr(3, '*'), "***");
  EXPECT_EQ(fillstr(255, 'x'), std::string(255, 'x'));
}

TEST_F(Generators, WholeProgramsFromTheTemplates) {
  smallmenu();
  EXPECT_EQ(crlf(pasmenulines(mp(), wp(), "73")), pascalprogram());
  // The Pascal program uses this name for its record, the Basic program for its sub. It is
  // therefore changed between the two comparisons.
  mp().setprocname("Mainmenu");
  EXPECT_EQ(crlf(basmenulines(mp(), wp(), "73")), basicprogram());
  EXPECT_EQ(pasmenulines(mp(), wp(), "73").size(), 63u);
  EXPECT_EQ(basmenulines(mp(), wp(), "73").size(), 50u);
  // The frame lines: 60 and 57 characters.
  EXPECT_EQ(pasmenulines(mp(), wp(), "73").front().size(), 60u);
  // Both frames hold 56 asterisks: "{ " and " }" add four characters, the Basic apostrophe one.
  EXPECT_EQ(basmenulines(mp(), wp(), "73").front().size(), 57u);
}

TEST_F(Generators, LineCounts) {
  struct Case {
    int n, titles;
  };
  for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{15, 6}, Case{7, 1}}) {
    SCOPED_TRACE(std::to_string(c.n) + " items, " + std::to_string(c.titles) + " titles");
    menu({}, "1");
    mp().setitemcount(int16(c.n));
    for (int i = 1; i <= c.n; ++i) mp().setitem(i, "item");
    // Blank titles are written too, since the window is not refilled between cases: after the case
    // with six titles, the last one must clear titles 2 to 6.
    for (int k = 1; k <= 6; ++k) wp().settitle(k, k <= c.titles ? "t" : "");
    // An item costs two lines, its assignment and its case arm, and a title that is not empty
    // costs one. Fifteen items and six titles give 55 + 30 + 6 = 91 lines here and 42 + 30 + 6 =
    // 78 in Basic.
    EXPECT_EQ(pasmenulines(mp(), wp(), "73").size(), std::size_t(55 + 2 * c.n + c.titles));
    EXPECT_EQ(basmenulines(mp(), wp(), "73").size(), std::size_t(42 + 2 * c.n + c.titles));
  }
}

TEST_F(Generators, ValuesAsTheyAreWritten) {
  smallmenu();
  mp().setflon(0);
  mp().setcurntpos(0);
  mp().seti(MenuParams::HLFORE, -1);
  mp().seti(MenuParams::NOBACK, -99);
  wp().seti(WinParams::TEXTFORE, -7);
  wp().seti(WinParams::BORDERTYPE, -3);
  wp().settitlefore(5, -2);
  mp().setitem(1, "Bob's");
  mp().setitem(2, "say \"hi\"");
  mp().setliveitem("1'0");
  wp().settitle(2, "it's");
  std::vector<std::string> p = pasmenulines(mp(), wp(), "9b");
  EXPECT_EQ(linewith(p, "    flon"), "    flon      := false;");
  EXPECT_EQ(linewith(p, "    curntpos"), "    curntpos  := 0;");
  EXPECT_EQ(linewith(p, "    hlattr"), "    hlattr    := attr(-1,7);");
  EXPECT_EQ(linewith(p, "    noattr"), "    noattr    := attr(8,-99);");
  EXPECT_EQ(linewith(p, "  openwin"), "  openwin(5,20,10,40,attr(-7,1),attr(15,1),-3,attr(8,0),2,1);");
  EXPECT_EQ(linewith(p, "  titlewin(5"), "  titlewin(5,attr(-2,1),'Esc');");
  // An apostrophe inside a text is doubled, so the program compiles.
  EXPECT_EQ(linewith(p, "    item[1]"), "    item[1]   := 'Bob''s';");
  EXPECT_EQ(linewith(p, "    item[2]"), "    item[2]   := 'say \"hi\"';");
  EXPECT_EQ(linewith(p, "    liveitem"), "    liveitem  := '1''0';");
  EXPECT_EQ(linewith(p, "  titlewin(2"), "  titlewin(2,attr(15,4),'it''s');");
  EXPECT_EQ(p[4], "  ZOK9b;");

  std::vector<std::string> b = basmenulines(mp(), wp(), "9b");
  EXPECT_EQ(linewith(b, " mflon"), " mflon      = 0");
  EXPECT_EQ(linewith(b, " mcurntpos"), " mcurntpos  = 0");
  EXPECT_EQ(linewith(b, " mhlattr"), " mhlattr    = FNAttr(-1,7)");
  EXPECT_EQ(linewith(b, " mnoattr"), " mnoattr    = FNAttr(8,-99)");
  EXPECT_EQ(linewith(b, " CALL Openwin"),
            " CALL Openwin(5,20,10,40,FNAttr(-7,1),FNAttr(15,1),-3,FNAttr(8,0),2,1)");
  // A double quote cannot stand inside a Basic string: it is joined on as CHR$(34).
  EXPECT_EQ(linewith(b, " mitem$(2)"), " mitem$(2)  = \"say \" + CHR$(34) + \"hi\" + CHR$(34) + \"\"");
  EXPECT_EQ(linewith(b, " mitem$(1)"), " mitem$(1)  = \"Bob's\"");
  EXPECT_EQ(b[2], "$INCLUDE \"ZUV9b.INC\"");

  mp().setflon(1);
  EXPECT_EQ(linewith(pasmenulines(mp(), wp(), "73"), "    flon"), "    flon      := true;");
  EXPECT_EQ(linewith(basmenulines(mp(), wp(), "73"), " mflon"), " mflon      = 1");

  // Item numbers of two digits, and the case arms.
  menu({}, "1");
  mp().setitemcount(12);
  p = pasmenulines(mp(), wp(), "73");
  EXPECT_EQ(linewith(p, "    item[12]"), "    item[12]   := '';");
  EXPECT_EQ(linewith(p, "        12 :"), "        12 : begin end;");
  b = basmenulines(mp(), wp(), "73");
  EXPECT_EQ(linewith(b, "   CASE 12"), "   CASE 12 :");
  EXPECT_EQ(b[4], "DIM mitem$(12)");
}

TEST_F(Generators, EmptyNamesLeaveEmptyIdentifiers) {
  smallmenu();
  mp().setprocname("");
  mp().setmenuname("");
  std::vector<std::string> p = pasmenulines(mp(), wp(), "73");
  EXPECT_EQ(p[7], "   : vmenurec;");
  // The search minds case: "Procedure Initmenu;" comes earlier but begins with a capital, so this
  // finds the menu's own procedure.
  EXPECT_EQ(linewith(p, "procedure"), "procedure ;");
  std::vector<std::string> b = basmenulines(mp(), wp(), "73");
  // The fixed index holds for three items, as each item adds a line to Initmenu above it.
  EXPECT_EQ(b[22], "SUB ");
  EXPECT_EQ(b[4], "DIM mitem$(3)");  // the prefix of an empty name
}

TEST(BasicNames, CaseAndPrefix) {
  struct Case {
    const char* typed;
    const char* name;
    char prefix;
  };
  // The prefix is the first character of the converted name plus 32: M is 77 and gives 109, m; the
  // digit 1 is 49 and gives 81, Q. Where that would be f or F the expected prefix is m, because f
  // before a name such as noattr would begin with FN.
  const Case cases[] = {
      {"MAINMENU", "Mainmenu", 'm'}, {"my_Menu", "My_menu", 'm'}, {"1stMenu", "1stmenu", 'Q'},
      {"zed", "Zed", 'z'},           {"a", "A", 'a'},             {"", "", 'm'},
      {"Q2X", "Q2x", 'q'},           {"FileMenu", "Filemenu", 'm'}, {"f", "F", 'm'},
      {"&menu", "&menu", 'm'},  // & is 32 below F
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(basname(c.typed), c.name);
    EXPECT_EQ(menuprefix(basname(c.typed)), c.prefix);
  }
  // The prefix is the character 32 codes on, whatever it is.
  EXPECT_EQ(menuprefix("_x"), char(127));
  // 0xE5 is 229, and 229 + 32 = 261 wraps around in one byte to 5.
  EXPECT_EQ(menuprefix("\xE5"), char(0x05));
  // Only the letters a to z change case.
  EXPECT_EQ(basname("\x82\x90X"), "\x82\x90x");
}

TEST_F(Generators, BasicPrefixThroughTheProgram) {
  smallmenu();
  mp().setprocname("1stMenu");
  std::vector<std::string> b = basmenulines(mp(), wp(), "73");
  EXPECT_EQ(b[4], "DIM Qitem$(3)");
  EXPECT_EQ(b[7].substr(0, 28), " SHARED Qitem$(),Qliveitem$,");
  EXPECT_EQ(linewith(b, "   SELECT"), "   SELECT CASE Qcurntpos");
  // basmenulines does not convert the name: the capital M survives, where basname would give
  // 1stmenu. A caller that wants Basic's spelling has to store it first.
  EXPECT_EQ(linewith(b, "CALL 1st"), "CALL 1stMenu");  // the name as stored
}

// Basic takes every name that begins with FN for a DEF FN function: only
// the library's FNAttr may begin so, whatever letter the sub name starts with.
TEST_F(Generators, NoBasicVariableBeginsWithFN) {
  smallmenu();
  // F, f and & are the first characters that could lead to an f or F prefix. Nmenu puts an n in
  // front, and Main is the plain case.
  for (const char* name : {"FileMenu", "fnkeys", "Nmenu", "&x", "Main"}) {
    SCOPED_TRACE(name);
    mp().setprocname(name);
    for (const std::string& line : basmenulines(mp(), wp(), "73")) {
      // Frame lines are comments, and a sub may itself be called fnkeys, so lines that name it are
      // passed over. The heads must stand in column one, so the indented library calls are still
      // searched.
      if (line.rfind("'", 0) == 0 || line.rfind("SUB ", 0) == 0 || line.rfind("CALL ", 0) == 0) continue;
      // i + 2 <= size keeps line[i + 1] inside the line and skips lines of fewer than two
      // characters.
      for (std::size_t i = 0; i + 2 <= line.size(); ++i) {
        // Only the start of a name counts, so an FN in the middle of a longer word is not taken
        // for one.
        bool starts = i == 0 || !(std::isalnum(byte(line[i - 1])) || line[i - 1] == '$');
        if (starts && std::toupper(byte(line[i])) == 'F' && std::toupper(byte(line[i + 1])) == 'N') {
          // The search above ignores case, but this comparison does not: only the exact spelling
          // FNAttr with its bracket passes.
          EXPECT_EQ(line.compare(i, 7, "FNAttr("), 0) << line;
        }
      }
    }
  }
}

}  // namespace
