// A generated program looks exactly like the tool's preview of its design.
// For each design the menu program is generated, compiled against the
// library's unit and run in tmux; the same keys go to the program and to
// the tool's preview (in the headless machine, its frame then shown on
// the same terminal through the same backend); all 2,000 cells are
// compared: character, colours, blink and, in mono, the renditions.
//
// Where the two are meant to differ:
//  - the preview paints the screen background in the design's screen
//    colour; a program clears the screen in light grey on black. The
//    preview is therefore taken with a black background, which is what
//    a program's ClrScr leaves, and every cell is compared;
//  - the window preview adds "This is text." and the prompt of row 25;
//    the program made of the window statements does not, and those cells
//    are left out by taking the window as the preview opens it, before
//    the sample line;
//  - the menu preview runs its own menu loop, a program the library's
//    makevmenu. Their screens agree after the same keys; cells where they
//    may not are listed in `loopcells` (none so far).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menudesign/mdfixture.h"
#include "menudesign/menudesign.h"
#include "menudesign/menuprogs.h"
#include "pascal/pascalrun.h"
#include "support/full/freshall.h"
#include "support/scratchdir.h"
#include "windesign/winpreview.h"
#include "windesign/winstmts.h"

namespace {

using journeys::Grid;

struct Design {
  const char* what;
  std::function<void()> set;  // window and menu, on top of the fixture's
  std::vector<std::string> keys;  // key names both the script and tmux know
  bool mono = false;
};

void titles(std::initializer_list<int> places) {
  for (int k = 1; k <= 6; ++k) MenuDesignTest::wp().settitle(k, "");
  for (int k : places) {
    MenuDesignTest::wp().settitle(k, "T" + std::to_string(k));
    MenuDesignTest::wp().settitlefore(k, int16(9 + k));
    MenuDesignTest::wp().settitleback(k, int16(k % 8));
  }
}

void frame(int16 border, int16 shadow, int16 zoom) {
  auto& w = MenuDesignTest::wp();
  w.seti(WinParams::BORDERTYPE, border);
  w.seti(WinParams::SHADOWTYPE, shadow);
  w.seti(WinParams::SHADOWFORE, 8);
  w.seti(WinParams::SHADOWBACK, 0);
  w.seti(WinParams::ZOOM, zoom);
}

const std::vector<Design>& designs() {
  static const std::vector<Design> d = {
      {"one item, no frame, shadow 1, titles on top, bar 0, no first letters",
       [] {
         frame(0, 1, 0);
         titles({1, 2, 3});
         MenuDesignTest::menu({"Only"}, "1");
         MenuDesignTest::mp().setbartype(0);
         MenuDesignTest::mp().setflon(0);
       },
       {"Down"}},
      {"three items, one inactive, double frame, shadow 4, zoom, titles below, bar 1",
       [] {
         frame(2, 4, 1);
         titles({4, 5, 6});
         MenuDesignTest::menu({"Open", "Save", "Quit"}, "101");
       },
       {"Down", "Down"}},
      {"fifteen items, frame 8, shadow 7, bar 2, first letters",
       [] {
         MenuDesignTest::window(3, 10, 19, 50);
         frame(8, 7, 0);
         titles({2, 5});
         MenuDesignTest::menu({}, "111011101110111");
         for (int i = 1; i <= 15; ++i) MenuDesignTest::mp().setitem(i, "Item " + std::to_string(i));
         MenuDesignTest::mp().setitemcount(15);
         MenuDesignTest::mp().setbartype(2);
       },
       {"End", "Up", "Up", "Up"}},
      {"frame 11, shadow 10, zoom, bar 3 (the pointer), no first letters",
       [] {
         frame(11, 10, 1);
         titles({1, 6});
         MenuDesignTest::menu({"Alpha", "Beta", "Gamma"}, "111");
         MenuDesignTest::mp().setbartype(3);
         MenuDesignTest::mp().setflon(0);
       },
       {"Down", "Home"}},
      {"frame 16, shadow 2, all six titles, start on item 3",
       [] {
         frame(16, 2, 0);
         titles({1, 2, 3, 4, 5, 6});
         MenuDesignTest::menu({"One", "Two", "Three", "Four"}, "1111");
         MenuDesignTest::mp().setstartpos(3);
       },
       {"Up"}},
      {"apostrophes and quotes in the items and titles",
       [] {
         frame(1, 2, 0);
         titles({});
         MenuDesignTest::wp().settitle(2, "Bob's shop");
         MenuDesignTest::wp().settitle(5, "'quoted' \"twice\"");
         MenuDesignTest::menu({"Don't", "''", "Say \"hi\""}, "111");
       },
       {"Down"}},
      {"the same on a monochrome display (NO_COLOR)",
       [] {
         frame(2, 4, 1);
         titles({2, 5});
         MenuDesignTest::menu({"Open", "Save", "Quit"}, "101");
       },
       {"Down"},
       true},
  };
  return d;
}

// A fresh machine with the program's menus, like the tool's own start.
void freshprogram(HeadlessBackend& hb) {
  freshall(hb);
  sh.inactattr = 0x18;
  initmenus();
}

std::string script(const std::vector<std::string>& keys) {
  std::string s;
  for (const std::string& k : keys) s += k + " ";
  return s;
}

// The design's preview after the keys, on a black screen background.
Frame menupreview(const Design& d) {
  HeadlessBackend hb(d.mono);
  freshprogram(hb);
  MenuDesignTest::window();
  d.set();
  MenuDesignTest::wp().seti(WinParams::SCREENBACK, 0);
  hb.type(script(d.keys));
  EXPECT_FALSE(runs(viewmenu)) << "the preview should wait for a key after the script";
  Frame f = screen();
  while (wl.wintop > 0) closewin();
  return f;
}

std::vector<std::string> monoenv(bool mono) { return mono ? std::vector<std::string>{"NO_COLOR=1"} : std::vector<std::string>{}; }

// Run `program` in tmux, type the keys, and read the screen; then Esc ends
// it with status 0 and the terminal as it was.
Grid runprogram(const std::string& program, const std::vector<std::string>& keys, bool mono) {
  TmuxSession::Options o;
  o.program = program;
  o.env = monoenv(mono);
  TmuxSession t(o);
  EXPECT_TRUE(t.start());
  EXPECT_TRUE(t.waitidle()) << t.screen();
  for (const std::string& k : keys) {
    t.keys(k);
    EXPECT_TRUE(t.waitidle()) << k << "\n" << t.screen();  // each key taken in turn
  }
  Grid g = pascalrun::settled(t);
  t.keys("Escape");
  EXPECT_EQ(t.waitexit(), 0) << t.screen() << t.stderrtext();
  EXPECT_EQ(t.stderrtext(), "");
  expectsane(t);
  return g;
}

// Cells where the menu preview's own loop and makevmenu may differ.
bool loopcells(int, int) { return false; }

TEST(PreviewMatch, MenuProgramsLookLikeTheirPreviews) {
  NEED_PASCAL();
  ScratchDir dir;
  int n = 0;
  for (const Design& d : designs()) {
    SCOPED_TRACE(d.what);
    const std::string name = "menu" + std::to_string(++n);
    Frame preview = menupreview(d);
    {
      // The program as the save writes it, for the same design.
      HeadlessBackend hb(d.mono);
      freshprogram(hb);
      MenuDesignTest::window();
      d.set();
      MenuDesignTest::mp().setprocname("mainrec");
      MenuDesignTest::mp().setmenuname("mainmenu");
      pascalrun::writebytes(name + ".pas", crlf(pasmenulines(MenuDesignTest::mp(), MenuDesignTest::wp(), "73")));
    }
    std::string log = pascalrun::compile(dir.path.string(), name + ".pas");
    ASSERT_EQ(log, "") << log;
    Grid want = pascalrun::toolshows(preview, monoenv(d.mono), (dir.path / (name + ".frame")).string());
    Grid got = runprogram((dir.path / name).string(), d.keys, d.mono);
    EXPECT_EQ(pascalrun::differences(want, got, loopcells), "") << "program:\n" << pascalrun::text(got) << "preview:\n" << pascalrun::text(want);
  }
}

TEST(PreviewMatch, WindowStatementsLookLikeTheWindowPreview) {
  NEED_PASCAL();
  ScratchDir dir;
  HeadlessBackend hb;
  freshprogram(hb);
  MenuDesignTest::window(4, 12, 12, 44);
  frame(14, 9, 1);
  titles({1, 3, 5});
  MenuDesignTest::wp().seti(WinParams::SCREENBACK, 0);
  // The window as the preview opens it, before its sample line and prompt.
  openwinpreview(MenuDesignTest::wp());
  Frame preview = screen();
  std::vector<std::string> lines = {"Uses", "  crt,", "  ZOK73;", "var", "  c: char;", "begin", "  Clrscr;",
                                    "  CursorOff;"};
  for (const std::string& l : winstmts(MenuDesignTest::wp(), kPascalDialect)) lines.push_back("  " + l);
  lines.insert(lines.end(), {"  c := ReadKey;", "  closewin;", "  CursorOn;", "end."});
  while (wl.wintop > 0) closewin();
  pascalrun::writebytes("wins.pas", crlf(lines));
  std::string log = pascalrun::compile(dir.path.string(), "wins.pas");
  ASSERT_EQ(log, "") << log;
  Grid want = pascalrun::toolshows(preview, {}, (dir.path / "wins.frame").string());
  Grid got = runprogram((dir.path / "wins").string(), {}, false);
  EXPECT_EQ(pascalrun::differences(want, got, [](int, int) { return false; }), "");
}

}  // namespace
