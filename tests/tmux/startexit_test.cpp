// The real binary in tmux: start-up, splash, main screen, Esc, closing,
// and the terminal it leaves behind, whichever way it ends.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "tmux/journeys.h"
#include "tmux/ptyrun.h"
#include "terminal/sanitized.h"

namespace {

using journeys::openwindowform;
using journeys::typesmallwindow;

const char* kStatus = journeys::kMenuHint;

// A crash ends the program with its signal; in the sanitizer build the
// sanitizer reports it after the restore and exits with 1.
#ifdef QUORVANE_SANITIZED
constexpr int kCrashStatus = 1;
#else
constexpr int kCrashStatus = 128 + SIGSEGV;
#endif

double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

TEST(Tmux, ColourStartSplashMainScreenEscAndExit) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("VGA monitor in video mode 3")) << t.screen() << t.stderrtext();
  auto splash = std::chrono::steady_clock::now();
  std::string s = t.screen();
  EXPECT_NE(s.find("Quorvane"), std::string::npos) << s;
  EXPECT_NE(s.find("Code Generator for ZUV73 and ZOK73"), std::string::npos) << s;
  EXPECT_NE(s.find("╔══"), std::string::npos) << s;
  // White on light grey, in the PC palette's own colours.
  std::string line = t.rowansi(10);
  EXPECT_NE(line.find("38;5;231"), std::string::npos) << line;
  EXPECT_NE(line.find("48;5;248"), std::string::npos) << line;
  EXPECT_EQ(t.query("#{cursor_flag}"), "0");  // hidden while no form is edited

  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  RecordProperty("splash_seconds", std::to_string(since(splash)));
  EXPECT_NE(t.row(25).find(kStatus), std::string::npos) << t.screen();
  EXPECT_NE(t.rowansi(25).find("48;5;248"), std::string::npos) << t.rowansi(25);  // black on light grey
  EXPECT_EQ(t.screen().find("Code Generator for"), std::string::npos) << "splash still shown";

  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
  auto closing = std::chrono::steady_clock::now();
  EXPECT_EQ(t.waitexit(), 0) << t.screen() << t.stderrtext();
  EXPECT_GT(since(closing), 2.0) << "the closing window stays three seconds";
  RecordProperty("closing_seconds", std::to_string(since(closing)));
  EXPECT_EQ(t.stderrtext(), "");
  expectsane(t);
}

// The splash's counted polls take their two seconds as a wait does: next
// to no processor time while nothing is typed (a real wait for each run of
// polls, not a look at the terminal for each poll).
TEST(Tmux, TheSplashWaitsItsTwoSecondsWithoutSpendingThem) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("Code Generator for")) << t.screen() << t.stderrtext();
  auto shown = std::chrono::steady_clock::now();
  int pid = t.pid();
  double before = cpums(pid);
  ASSERT_GE(before, 0);
  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  double seconds = since(shown), spent = cpums(pid) - before;
  RecordProperty("splash_cpu_ms", std::to_string(spent));
  EXPECT_GT(seconds, 1.5);
  EXPECT_LT(seconds, 3.5);
  EXPECT_LT(spent, 25.0) << "ms of processor time in " << seconds << " s";
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
  EXPECT_EQ(t.waitexit(), 0);
}

TEST(Tmux, NoColourIsAMonochromeAdapter) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.env = {"NO_COLOR=1"};
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("MONO monitor in video mode 7")) << t.screen() << t.stderrtext();
  EXPECT_EQ(t.screenansi().find("38;5;"), std::string::npos) << "no colours at all";
  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  EXPECT_NE(t.rowansi(25).find("\x1b[7m"), std::string::npos) << t.rowansi(25);  // reverse video
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
  EXPECT_EQ(t.waitexit(), 0);
  expectsane(t);
}

TEST(Tmux, EveryWayOutRestoresTheTerminal) {
  NEED_TMUX();
  struct Way {
    const char* what;
    const char* key;  // typed, or
    int sig;          // sent
    int status;
  };
  const Way ways[] = {
      {"SIGINT", nullptr, SIGINT, 130},  // Ctrl+C is a key; only a signal interrupts
      {"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM},
      {"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP},
      {"a crash", nullptr, SIGSEGV, kCrashStatus},
      {"an abort", nullptr, SIGABRT, 128 + SIGABRT},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TmuxSession t;
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(t.waitfor("Quorvane")) << t.screen();
    if (w.key) t.keys(w.key);
    else ASSERT_TRUE(t.signal(w.sig));
    EXPECT_EQ(t.waitexit(), w.status) << t.screen() << t.stderrtext();
    expectsane(t);
  }
}

TEST(Tmux, CtrlZSuspendsAndForegroundRedraws) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  // Stopped: the terminal is the user's again.
  ASSERT_NO_FATAL_FAILURE(expectsuspended(t));
  EXPECT_EQ(t.query("#{cursor_flag}"), "1");
  t.resume();
  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  EXPECT_EQ(t.query("#{alternate_on}"), "1");
  EXPECT_NE(t.row(2).find("Windows"), std::string::npos) << t.screen();  // all of it redrawn
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
  EXPECT_EQ(t.waitexit(), 0);
  expectsane(t);
}

TEST(Tmux, SmallTerminalNoticeThenCentredScreenAfterResize) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.width = 60;
  o.height = 20;
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("needs a terminal of at least")) << t.screen();
  EXPECT_NE(t.screen().find("60 x 20"), std::string::npos) << t.screen();
  t.resize(100, 31);
  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  // Centred: 3 rows and 10 columns of margin.
  EXPECT_EQ(t.row(28).substr(0, 23 + 3), std::string(23, ' ') + "Use") << t.screen();
  EXPECT_EQ(t.screen().find("needs a terminal"), std::string::npos) << t.screen();
  t.resize(70, 24);
  ASSERT_TRUE(t.waitfor("This one is 70 x 24.")) << t.screen();
  t.resize(80, 25);
  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  EXPECT_NE(t.row(25).find(kStatus), std::string::npos) << t.screen();
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
  EXPECT_EQ(t.waitexit(), 0);
  expectsane(t);
}

TEST(Tmux, RuntimeErrorRestoresTheTerminalThenReports) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(t.start());
  // windows.txt as a directory: appending the statements is refused.
  runshell("mkdir " + shellquote(t.dir() + "/windows.txt"));
  ASSERT_TRUE(t.waitfor(kStatus)) << t.screen();
  ASSERT_TRUE(openwindowform(t)) << t.screen();
  typesmallwindow(t);
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Screen background color:")) << t.screen();
  t.keys("Down Enter");  // Save, live now
  ASSERT_TRUE(t.waitfor("Pascal")) << t.screen();
  t.keys("Enter");
  EXPECT_EQ(t.waitexit(), 5) << t.screen() << t.stderrtext();
  EXPECT_EQ(t.stderrtext(), "Runtime error 5: File access denied (windows.txt)\n");
  expectsane(t);
}

TEST(Binary, NotATerminalIsOneLineAndStatusOne) {
  const char* bin = std::getenv("QUORVANE_BIN");
  if (!bin) GTEST_SKIP() << "QUORVANE_BIN missing";
  char tmpl[] = "/tmp/quorvane-notty-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  int status = -1;
  runshell("cd " + shellquote(dir) + " && " + shellquote(bin) + " </dev/null >out 2>err", &status);
  EXPECT_EQ(status, 1);
  std::ifstream err(dir + "/err"), out(dir + "/out");
  std::string all((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  std::string outtext((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "quorvane: standard input and output must be a terminal\n");
  EXPECT_EQ(outtext, "");
  runshell("rm -rf " + shellquote(dir));
}

}  // namespace
