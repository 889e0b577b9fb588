// The library and its unit as `cmake --install` puts them: a program
// compiles against the installed copy with the one documented command,
// finds the installed library without any environment, and runs.
#include <gtest/gtest.h>

#include <string>

#include "pascal/pascalrun.h"
#include "support/scratchdir.h"

namespace {

TEST(InstalledLibrary, AProgramCompilesAndRunsAgainstTheInstalledCopy) {
  NEED_PASCAL();
  ScratchDir dir;
  const std::string prefix = (dir.path / "prefix").string();
  int st = -1;
  std::string log = runshell("cmake --install " + shellquote(pascalrun::buildtree()) + " --prefix " +
                                 shellquote(prefix) + " 2>&1",
                             &st);
  ASSERT_EQ(st, 0) << log;
  std::string cfg = runshell("ls " + shellquote(prefix) + "/lib*/quorvane/zok.cfg " + shellquote(prefix) +
                             "/lib/*/quorvane/zok.cfg 2>/dev/null | head -1");
  if (!cfg.empty() && cfg.back() == '\n') cfg.pop_back();
  ASSERT_FALSE(cfg.empty()) << log;
  // Nothing of the build tree in the options: only the prefix.
  std::string options = journeys::readfile(cfg);
  EXPECT_EQ(options.find(pascalrun::buildtree()), std::string::npos) << options;
  EXPECT_NE(options.find(prefix), std::string::npos) << options;

  // The unit named in lower case, as most Pascal code writes it.
  pascalrun::writebytes("hello.pas", "uses crt, zok73;\nvar c: char;\nbegin\n  ClrScr; CursorOff;\n"
                                     "  openwin(3, 5, 5, 30, attr(14, 1), attr(15, 1), 1, 0, 0, 0);\n"
                                     "  writewin(1, 1, 'Installed');\n  c := ReadKey;\n  closewin; CursorOn;\nend.\n");
  log = runshell("fpc " + shellquote("@" + cfg) + " hello.pas 2>&1", &st);
  ASSERT_EQ(st, 0) << log;
  std::string libs = runshell("ldd ./hello");
  EXPECT_NE(libs.find(prefix), std::string::npos) << libs;

  TmuxSession::Options o;
  o.program = (dir.path / "hello").string();
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  EXPECT_TRUE(t.waitfor("Installed")) << t.screen() << t.stderrtext();
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

}  // namespace
