// The example application of docs/examples/addressbook: a program of its
// own on a unit generated from its designs, built by its Makefile, run in
// tmux. Then the design changes as designs do (an item inserted before
// another, one moved), the unit is generated again and the program, not
// touched, is built again: an item chosen by its letter still runs its own
// arm, since the arms name items by constant rather than by number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "menudesign/designreader.h"
#include "menudesign/menuprogs.h"
#include "pascal/pascalrun.h"
#include "tmux/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

fs::path example() {
  const char* src = std::getenv("QUORVANE_SRC");
  fs::path root = src && *src ? fs::path(src) : fs::path(__FILE__).parent_path() / "../..";
  return root / "docs/examples/addressbook";
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// `make` in `dir` with the build's tool and unit; its output.
std::string make(const std::string& dir, int& status) {
  return runshell("cd " + shellquote(dir) + " && make QUORVANE=" + shellquote(std::getenv("QUORVANE_BIN")) +
                      " FPCFLAGS=" + shellquote("@" + pascalrun::zokcfg()) + " 2>&1",
                  &status);
}

// The program started in a session of its own, the book file beside it.
struct Book {
  TmuxSession t;
  Book(const ScratchDir& dir, const std::string& bookfile) : t(pascalrun::runoptions(dir, "addrbook")) {
    if (!bookfile.empty()) std::ofstream(t.dir() + "/addrbook.txt", std::ios::binary) << bookfile;
    EXPECT_TRUE(t.start());
  }
  // A: the entry form, its two fields typed, and back at the menu.
  void addentry(const std::string& name, const std::string& phone) {
    t.keys("a");
    ASSERT_TRUE(t.waitfor("New entry")) << t.screen();
    t.text(name);
    t.keys("Enter");
    t.text(phone);
    t.keys("Enter");
    ASSERT_TRUE(t.waitgone("New entry")) << t.screen();
  }
};

TEST(AddressBook, AChangedMenuIsBuiltAgainAndEachLetterStillRunsItsOwnArm) {
  NEED_PASCAL();
  ScratchDir dir;
  const std::string d = dir.path.string();
  for (const char* f : {"addrbook.pas", "MAINMENU.pas", "windows.txt", "Makefile"})
    fs::copy_file(example() / f, dir.path / f);
  int st = -1;
  std::string log = make(d, st);
  ASSERT_EQ(st, 0) << log;
  const std::string app = slurp(dir.path / "addrbook.pas");

  std::string saved;
  {
    Book b(dir, "");
    ASSERT_TRUE(b.t.waitfor("Add entry")) << b.t.screen();
    EXPECT_NE(b.t.row(6).find("Add entry"), std::string::npos) << b.t.screen();
    ASSERT_NO_FATAL_FAILURE(b.addentry("Ada Lovelace", "555 1815"));
    b.t.keys("l");
    ASSERT_TRUE(b.t.waitfor("Ada Lovelace, 555 1815")) << b.t.screen();
    EXPECT_NE(b.t.row(4).find("Entries"), std::string::npos) << b.t.screen();
    b.t.keys("Space");
    ASSERT_TRUE(b.t.waitgone("Entries")) << b.t.screen();
    b.t.keys("q");
    EXPECT_EQ(b.t.waitexit(), 0) << b.t.screen();
    saved = slurp(b.t.dir() + "/addrbook.txt");
    EXPECT_EQ(saved, "Ada Lovelace\n555 1815\n");
  }

  // Find inserted before List, Quit moved to the top, saved as the tool
  // saves: appended to the menu's file, whose last program is the design.
  const std::string menufile = slurp(dir.path / "MAINMENU.pas");
  DesignRead r = readdesign(menufile);
  ASSERT_TRUE(r.ok) << r.fault.what;
  MenuParams& m = r.menuparams;
  const char* items[] = {"Quit", "Add entry", "Find", "List"};
  for (int i = 0; i < 4; ++i) m.setitem(i + 1, items[i]);
  m.setitemcount(4);
  m.setliveitem("1111");
  std::string block;
  for (const std::string& l : pasmenulines(m, r.win, "73")) block += l + "\r\n";
  std::ofstream(dir.path / "MAINMENU.pas", std::ios::binary | std::ios::app) << block;
  log = make(d, st);
  ASSERT_EQ(st, 0) << log;
  EXPECT_NE(log.find("--unit bookui.pas"), std::string::npos) << log;
  EXPECT_EQ(slurp(dir.path / "addrbook.pas"), app);
  EXPECT_NE(slurp(dir.path / "bookui.pas").find("main_LIST = 4;"), std::string::npos);

  Book b(dir, saved);
  ASSERT_TRUE(b.t.waitfor("Find")) << b.t.screen();
  EXPECT_NE(b.t.row(6).find("Quit"), std::string::npos) << b.t.screen();
  EXPECT_NE(b.t.row(9).find("List"), std::string::npos) << b.t.screen();
  // L is item 4 now, and still lists.
  b.t.keys("l");
  ASSERT_TRUE(b.t.waitfor("Ada Lovelace, 555 1815")) << b.t.screen();
  b.t.keys("Space");
  ASSERT_TRUE(b.t.waitgone("Entries")) << b.t.screen();
  // F has no arm in the program: nothing happens, the menu waits.
  b.t.keys("f");
  ASSERT_TRUE(b.t.waitidle()) << b.t.screen();
  EXPECT_TRUE(b.t.running());
  // A is item 2 now, and still adds.
  ASSERT_NO_FATAL_FAILURE(b.addentry("Charles Babbage", "555 1791"));
  // Q is item 1 now, and still quits.
  b.t.keys("q");
  EXPECT_EQ(b.t.waitexit(), 0) << b.t.screen();
  EXPECT_EQ(slurp(b.t.dir() + "/addrbook.txt"), saved + "Charles Babbage\n555 1791\n");
}

}  // namespace

namespace {

// The CMake snippet the README quotes builds the same program, and builds
// the unit again when a design changes.
TEST(AddressBook, TheCMakeBuildWritesTheUnitAgainWhenADesignChanges) {
  NEED_PASCAL();
  ScratchDir dir;
  const std::string src = example().string(), build = (dir.path / "build").string();
  int st = -1;
  std::string log = runshell("cmake -S " + shellquote(src) + " -B " + shellquote(build) + " -DQUORVANE=" +
                                 shellquote(std::getenv("QUORVANE_BIN")) + " -DFPCFLAGS=" +
                                 shellquote("@" + pascalrun::zokcfg()) + " 2>&1 && cmake --build " +
                                 shellquote(build) + " 2>&1",
                             &st);
  ASSERT_EQ(st, 0) << log;
  EXPECT_TRUE(fs::exists(dir.path / "build/addrbook"));
  EXPECT_NE(slurp(dir.path / "build/bookui.pas").find("main_ADDENTRY = 1;"), std::string::npos);
  log = runshell("cmake --build " + shellquote(build) + " 2>&1", &st);
  EXPECT_EQ(log.find("bookui.pas"), std::string::npos) << log;  // nothing changed, nothing written
}

}  // namespace
