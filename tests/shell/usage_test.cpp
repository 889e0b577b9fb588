// --help and --version: only those two exact first arguments, answered on
// standard output with status 0 even without a terminal; every other
// argument is still the library suffix.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "quorvane_version.h"
#include "shell/usage.h"
#include "support/full/freshall.h"
#include "support/runbinary.h"

namespace {

// GTEST_SKIP returns from the function it stands in, so this has to be a macro used directly in
// the test body. In a helper function it would leave only the helper, and the test would run on
// without a binary.
#define NEED_BIN() \
  if (!std::getenv("QUORVANE_BIN")) GTEST_SKIP() << "QUORVANE_BIN not set"

TEST(InfoArguments, OnlyTheTwoExactFirstArgumentsAnswer) {
  using V = std::vector<std::string>;
  EXPECT_EQ(infoanswer(V{"quorvane", "--help"}), usagetext());
  EXPECT_EQ(infoanswer(V{"quorvane", "--version"}), versiontext());
  EXPECT_EQ(infoanswer(V{"quorvane", "--help", "80"}), usagetext());  // further arguments ignored
  // Near misses in case, dashes, length and surrounding characters, to pin down that the
  // comparison is exact. Each one must give no answer, which leaves it to be used as a suffix.
  for (const char* suffix : {"-h", "--HELP", "--Help", "-help", "help", "--help=", "--helpx", " --help",
                             "-V", "-v", "--VERSION", "--versio", "80", ""}) {
    // The quotes make the empty argument and the leading space visible in a failure message.
    EXPECT_EQ(infoanswer(V{"quorvane", suffix}), std::nullopt) << "'" << suffix << "'";
  }
  EXPECT_EQ(infoanswer(V{"quorvane", "80", "--help"}), std::nullopt);  // only the first counts
  EXPECT_EQ(infoanswer(V{"quorvane"}), std::nullopt);
}

TEST(InfoArguments, VersionIsTheProjectsAndHelpFitsATerminal) {
  EXPECT_EQ(versiontext(), std::string("quorvane ") + QUORVANE_VERSION + "\n");
  // getline drops the newline, so 79 counts visible characters, one less than an 80-column row.
  std::istringstream in(usagetext());
  std::string line;
  while (std::getline(in, line)) EXPECT_LE(line.size(), 79u) << line;
}

TEST(InfoArguments, BinaryAnswersWithoutATerminal) {
  NEED_BIN();
  struct Case {
    const char* args;
    std::string out;
  };
  const Case cases[] = {{"--help", usagetext()},
                        {"--version", versiontext()},
                        {"--version extra", versiontext()}};
  for (const Case& c : cases) {
    Ran r = runbinary(c.args, "</dev/null");  // standard output is the pipe
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
  }
}

TEST(InfoArguments, BinaryTakesEverythingElseAsTheSuffix) {
  NEED_BIN();
  // A suffix means the program itself, which needs a terminal.
  for (const char* args : {"-h", "--HELP", "-V", "''", "80 --help"}) {
    // The quoted pair passes an empty argument. Status 1 with this exact message shows that the
    // argument got past the help check and the program itself tried to start.
    Ran r = runbinary(args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(r.err, "quorvane: standard input and output must be a terminal\n") << args;
  }
}

TEST(InfoArguments, HelpCannotBeWritten) {
  NEED_BIN();
  // Each write to /dev/full fails for lack of space. Buffered output may report that only when
  // flushed, so the status depends on the flush being checked too.
  Ran r = runbinary("--help", "</dev/null >/dev/full");
  EXPECT_EQ(r.status, 1);
}

TEST(InfoArguments, HelpLookingSuffixesReachTheSplash) {
  for (const char* suffix : {"-h", "--HELP"}) {
    FreshAll f(false, {"quorvane", suffix});
    runwhole();
    ASSERT_FALSE(f.hb.frames.empty());
    // With "--HELP" the line has 42 characters and is read from column 19 to 60, so it covers both
    // sides of the splash's frame on that row.
    const std::string line = std::string("Code Generator for ZUV") + suffix + " and ZOK" + suffix;
    EXPECT_EQ(rowtext(f.hb.frames.front().frame, 8, 40 - int(line.size()) / 2, int(line.size())), line);
  }
}

}  // namespace
