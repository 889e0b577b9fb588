// A C program of the user's own calling the library the wrong way (misuse/
// misuse.c): calls after zok_done, null records and buffers, two threads
// starting it at once. Each run comes back, ends with status 0, says
// nothing on standard error and leaves the terminal as it was; on the
// release library and on the sanitized one, leaks checked too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/buildtree.h"
#include "support/scratchdir.h"
#include "tmux/journeys.h"

namespace {

// The library to link and run against: the build's own, or the sanitized
// copy with the sanitizers' runtime preloaded ("" when the build has none).
struct Library {
  std::string dir;
  std::vector<std::string> env;
};

Library releaselib() { return {buildtree() + "/pascal", {}}; }

Library sanitizedlib(const std::string& logs) {
  const std::string dir = buildtree() + "/pascal/sanitized";
  if (access((dir + "/libzok.so.1").c_str(), R_OK) != 0) return {};
  std::string runtime =
      runshell("ldd " + shellquote(dir + "/libzok.so.1") + " | awk '/libasan|libubsan/ { printf \"%s:\", $3 }'");
  return {dir,
          {"LD_LIBRARY_PATH=" + dir, "LD_PRELOAD=" + runtime,
           "ASAN_OPTIONS=detect_leaks=1:log_path=" + logs + "/asan",
           "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=" + logs + "/ubsan"}};
}

// misuse.c compiled in `dir` against the library in `lib`; "" or the log.
std::string compile(const ScratchDir& dir, const Library& lib) {
  const char* src = std::getenv("QUORVANE_SRC");
  if (!src) return "QUORVANE_SRC is not set";
  int st = -1;
  std::string log = runshell("cc -std=c11 -Wall -Wextra -Werror -pthread -I" + shellquote(std::string(src) + "/src") +
                                 " " + shellquote(std::string(src) + "/tests/pascal/misuse/misuse.c") + " -o " +
                                 shellquote((dir.path / "misuse").string()) + " -L" + shellquote(lib.dir) +
                                 " -Wl,-rpath," + shellquote(lib.dir) + " -lzok 2>&1",
                             &st);
  return st == 0 ? "" : log.empty() ? "cc failed" : log;
}

// Wait until the program has the terminal again and waits for a key with
// `text` on the screen.
::testing::AssertionResult waiting(TmuxSession& t, const std::string& text) {
  if (!t.waitfor(text)) return ::testing::AssertionFailure() << "no " << text << ":\n" << t.screen();
  for (int i = 0; i < 100 && t.query("#{alternate_on}") != "1"; ++i) usleep(50000);
  if (!t.waitidle()) return ::testing::AssertionFailure() << "not waiting at " << text << ":\n" << t.screen();
  return ::testing::AssertionSuccess();
}

struct Misuse {
  const char* way;
  // Each step: the text to wait for, then the keys to type.
  std::vector<std::pair<std::string, std::string>> steps;
};

const std::vector<Misuse> kMisuses = {
    {"done",
     {{"step readkey", "a"},
      {"step getkey", "b"},
      {"step readline", "x Enter"},
      {"One", "Escape"},  // the vertical menu
      {"Two", "Escape"},  // the horizontal one
      {"returned", "Space"}}},
    {"nulls", {{"returned", "Space"}}},
    {"threads", {{"returned", "Space"}}},
};

void runmisuses(const Library& lib, const ScratchDir& dir, int threadruns) {
  std::string log = compile(dir, lib);
  ASSERT_EQ(log, "") << log;
  for (const Misuse& m : kMisuses) {
    int runs = std::string(m.way) == "threads" ? threadruns : 1;
    for (int run = 0; run < runs; ++run) {
      SCOPED_TRACE(std::string(m.way) + " run " + std::to_string(run + 1));
      TmuxSession::Options o;
      o.program = (dir.path / "misuse").string();
      o.args = {m.way};
      o.env = lib.env;
      TmuxSession t(o);
      ASSERT_TRUE(t.start());
      for (const auto& [text, keys] : m.steps) {
        ASSERT_TRUE(waiting(t, text));
        t.keys(keys);
      }
      EXPECT_EQ(t.waitexit(), 0) << t.screen() << t.stderrtext();
      EXPECT_EQ(t.stderrtext(), "");
      expectsane(t);
    }
  }
}

bool available() {
  int st = -1;
  runshell("command -v cc >/dev/null 2>&1", &st);
  return st == 0 && TmuxSession::available() && access((buildtree() + "/pascal/libzok.so.1").c_str(), R_OK) == 0;
}

TEST(CMisuse, EveryMisuseReturnsAndLeavesTheTerminalSane) {
  if (!available()) GTEST_SKIP() << "cc, tmux or the library missing";
  ScratchDir dir;
  runmisuses(releaselib(), dir, 5);
}

TEST(CMisuse, TheSanitizedLibraryReportsNothingNotEvenALeak) {
  if (!available()) GTEST_SKIP() << "cc, tmux or the library missing";
  ScratchDir dir;
  Library lib = sanitizedlib(dir.path.string());
  if (lib.dir.empty()) GTEST_SKIP() << "no sanitized library in this build";
  runmisuses(lib, dir, 3);
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
    std::string name = e.path().filename().string();
    if (name.rfind("asan", 0) == 0 || name.rfind("ubsan", 0) == 0)
      ADD_FAILURE() << name << ":\n" << journeys::readfile(e.path().string());
  }
}

}  // namespace
