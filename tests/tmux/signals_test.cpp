// Signals and Ctrl+C with the real binary in tmux: every signal that ends
// the program leaves the terminal sane, the status 128 + n and the files as
// they were; the two that would end it in the middle of a write are ignored,
// so the write fails and the runtime error says why; Ctrl+C is a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>

#include "tmux/journeys.h"

#include "terminal/sanitized.h"

namespace {

using namespace journeys;

const std::string kEarlier = "{ written before }\r\n";

void writefile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(TmuxSignals, EverySignalThatEndsTheProgramRestoresTheTerminalFirst) {
  NEED_TMUX();
  struct Way {
    const char* what;
    int sig;
  };
  const Way ways[] = {
      {"SIGINT", SIGINT},       {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP},       {"SIGXCPU", SIGXCPU},
      {"SIGALRM", SIGALRM},     {"SIGUSR1", SIGUSR1}, {"SIGUSR2", SIGUSR2},     {"SIGVTALRM", SIGVTALRM},
      {"SIGPROF", SIGPROF},     {"SIGPWR", SIGPWR},   {"SIGIO", SIGIO},         {"SIGSTKFLT", SIGSTKFLT},
      {"SIGRTMIN", SIGRTMIN},   {"SIGRTMAX", SIGRTMAX},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TmuxSession t;
    writefile(t.dir() + "/windows.txt", kEarlier);
    ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
    t.keys("Enter Enter");  // in the window form, a field under edit
    ASSERT_TRUE(t.waitfor("Screen background color:")) << t.screen();
    t.text("12");
    ASSERT_TRUE(t.signal(w.sig));
    EXPECT_EQ(t.waitexit(), 128 + w.sig) << t.screen() << t.stderrtext();
    EXPECT_EQ(t.stderrtext(), "");
    expectsane(t);
    EXPECT_EQ(readfile(t.dir() + "/windows.txt"), kEarlier);
  }
}

TEST(TmuxSignals, BrokenPipeAndFileSizeSignalsAreIgnored) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  ASSERT_TRUE(t.waitidle()) << t.screen();
  ASSERT_TRUE(t.signal(SIGPIPE));
  ASSERT_TRUE(t.signal(SIGXFSZ));
  // Ignored, they are gone once sent: the program still waits for a key.
  EXPECT_TRUE(t.waitidle()) << t.screen();
  EXPECT_TRUE(t.running());
  t.keys("Enter");  // still answers
  ASSERT_TRUE(t.waitfor("Edit Window Parameters")) << t.screen();
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Edit Window Parameters")) << t.screen();
  quitfrombar(t);
}

// The real way to meet SIGXFSZ: a file size limit below the size of
// windows.txt. The append fails, the file is put back as it was, and the
// runtime error report says why, on the restored terminal. With standard
// error a file already at the limit the report cannot be written either:
// the signal stays ignored while it is tried, so the status still says why.
TEST(TmuxSignals, FileSizeLimitIsADiskWriteErrorWithTheFileRolledBack) {
  NEED_TMUX();
  const std::string report = "Runtime error 101: Disk write error (windows.txt)\n";
  for (std::size_t errorsbefore : {std::size_t(0), std::size_t(1024)}) {
    SCOPED_TRACE(errorsbefore);
    TmuxSession::Options o;
    o.setup = "ulimit -f 2";  // 1 KiB in sh's 512-byte blocks
    o.stderrappend = true;
    TmuxSession t(o);
    std::string earlier;
    for (int i = 0; i < 60; ++i) earlier += "  openwin(5,10,10,40,attr(14,1),attr(15,1),2,attr(8,0),1,0);\r\n";
    ASSERT_GT(earlier.size(), 2048u);
    writefile(t.dir() + "/windows.txt", earlier);
    const std::string errors(errorsbefore, '.');
    writefile(t.dir() + "/stderr", errors);
    ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
    ASSERT_TRUE(openwindowform(t)) << t.screen();
    typesmallwindow(t);
    t.keys("Escape");
    ASSERT_TRUE(t.waitgone("Screen background color:")) << t.screen();
    t.keys("Down Enter");  // Save
    ASSERT_TRUE(t.waitfor("Pascal")) << t.screen();
    t.keys("Down Enter");
    EXPECT_EQ(t.waitexit(), 101) << t.screen() << t.stderrtext();
    EXPECT_EQ(t.stderrtext(), errors.empty() ? report : errors);
    expectsane(t);
    EXPECT_EQ(readfile(t.dir() + "/windows.txt"), earlier);
  }
}

// Ctrl+C is a key: its picture in a field, nothing at all on the bar.
TEST(TmuxSignals, CtrlCIsAKeyInAFieldAndNothingOnTheBar) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  ASSERT_TRUE(t.waitidle()) << t.screen();
  std::string before = t.screen();
  t.keys("C-c");
  EXPECT_TRUE(t.waitidle()) << t.screen();  // read, and nothing came of it
  EXPECT_TRUE(t.running());
  EXPECT_EQ(t.screen(), before);
  ASSERT_TRUE(openwindowform(t)) << t.screen();
  ASSERT_TRUE(waitcursor(t, 31, 6)) << cursorat(t);
  t.keys("C-c");
  ASSERT_TRUE(waituntil(t, [](const Grid& g) { return cells(g, 6, 31, 1) == "♥"; })) << t.screen();
  EXPECT_EQ(spanbg(grid(t), 6, 31, 3), kGrey);  // under edit, as typed characters are
  EXPECT_TRUE(t.running());
  t.keys("BSpace Escape");
  ASSERT_TRUE(t.waitfor("Recheck data at this time [Y / N]?")) << t.screen();
  t.keys("n");
  ASSERT_TRUE(t.waitgone("WARNING")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  t.keys("Escape");  // the pull-down
  ASSERT_TRUE(t.waitgone("Edit Window Parameters")) << t.screen();
  quitfrombar(t);
}

// A crash: the terminal is put back first, then the report. In the
// sanitizer build the sanitizer's report comes after the restore, on the
// user's own screen, so it stays readable there.
TEST(TmuxSignals, ACrashIsReportedOnTheRestoredScreen) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.stderrtopane = true;
  TmuxSession t(o);
  ASSERT_TRUE(startmain(t)) << t.screen();
  ASSERT_TRUE(t.signal(SIGSEGV));
  std::optional<int> status = t.waitexit();
#ifdef QUORVANE_SANITIZED
  EXPECT_EQ(status, 1) << t.screen();
  // The report's end, on the user's screen (its head has scrolled away),
  // and the cursor after it: nothing put it back over the report.
  ASSERT_TRUE(t.waitfor("SUMMARY: AddressSanitizer: SEGV")) << t.screen();
  std::string s = t.screen();
  int reportrow = int(std::count(s.begin(), s.begin() + s.find("SUMMARY: AddressSanitizer"), '\n'));
  EXPECT_GT(std::stoi(t.query("#{cursor_y}")), reportrow) << s;
#else
  EXPECT_EQ(status, 128 + SIGSEGV) << t.screen();
#endif
  EXPECT_EQ(t.screen().find(kMenuHint), std::string::npos) << "the program's screen is gone";
  expectsane(t);
}

}  // namespace
