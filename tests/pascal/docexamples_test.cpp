// The programs the documents give, as a reader copies them: the guide's
// program of one's own compiles against the unit and shows its window,
// and zok(3)'s C example compiles and links against the library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pascal/pascalrun.h"
#include "support/scratchdir.h"

namespace {

using journeys::Grid;
using journeys::cells;

std::filesystem::path srcroot() {
  const char* src = std::getenv("QUORVANE_SRC");
  return (src && *src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path() / "../..")
      .lexically_normal();
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text between `from` (a line that begins a block) and the line `to`.
std::string block(const std::string& doc, const std::string& from, const std::string& to) {
  std::size_t a = doc.find(from);
  if (a == std::string::npos) return "";
  std::size_t b = doc.find(to, a);
  return doc.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

TEST(DocExamples, TheGuidesOwnProgramShowsItsWindowAndEnds) {
  NEED_PASCAL();
  const std::string hello = block(slurp(srcroot() / "docs/guide.md"), "program hello;", "\n```");
  ASSERT_FALSE(hello.empty()) << "the guide has no program hello";
  ScratchDir dir;
  pascalrun::writebytes((dir.path / "hello.pas").string(), hello + "\n");
  const std::string log = pascalrun::compile(dir.path.string(), "hello.pas");
  ASSERT_EQ(log, "") << log;
  TmuxSession t(pascalrun::runoptions(dir, "hello"));
  ASSERT_TRUE(t.start());
  Grid g = pascalrun::settled(t);
  // The window of the guide's first design: frame at row 5, column 10.
  EXPECT_EQ(cells(g, 5, 28, 4), "Main");
  EXPECT_EQ(cells(g, 14, 29, 3), "Esc");
  EXPECT_EQ(cells(g, 6, 11, 31), "Hello from a program of my own.");
  EXPECT_EQ(cells(g, 7, 11, 14), "Press a key...");
  t.keys("x");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

TEST(DocExamples, TheManPagesCProgramBuildsAgainstTheLibrary) {
  int st = -1;
  runshell("command -v cc >/dev/null 2>&1", &st);
  if (st != 0) GTEST_SKIP() << "no C compiler";
  std::string c = block(block(slurp(srcroot() / "docs/zok.3"), ".SH EXAMPLES", ".SH FILES"),
                        "#include <zokapi.h>", "\n.fi");
  ASSERT_FALSE(c.empty()) << "zok.3 has no example";
  for (std::size_t at; (at = c.find("\\-")) != std::string::npos;) c.replace(at, 2, "-");
  for (std::size_t at; (at = c.find("\\e")) != std::string::npos;) c.replace(at, 2, "\\");
  ScratchDir dir;
  pascalrun::writebytes((dir.path / "hello.c").string(), c + "\n");
  const std::string lib = buildtree() + "/pascal";
  const std::string log =
      runshell("cd " + shellquote(dir.path.string()) + " && cc -Wall -Wextra -Werror -I " +
                   shellquote((srcroot() / "src/capi").string()) + " hello.c -L " + shellquote(lib) +
                   " -lzok -o hello 2>&1",
               &st);
  EXPECT_EQ(st, 0) << log << c;
}

}  // namespace
