// Code written for another library suffix (`quorvane 80` says `uses crt,
// ZOK80;`) compiles and runs against a unit of that name made from the
// shipped unit source with the command the library's reference gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "menudesign/mdfixture.h"
#include "menudesign/menudesign.h"
#include "menudesign/menuprogs.h"
#include "pascal/pascalrun.h"
#include "support/full/freshall.h"
#include "support/scratchdir.h"

namespace {

std::string sourcetree() {
  const char* src = std::getenv("QUORVANE_SRC");
  return src && *src ? src : (std::filesystem::path(__FILE__).parent_path() / "../..").string();
}

// The line of docs/library.md that makes the unit, as a reader copies it.
std::string documentedcommand() {
  std::ifstream in(sourcetree() + "/docs/library.md");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("    sed ", 0) == 0) return line.substr(4);
  return "";
}

TEST(SuffixUnit, CodeForSuffix80RunsAgainstAUnitMadeFromTheShippedSource) {
  NEED_PASCAL();
  std::string command = documentedcommand();
  ASSERT_NE(command, "") << "no sed command in docs/library.md";
  // The build tree's copy of the source is the file the packages install there.
  const std::string installed = "/usr/share/quorvane/pascal/zok73.pas";
  std::size_t at = command.find(installed);
  ASSERT_NE(at, std::string::npos) << command;
  command.replace(at, installed.size(), shellquote(pascalrun::buildtree() + "/pascal/src/zok73.pas"));

  ScratchDir dir;
  int st = -1;
  std::string log = runshell("cd " + shellquote(dir.path.string()) + " && " + command + " && fpc zok80.pas 2>&1", &st);
  ASSERT_EQ(st, 0) << command << "\n" << log;
  ASSERT_TRUE(std::filesystem::exists(dir.path / "zok80.ppu")) << log;

  std::string program;
  {
    HeadlessBackend hb;
    freshall(hb);
    initmenus();
    MenuDesignTest::window();
    MenuDesignTest::menu({"Open", "Save", "Quit"}, "111");
    MenuDesignTest::mp().setprocname("mainrec");
    MenuDesignTest::mp().setmenuname("mainmenu");
    for (const std::string& l : pasmenulines(MenuDesignTest::mp(), MenuDesignTest::wp(), "80")) program += l + "\r\n";
  }
  ASSERT_NE(program.find("ZOK80;"), std::string::npos) << program;
  pascalrun::writebytes((dir.path / "menu80.pas").string(), program);
  // The unit found in the program's own folder, the library through the build's options.
  log = pascalrun::compile(dir.path.string(), "menu80.pas");
  ASSERT_EQ(log, "") << log;

  TmuxSession t(pascalrun::runoptions(dir, "menu80"));
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("Quit")) << t.screen();
  EXPECT_NE(t.screen().find("Open"), std::string::npos) << t.screen();
  t.keys("Escape");
  EXPECT_EQ(t.waitexit(), 0) << t.screen() << t.stderrtext();
  expectsane(t);
}

}  // namespace
