// The real binary on a pseudo-terminal the test holds: keys and a resize in
// a known order, a terminal that stops reading, a terminal of any size.
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include "tmux/ptyrun.h"

namespace {

const char* const kMainScreen = "Use arrow keys to change selection";

#define NEED_BINARY() \
  if (!std::getenv("QUORVANE_BIN")) GTEST_SKIP() << "QUORVANE_BIN is not set"

// What the terminal showed when a key was typed decides. Typed on the bar,
// then shrunk at once: the key opens the pull-down, seen when the terminal
// is large again. Typed on the notice, then grown at once: nothing happens.
TEST(PtyTerminal, AKeyActsOnTheScreenItWasTypedOn) {
  NEED_BINARY();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PtyRun p;
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(p.readuntil(kMainScreen)) << p.output();
    p.read(0.1);
    std::size_t mark = p.output().size();
    p.typethenresize("\r", 20, 70);
    ASSERT_TRUE(p.readuntil("This one is 70 x 20.", 15, mark)) << p.since(mark);
    p.resize(25, 80);
    ASSERT_TRUE(p.readuntil("Edit Window Parameters", 15, mark)) << p.since(mark);
    p.type("\x1b");
    p.read(0.3);

    mark = p.output().size();
    p.resize(20, 70);
    ASSERT_TRUE(p.readuntil("This one is 70 x 20.", 15, mark)) << p.since(mark);
    mark = p.output().size();
    p.typethenresize("\r", 25, 80);
    ASSERT_TRUE(p.readuntil(kMainScreen, 15, mark)) << p.since(mark);
    p.read(0.4);
    EXPECT_EQ(p.since(mark).find("Edit Window Parameters"), std::string::npos);
    p.type("q");  // the bar still answers: the closing window, and out
    EXPECT_EQ(p.waitexit(10), 0);
  }
}

// Curses is told no size: what the program keeps does not grow with the
// terminal, and a huge one is answered at once, the screen centred on it
// or the notice shown.
TEST(PtyTerminal, AHugeTerminalCostsNoMemoryAndNoTime) {
  NEED_BINARY();
  PtyRun p;
  ASSERT_TRUE(p.started());
  ASSERT_TRUE(p.readuntil(kMainScreen)) << p.output();
  p.read(0.2);
  long small = peakkib(p.pid());
  ASSERT_GT(small, 0);
  struct Size {
    int rows, cols;
    const char* shows;
  };
  for (Size z : {Size{10000, 10000, kMainScreen}, Size{10000, 79, "This one is 79 x 10000."},
                 Size{25, 10000, kMainScreen}}) {
    SCOPED_TRACE(std::to_string(z.cols) + " x " + std::to_string(z.rows));
    std::size_t mark = p.output().size();
    p.resize(z.rows, z.cols);
    EXPECT_TRUE(p.readuntil(z.shows, 3, mark)) << p.since(mark).size() << " bytes";
    p.read(0.1);
    EXPECT_LT(peakkib(p.pid()) - small, 1024) << "KiB more at its peak than at 80 x 25";
  }
  std::size_t mark = p.output().size();
  p.resize(25, 80);
  ASSERT_TRUE(p.readuntil(kMainScreen, 15, mark));
  p.type("q");
  EXPECT_EQ(p.waitexit(10), 0);
}

// A terminal that stops reading (an ssh session that froze): the program
// is made to draw until its writes wait, then SIGTERM ends it at once, with
// no processor time spent while it waits, whether standard output blocks
// or was left non-blocking; the modes are the user's once the terminal
// reads again.
TEST(PtyTerminal, AnEndingSignalEndsItWhileTheTerminalDoesNotRead) {
  NEED_BINARY();
  for (bool nonblocking : {false, true}) {
    SCOPED_TRACE(nonblocking ? "non-blocking standard output" : "blocking standard output");
    PtyRun::Options o;
    o.nonblockingout = nonblocking;
    PtyRun p(o);
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(p.readuntil(kMainScreen)) << p.output();
    struct termios before = PtyRun::freshmodes();
    // Every resize draws everything again; nothing is read any more.
    for (int i = 0; i < 200; ++i) {
      p.resize(25 + i % 2, 80);
      usleep(2000);
    }
    usleep(300000);
    double cpu = cpums(p.pid());
    usleep(500000);
    EXPECT_LT(cpums(p.pid()) - cpu, 25.0) << "ms of processor time in half a second of waiting";
    ASSERT_EQ(kill(p.pid(), SIGTERM), 0);
    EXPECT_EQ(p.waitexit(1.0, false), 128 + SIGTERM) << "not ended within a second";
    p.read(0.3);  // the terminal reads again
    struct termios after = p.modes();
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), before.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
    EXPECT_EQ(after.c_iflag & (ICRNL | IXON), before.c_iflag & (ICRNL | IXON));
  }
}

// Bracketed paste is asked for (and given back) only where the terminal
// knows it: a VT52 takes "ESC [" as hold screen and would print the rest.
TEST(PtyTerminal, BracketedPasteIsAskedForOnlyWhereTheTerminalHasIt) {
  NEED_BINARY();
  struct Case {
    const char* term;
    bool paste;
  };
  for (const Case& c : {Case{"xterm-256color", true}, Case{"vt52", false}, Case{"linux", false}}) {
    SCOPED_TRACE(c.term);
    PtyRun::Options o;
    o.term = c.term;
    PtyRun p(o);
    ASSERT_TRUE(p.started());
    // Words alone: a VT52 moves over blanks instead of writing them.
    ASSERT_TRUE(p.readuntil("monitor")) << p.output();
    p.read(0.2);
    std::size_t mark = p.output().size();
    p.type(" ");
    ASSERT_TRUE(p.readuntil("arrow", 15, mark)) << p.since(mark);
    p.read(0.2);
    p.type("\x1b");
    EXPECT_EQ(p.waitexit(10), 0);
    const std::string& out = p.output();
    if (c.paste) {
      EXPECT_NE(out.find("\x1b[?2004h"), std::string::npos);
      EXPECT_NE(out.find("\x1b[?2004l"), std::string::npos);
    } else {
      EXPECT_EQ(out.find("2004"), std::string::npos);
    }
  }
}

}  // namespace
