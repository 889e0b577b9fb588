// Designs named by number, and a unit written from them: through the whole
// program, a design opened out of a unit (FILE:N) and saved again appends
// its block byte for byte to the file it came from; --open FILE:N opens that
// design; and what --unit refuses, with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "menudesign/menuprogs.h"
#include "shared/sharedstate.h"
#include "shell/opendesign.h"
#include "shell/writeunit.h"
#include "support/full/designtest.h"
#include "support/full/opendesigns.h"
#include "support/scratchdir.h"
#include "windesign/windesign.h"
#include "windesign/winstmts.h"

namespace {

// The last line gets its CR LF too, so blocks can be joined with + and compared byte for byte with
// a file that was appended to.
std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// The whole program started with --open NAME, run on `keys`.
struct Opened {
  // Members are built in the order they are declared, and that order matters: f and o both read
  // args, and f sets up fresh state before openfromargs reads the design.
  std::vector<std::string> args;
  FreshAll f;
  OpenOutcome o;
  RunResult r;
  Opened(const std::string& name, const std::string& keys)
      : args{"quorvane", "--open", name}, f(false, args), o(openfromargs(args)) {
    EXPECT_EQ(o.error, "");
    f.keys(keys);
    // The design is handed over by address and lives in this object, so it outlasts the run. A run
    // whose keys give out in the middle of a form leaves its windows open; the loop closes them so
    // that the next Opened starts with none.
    r = runwhole(&o.design);
    while (wl.wintop > 0) closewin();
  }
};

// Builds the arguments as the command line would give them, program name first, and returns
// writeunit's status: 0 when the unit is written, 2 when it is refused with the reason in err.
int unit(std::vector<std::string> designs, std::string& err, const std::string& out = "screens.pas") {
  std::vector<std::string> args = {"quorvane", "--unit", out};
  args.insert(args.end(), designs.begin(), designs.end());
  return writeunit(args, err);
}

TEST(UnitDesigns, ADesignOpenedFromAUnitSavesItsOwnBlockWhereItCameFrom) {
  const std::vector<OpenCase> cases = opencases();
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const OpenCase& c = cases[k];
    // The language of the designs and that of the unit vary independently, so a Pascal design also
    // passes through a Basic include file and the other way round.
    for (const Dialect* lang : dialects())
      for (const char* out : {"screens.pas", "screens.bi"}) {
        SCOPED_TRACE(std::string(c.name) + " saved in " + lang->name + ", in " + out);
        ScratchDir dir;
        const std::string file = std::string("menu1") + lang->extension;
        // What the forms would save: the Basic save form tidies the name.
        MenuParams m = c.menu;
        if (!lang->menurecord) m.setprocname(basname(m.procname()));
        // Opened passes no suffix, and without one the program uses 73. A block saved with 80
        // therefore shows that the suffix was carried along with the design.
        const std::string block = crlf(menuprogram(*lang, m, c.win, "80"));
        writefile(file, block);
        // The neighbour is the next case's window, and the remainder wraps the last case round to
        // the first. With it on both sides of win, number 2 is neither the first nor the last
        // design, so taking the wrong one would show in the saved bytes.
        const std::string earlier = crlf(winstmts(cases[(k + 1) % cases.size()].win, *lang));
        const std::string win = crlf(winstmts(c.win, *lang));
        writefile("windows.txt", earlier + win + earlier);
        std::string err;
        // Both runs below open the unit, so there is no point in going on without it.
        ASSERT_EQ(unit({"main=" + file, "box=windows.txt:2"}, err, out), 0) << err;
        // Vertical Menus, Save Menu Parameters in the file's language, F2.
        Opened menu(std::string(out) + ":1", "Space Down Right Down Enter Enter F2 Idle Space Esc Esc");
        EXPECT_TRUE(menu.r.ended);
        // The save goes to the design's source file and not into the unit: the original block
        // stays and one identical copy follows it.
        EXPECT_TRUE(readfile(file) == block + block) << readfile(file);
        // Windows, Save Window Parameters in the file's language.
        Opened box(std::string(out) + ":2", "Space Down Down Enter Enter Idle Space Esc Esc");
        EXPECT_TRUE(box.r.ended);
        EXPECT_TRUE(readfile("windows.txt") == earlier + win + earlier + win) << readfile("windows.txt");
      }
  }
}

TEST(UnitDesigns, OpenWithANumberTakesThatDesignAndANameThatExistsIsTheFile) {
  ScratchDir dir;
  const std::vector<OpenCase> cases = opencases();
  // Three designs in mixed languages, each with a row of its own, so the row read back tells which
  // one was opened.
  writefile("windows.txt", crlf(winstmts(cases[0].win, kPascalDialect)) + crlf(winstmts(cases[2].win, kBasicDialect)) +
                               crlf(winstmts(cases[3].win, kPascalDialect)));
  struct Case {
    const char* name;
    int16 row;
    int lang;  // langmenu's position: 1 Basic, 2 Pascal
  };
  // Without a number the last design is taken, which is why the plain name and :3 expect the same
  // row, 21.
  for (const Case& k : {Case{"windows.txt:1", 5, 2}, Case{"windows.txt:2", 3, 1},
                        Case{"windows.txt", 21, 2}, Case{"windows.txt:3", 21, 2}}) {
    SCOPED_TRACE(k.name);
    Opened o(k.name, "Space");
    EXPECT_EQ(wd.winparams.row(), k.row);
    EXPECT_EQ(sh.langmenu.curntpos, k.lang);
  }
  // A file whose own name ends in a colon and a number is that file.
  writefile("windows.txt:2", crlf(winstmts(cases[1].win, kPascalDialect)));
  // The same argument gave row 3 above, as design 2 of windows.txt. Now that a file has that exact
  // name, row 1 shows that the file wins over the number.
  Opened literal("windows.txt:2", "Space");
  EXPECT_EQ(wd.winparams.row(), 1);
}

TEST(UnitDesigns, EachRefusalIsOneLineAndWritesNothing) {
  ScratchDir dir;
  const OpenCase c = opencases()[0];
  // The two menu programs differ only in the library suffix, 73 against 80, which is what the
  // refusal of mixed suffixes needs.
  writefile("MENU.PAS", crlf(pasmenulines(c.menu, c.win, "73")));
  writefile("OTHER.PAS", crlf(pasmenulines(c.menu, c.win, "80")));
  writefile("windows.txt", crlf(winstmts(c.win, kPascalDialect)));
  writefile("bad.txt", "Openwin(5,10,\r\n");
  writefile("screens.pas", "the unit as it was\r\n");
  struct Case {
    std::string out;
    std::vector<std::string> designs;
    std::string err;
  };
  // A unit declares open plus the design's name, and the name, an underscore and the item in
  // capitals for each item. So win would give openwin, and q_OPEN would give openq_OPEN, which
  // design openq already uses for one of its items.
  const std::vector<Case> cases = {
      {"screens.pas", {}, "--unit needs the file to write and at least one design: "
                          "quorvane --unit OUT.pas|OUT.bi NAME=FILE[:N]..."},
      {"screens.txt", {"a=MENU.PAS"},
       "screens.txt: the file to write ends in .pas or .pp (a Pascal unit) or .bi (a Basic include file)"},
      {"2screens.pas", {"a=MENU.PAS"},
       "2screens.pas: the unit is named after its file, and 2screens is not a Pascal identifier "
       "(a letter or _ first, then letters, digits and _)"},
      {"my-screens.pas", {"a=MENU.PAS"},
       "my-screens.pas: the unit is named after its file, and my-screens is not a Pascal "
       "identifier (a letter or _ first, then letters, digits and _)"},
      {"screens.pas", {"MENU.PAS"}, "MENU.PAS: expected NAME=FILE or NAME=FILE:N"},
      {"screens.pas", {"main-menu=MENU.PAS"},
       "main-menu=MENU.PAS: main-menu is not a Pascal identifier (a letter or _ first, then "
       "letters, digits and _)"},
      {"screens.pas", {"main=MENU.PAS", "Main=windows.txt"},
       "Main=windows.txt: the name Main is given twice (main=MENU.PAS); Pascal does not tell "
       "letter case apart"},
      {"screens.pas", {"win=windows.txt"},
       "win=windows.txt: the unit would declare openwin, which is the library's or the unit's "
       "own; choose another name"},
      {"screens.pas", {"openq=MENU.PAS", "q_OPEN=windows.txt"},
       "q_OPEN=windows.txt: the unit would declare openq_OPEN, which is also design openq's "
       "name; choose another name"},
      {"screens.bi", {"_main=MENU.PAS"},
       "_main=MENU.PAS: _main is not a Basic name (a letter first, then letters, digits and _)"},
      {"screens.bi", {"fnmain=MENU.PAS"},
       "fnmain=MENU.PAS: fnmain begins with FN, which Basic keeps for DEF FN functions"},
      {"screens.pas", {"main=MENU.PAS:2"},
       "MENU.PAS: there is no design 2 in it: it holds one, numbered 1 (quorvane --list MENU.PAS)"},
      {"screens.pas", {"main=MENU.PAS", "box=bad.txt"},
       "bad.txt:1: "},  // the reader says what it expected
      {"screens.pas", {"main=MENU.PAS", "other=OTHER.PAS"},
       "other=OTHER.PAS: its program names the library's suffix 80, but main=MENU.PAS names 73; "
       "the unit uses one library"},
      {"screens.pas", {"main=nosuch.pas"}, "cannot read nosuch.pas: No such file or directory"},
      {"MENU.PAS", {"main=MENU.PAS"},
       "main=MENU.PAS: MENU.PAS is the design's own file, which the unit would replace"},
      {"nosuch/screens.pas", {"main=MENU.PAS"},
       "cannot write nosuch/screens.pas: No such file or directory"},
  };
  for (const Case& k : cases) {
    // One case has no designs at all, and back() must not be called on an empty vector.
    SCOPED_TRACE(k.out + " " + (k.designs.empty() ? "" : k.designs.back()));
    std::string err;
    EXPECT_EQ(unit(k.designs, err, k.out), 2);
    // An expected text that ends in a space is compared only as a prefix; the others must match in
    // full.
    if (k.err.back() == ' ')
      EXPECT_EQ(err.substr(0, k.err.size()), k.err);
    else
      EXPECT_EQ(err, k.err);
    // The message comes without a line end, even where it quotes a system error.
    EXPECT_EQ(err.find('\n'), std::string::npos);
    std::vector<std::string> left;
    // The five files written at the start must be the only ones left. A sixth would be a unit
    // written in spite of the refusal, or a temporary.
    for (auto& e : std::filesystem::directory_iterator(".")) left.push_back(e.path().filename());
    EXPECT_EQ(left.size(), 5u) << "written: " << testing::PrintToString(left);
    // The count cannot show that an existing file was overwritten, so the old unit's text is
    // compared as well.
    EXPECT_EQ(readfile("screens.pas"), "the unit as it was\r\n");
  }
}

TEST(UnitDesigns, AUnitIsReplacedWholeOrNotAtAll) {
  ScratchDir dir;
  const OpenCase c = opencases()[0];
  writefile("MENU.PAS", crlf(pasmenulines(c.menu, c.win, "73")));
  std::string err;
  ASSERT_EQ(unit({"main=MENU.PAS"}, err), 0) << err;
  const std::string first = readfile("screens.pas");
  EXPECT_EQ(first.substr(0, 10), "{ screens:");
  // A design that no longer reads leaves the unit as it was.
  writefile("MENU.PAS", "{ broken }\r\n");
  EXPECT_EQ(unit({"main=MENU.PAS"}, err), 2);
  EXPECT_EQ(readfile("screens.pas"), first);
  // Its mode is kept, a link to it stays a link, and no temporary is left.
  MenuParams m = c.menu;
  // The changed item gives the new unit a constant the old one lacked, main_OPENED, so a fresh
  // write can be told from the unit left as it was.
  m.setitem(1, "Opened");
  writefile("MENU.PAS", crlf(pasmenulines(m, c.win, "73")));
  // 0640 differs from the 0644 a new file gets under the common umask of 022, so a replacement
  // that did not copy the mode would be noticed.
  chmod("screens.pas", 0640);
  std::filesystem::create_directory("gen");
  std::filesystem::rename("screens.pas", "gen/screens.pas");
  // The link takes the unit's old name while the unit itself now lies in gen. Renaming a new file
  // onto the link would turn it into a plain file and leave the one in gen out of date; the checks
  // below look at both.
  std::filesystem::create_symlink("gen/screens.pas", "screens.pas");
  ASSERT_EQ(unit({"main=MENU.PAS"}, err), 0) << err;
  EXPECT_TRUE(std::filesystem::is_symlink("screens.pas"));
  EXPECT_NE(readfile("gen/screens.pas").find("main_OPENED = 1;"), std::string::npos);
  EXPECT_EQ(std::filesystem::status("gen/screens.pas").permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
  std::vector<std::string> files;
  // The walk goes into gen as well, so a temporary beside the link or beside its target would be
  // found. Directory order is not fixed, hence the sort.
  for (auto& e : std::filesystem::recursive_directory_iterator(".")) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"./MENU.PAS", "./gen", "./gen/screens.pas", "./screens.pas"}));
  // A directory in the unit's place is not written over.
  std::filesystem::create_directory("dir.pas");
  EXPECT_EQ(unit({"main=MENU.PAS"}, err, "dir.pas"), 2);
  EXPECT_EQ(err, "cannot write dir.pas: Is a directory");
}

TEST(UnitDesigns, NamesAreIdentifiersOfTheUnitsLanguage) {
  struct Case {
    const char* name;
    bool pascal, basic;
  };
  // A reserved word such as begin is refused for Pascal only, a leading FN in either case for
  // Basic only. The last two names mark the length limit: 40 characters pass and 41 do not, in
  // both languages.
  const std::vector<Case> cases = {
      {"main", true, true},       {"Main2", true, true},       {"main_menu", true, true},
      {"_main", true, false},     {"2main", false, false},     {"main-menu", false, false},
      {"main menu", false, false}, {"", false, false},         {"m\xe9nu", false, false},
      {"begin", false, true},     {"FNmain", true, false},     {"fn", true, false},
      {"a234567890123456789012345678901234567890", true, true},
      {"a2345678901234567890123456789012345678901", false, false},
  };
  for (const Case& c : cases) {
    // namefault returns an empty string for a usable name and the complaint otherwise, so empty()
    // is compared with the expected verdict.
    EXPECT_EQ(namefault(c.name, kPascalDialect).empty(), c.pascal) << c.name << ": " << namefault(c.name, kPascalDialect);
    EXPECT_EQ(namefault(c.name, kBasicDialect).empty(), c.basic) << c.name << ": " << namefault(c.name, kBasicDialect);
  }
}

}  // namespace
