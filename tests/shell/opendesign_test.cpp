// --open through the whole program: a design saved, opened and saved again
// gives the same block byte for byte and the same preview; values the
// forms' rules reject open the form with its warning; the suffix.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "menudesign/menudesign.h"
#include "menudesign/menuprogs.h"
#include "shared/liveness.h"
#include "shared/sharedstate.h"
#include "shell/opendesign.h"
#include "support/full/designtest.h"
#include "support/full/opendesigns.h"
#include "support/scratchdir.h"
#include "windesign/windesign.h"
#include "windesign/winstmts.h"

namespace {

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

const Dialect* const P = &kPascalDialect;
const Dialect* const B = &kBasicDialect;

std::vector<std::string> program(const Dialect* lang, const MenuParams& m, const WinParams& w) {
  return menuprogram(*lang, m, w, "80");
}

// The whole program started with --open FILE (and more arguments), run on
// `keys` ("Space" first ends the splash) until it ends or wants a key.
struct Opened {
  std::vector<std::string> args;
  FreshAll f;
  OpenOutcome o;
  RunResult r;
  Opened(const std::string& file, const std::string& keys, std::vector<std::string> more = {})
      : args(argsfor(file, more)), f(false, args), o(openfromargs(args)) {
    EXPECT_EQ(o.error, "");
    f.keys(keys);
    r = runwhole(&o.design);
  }
  static std::vector<std::string> argsfor(const std::string& file, std::vector<std::string> more) {
    std::vector<std::string> a = {"quorvane", "--open", file};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
};

// Where two screens differ first, for a failure message.
std::string firstdiff(const Frame& a, const Frame& b) {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      if (a.ch(r, c) != b.ch(r, c) || a.attrib(r, c) != b.attrib(r, c))
        return "row " + std::to_string(r) + " col " + std::to_string(c) + ": " +
               std::to_string(a.ch(r, c)) + "/" + std::to_string(a.attrib(r, c)) + " against " +
               std::to_string(b.ch(r, c)) + "/" + std::to_string(b.attrib(r, c));
  return "cursor or mode";
}

// The preview as View shows it for the design put straight into the records.
Frame preview(const OpenCase& c, bool menu) {
  FreshAll f;
  initmenus();
  wd.winparams = c.win;
  md.menuparams = c.menu;
  windowpassed();
  menupassed();
  EXPECT_FALSE(runs(menu ? viewmenu : viewwin));
  Frame s = screen();
  while (wl.wintop > 0) closewin();
  return s;
}

TEST(OpenDesign, MenuProgramsSavedAgainAreTheSameBytesAndTheSamePreview) {
  for (const OpenCase& c : opencases()) {
    for (const Dialect* lang : dialects()) {
      SCOPED_TRACE(std::string(c.name) + " " + lang->name);
      ScratchDir dir;
      const std::string file = std::string("menu1") + lang->extension;
      const std::string block = crlf(program(lang, c.menu, c.win));
      writefile(file, block);
      const Frame before = preview(c, true);
      {
        Opened view(file, "Space Down Right Up Enter");  // Vertical Menus, View Current Menu
        EXPECT_FALSE(view.r.ended);
        Frame s = screen();
        EXPECT_TRUE(s.cells == before.cells) << firstdiff(s, before) << "\n" << dump(s);
        while (wl.wintop > 0) closewin();
      }
      // Save Menu Parameters; the language and the names are the file's.
      Opened save(file, "Space Down Right Down Enter Enter F2 Idle Space Esc Esc");
      EXPECT_TRUE(save.r.ended);
      EXPECT_EQ(save.r.code, 0);
      EXPECT_EQ(readfile(file), block + block);
    }
  }
}

TEST(OpenDesign, WindowsTxtSavedAgainIsTheSameBytesAndTheSamePreview) {
  for (const OpenCase& c : opencases()) {
    for (const Dialect* lang : dialects()) {
      SCOPED_TRACE(std::string(c.name) + " " + lang->name);
      ScratchDir dir;
      // A block of another window first: the last one is read.
      const std::string earlier = crlf(winstmts(opencases()[1].win, lang == P ? *B : *P));
      const std::string block = crlf(winstmts(c.win, *lang));
      writefile("windows.txt", earlier + block);
      const Frame before = preview(c, false);
      {
        Opened view("windows.txt", "Space Down Up Enter");  // Windows, View Current Window
        EXPECT_FALSE(view.r.ended);
        Frame s = screen();
        EXPECT_TRUE(s.cells == before.cells) << firstdiff(s, before) << "\n" << dump(s);
        while (wl.wintop > 0) closewin();
      }
      Opened save("windows.txt", "Space Down Down Enter Enter Idle Space Esc Esc");
      EXPECT_TRUE(save.r.ended);
      EXPECT_EQ(readfile("windows.txt"), earlier + block + block);
    }
  }
}

// The names came from a file system blind to letter case: saved again, a
// design opened as X.PAS goes back into X.PAS (not a new X.pas beside it),
// and the message names the file written.
TEST(OpenDesign, ASaveGoesToTheFileOfTheSameNameWhateverItsLetterCase) {
  const OpenCase c = opencases()[0];
  const std::string pas = crlf(program(P, c.menu, c.win)), bas = crlf(program(B, c.menu, c.win));
  const std::string win = crlf(winstmts(c.win, *P));
  const std::string menusave = "Space Down Right Down Enter Enter F2 Idle";
  const std::string winsave = "Space Down Down Enter Enter Idle";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // there before, the first opened
    std::string keys;
    std::string written, block;  // the file that grows by `block`
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"X.PAS", {{"X.PAS", pas}}, menusave, "X.PAS", pas, "X.PAS"},
      {"Menu1.Bas", {{"Menu1.Bas", bas}}, menusave, "Menu1.Bas", bas, "MENU1.BAS"},
      {"WINDOWS.TXT", {{"WINDOWS.TXT", win}}, winsave, "WINDOWS.TXT", win, "WINDOWS.TXT"},
      {"the one opened among two", {{"X.PAS", pas}, {"x.PAs", "other"}}, menusave, "X.PAS", pas,
       "X.PAS"},
      {"an exact name wins; the message tells it from its capitals", {{"windows.txt", win},
       {"WINDOWS.TXT", "other"}}, winsave, "windows.txt", win, "windows.txt"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScratchDir dir;
    for (const auto& [name, text] : k.files) writefile(name, text);
    Opened o(k.files[0].first, k.keys);
    EXPECT_FALSE(o.r.ended);
    EXPECT_NE(rowtext(screen(), 19).find(std::string(" CODE APPENDED TO ") + k.shown + " FILE "),
              std::string::npos) << dump(screen());
    while (wl.wintop > 0) closewin();
    for (const auto& [name, text] : k.files)
      EXPECT_EQ(readfile(name), name == k.written ? text + k.block : text) << name;
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) n += e.is_regular_file();
    EXPECT_EQ(n, int(k.files.size())) << "no new file beside them";
  }
}

TEST(OpenDesign, AcceptedValuesLeaveTheItemsLiveAsTheFormsWould) {
  ScratchDir dir;
  const OpenCase c = opencases()[0];
  writefile("TESTMENU.BAS", crlf(program(B, c.menu, c.win)));
  Opened o("TESTMENU.BAS", "Space");
  EXPECT_FALSE(o.r.ended);
  EXPECT_EQ(sh.winmenu.liveitem, "1111");
  EXPECT_EQ(sh.vertmenu.liveitem, "1111");
  EXPECT_EQ(sh.vertmenu.startpos, 2);
  EXPECT_EQ(sh.langmenu.curntpos, 1);      // Save offers Basic
  EXPECT_EQ(md.menuparams.filename(), "");  // the default file: an empty name writes it
  EXPECT_EQ(sh.libsuffix, "80");
  EXPECT_EQ(wl.wintop, 1);  // only the menu bar: no form, no warning
  // The suffix given after the file wins over the file's.
  Opened given("TESTMENU.BAS", "Space", {"90"});
  EXPECT_EQ(sh.libsuffix, "90");
}

TEST(OpenDesign, RejectedValuesOpenTheFormWithTheRulesWarning) {
  struct Case {
    const char* what;
    std::string from, to;  // the edit to a valid program
    bool windowform;        // which form shows
    const char* message;
  };
  const std::vector<Case> cases = {
      {"row 0", "openwin(5,10,", "openwin(0,10,", true, "Row must be 1 or greater!"},
      {"col + cols 80", "openwin(5,10,12,40,", "openwin(5,40,12,40,", true,
       "Col + Cols must be less than 78!"},
      {"bar type 5", "bartype   := 1;", "bartype   := 5;", false, "Invalid Bar Type!"},
      {"no live item", "liveitem  := '101';", "liveitem  := '';", false,
       "Live Item can not be null!"},
  };
  const OpenCase c = opencases()[0];
  const std::string pas = crlf(program(P, c.menu, c.win));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScratchDir dir;
    std::string text = pas;
    text.replace(text.find(k.from), k.from.size(), k.to);
    writefile("m.pas", text);
    Opened o("m.pas", "Space");
    EXPECT_FALSE(o.r.ended);
    Frame s = screen();
    // The form's own labels behind the warning, and the values as read.
    EXPECT_NE(rowtext(s, k.windowform ? 8 : 6).find(k.windowform ? "Starting Column:" : "Item[ 1]:"),
              std::string::npos) << dump(s);
    EXPECT_NE(rowtext(s, 6).find(k.windowform ? "1. Top left" : "Open"), std::string::npos);
    EXPECT_NE(rowtext(s, 12).find(k.message), std::string::npos) << dump(s);
    EXPECT_NE(rowtext(s, 14).find("Recheck data at this time [Y / N]?"), std::string::npos);
    // Over the whole main screen: the bar shows its items, as after the splash.
    EXPECT_NE(rowtext(s, 2).find("Windows"), std::string::npos) << dump(s);
    EXPECT_NE(rowtext(s, 2).find("Quit"), std::string::npos);
    while (wl.wintop > 0) closewin();
  }
  // N leaves the form with the dependent items inactive; Y edits the values.
  ScratchDir dir;
  std::string text = pas;
  text.replace(text.find("openwin(5,"), 10, "openwin(0,");
  writefile("m.pas", text);
  Opened no("m.pas", "Space n");
  EXPECT_EQ(sh.winmenu.liveitem, "0101");
  EXPECT_EQ(sh.vertmenu.liveitem, "0001");
  EXPECT_EQ(wd.winparams.row(), 0);
  EXPECT_EQ(md.menuparams.itemcount(), 3);  // kept for when the window is put right
  while (wl.wintop > 0) closewin();
  // Y, then the row typed right and Esc: the window passes, then the menu is checked.
  Opened yes("m.pas", "Space y Down '5' Esc");
  EXPECT_EQ(wd.winparams.row(), 5);
  EXPECT_EQ(sh.winmenu.liveitem, "1111");
  EXPECT_EQ(sh.vertmenu.liveitem, "1111");
  while (wl.wintop > 0) closewin();
}

}  // namespace
