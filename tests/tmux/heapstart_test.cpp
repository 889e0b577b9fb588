// The real binary starting short of memory: an LD_PRELOAD library makes
// one allocation fail, at points spread over start-up (the C library,
// curses reading the terminal's entry and setting up, the program's own).
// Each run ends with one clear line and status 1 before the screen is
// taken, or with runtime error 203; or, where the failure did no harm,
// runs on as usual. The terminal is left as it was found, every time.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tmux/journeys.h"
#include "terminal/sanitized.h"

namespace {

// The program under the failing library, through env, so that only it
// runs short.
TmuxSession::Options failing(const std::string& lib, const std::string& what) {
  TmuxSession::Options o;
  o.program = "/usr/bin/env";
  o.args = {"LD_PRELOAD=" + lib, what, std::getenv("QUORVANE_BIN")};
  return o;
}

TEST(Tmux, StartingShortOfMemoryEndsCleanlyWherever) {
  NEED_TMUX();
#ifdef QUORVANE_SANITIZED
  GTEST_SKIP() << "the sanitizers' allocator stands in front of the failing library";
#endif
  const std::string lib = QUORVANE_ALLOCFAIL_LIB;

  // How many allocations a start up to the main screen and an end take.
  long total = 0;
  {
    TmuxSession t(failing(lib, "QUORVANE_ALLOCFAIL_COUNT=allocations"));
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(t.waitfor(journeys::kMenuHint)) << t.screen() << t.stderrtext();
    t.signal(SIGTERM);
    ASSERT_EQ(t.waitexit(), 128 + SIGTERM) << t.stderrtext();
    std::ifstream(t.dir() + "/allocations") >> total;
  }
  ASSERT_GT(total, 50);

  for (long n = 1; n <= total; n += total / 20 + 1) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
    TmuxSession t(failing(lib, "QUORVANE_ALLOCFAIL_AT=" + std::to_string(n)));
    ASSERT_TRUE(t.start());
    std::optional<int> st = t.waitexit(1);
    if (!st) {  // still running (the failure did no harm): ended from outside
      t.signal(SIGTERM);
      st = t.waitexit();
      ASSERT_TRUE(st.has_value()) << t.screen();
    }
    const std::string err = t.stderrtext();
    if (*st == 1) {
      EXPECT_EQ(err, "quorvane: not enough memory\n");
    } else if (*st == 203) {
      EXPECT_EQ(err, "Runtime error 203: Heap overflow error\n");
    } else {
      EXPECT_EQ(*st, 128 + SIGTERM) << err;
      EXPECT_EQ(err, "");
    }
    expectsane(t);
  }
}

}  // namespace
