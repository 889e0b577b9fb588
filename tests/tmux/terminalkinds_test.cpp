// The real binary on the kinds of terminal it meets: one too small for the
// screen (the notice, keys typed blind, a very narrow one), and terminals
// without an alternate screen (the linux console, a VT100), which must be
// left cleared when the shell prompt comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tmux/journeys.h"

namespace {

using namespace journeys;

bool blanklines(const std::string& screen) {
  for (char c : screen)
    if (c != ' ' && c != '\n') return false;
  return true;
}

TEST(TmuxTerminals, KeysTypedWhileTheNoticeShowsAreDropped) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.height = 24;  // one line short from the start
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("This one is 80 x 24.")) << t.screen();
  // Space would end the splash; Enter Enter 7 Enter 3 would open the
  // window form and type into it.
  t.keys("Space Enter Enter 7 Enter 3");
  t.resize(80, 25);
  // The splash ends by itself (its polls run out), not by the Space.
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  EXPECT_EQ(t.screen().find("Screen background color:"), std::string::npos) << t.screen();

  // Shrunk while the bar runs: the same again, then the bar as it was.
  t.resize(70, 20);
  ASSERT_TRUE(t.waitfor("This one is 70 x 20.")) << t.screen();
  t.keys("Enter Enter 7 Enter");
  t.resize(80, 25);
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  std::string s = t.screen();
  EXPECT_EQ(s.find("Edit Window Parameters"), std::string::npos) << s;
  EXPECT_EQ(s.find("Screen background color:"), std::string::npos) << s;
  EXPECT_EQ(lookof(grid(t), "Windows"), lk(kBlack, kGrey)) << t.screenansi();

  // Seen again, keys act again.
  t.keys("Down");
  ASSERT_TRUE(t.waitfor("Edit Window Parameters")) << t.screen();
  t.keys("Escape Escape");
  ASSERT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
  EXPECT_EQ(t.waitexit(), 0) << t.screen();
  expectsane(t);
}

// 80 x 24, the size most terminals open with: the notice names Esc, every
// other key (Ctrl+C too) is still dropped, and Esc ends the program at
// once, with status 0, the terminal as it was and no file written.
TEST(TmuxTerminals, EscLeavesAtTheNoticeAndNothingElseDoes) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.height = 24;
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("Press Esc to quit.")) << t.screen();
  EXPECT_NE(t.screen().find("This one is 80 x 24."), std::string::npos) << t.screen();
  t.keys("Space Enter q C-c F1 Down");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(t.running()) << t.screen();
  EXPECT_NE(t.screen().find("Press Esc to quit."), std::string::npos) << t.screen();
  t.keys("Escape");
  EXPECT_EQ(t.waitexit(5), 0) << t.screen() << t.stderrtext();
  EXPECT_EQ(t.stderrtext(), "");
  expectsane(t);
  // Only the session's own files are in the folder the program ran in.
  std::string others;
  for (const auto& e : std::filesystem::directory_iterator(t.dir())) {
    std::string f = e.path().filename().string();
    if (f != "run.sh" && f != "stderr" && f != "status" && f.rfind("stty.", 0) != 0) others += f + " ";
  }
  EXPECT_EQ(others, "") << "nothing written";
}

TEST(TmuxTerminals, TheNoticeWrapsToTwentyColumns) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.width = 20;
  o.height = 10;
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("This one is 20 x 10.")) << t.screen();
  std::string s = t.screen();
  for (const char* line : {"Quorvane needs a", "terminal of at least", "80 columns x 25", "lines.",
                           "Please make it", "larger.", "Press Esc to quit."})
    EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
  t.resize(80, 25);
  ASSERT_TRUE(t.waitfor("monitor in video mode")) << t.screen();
  EXPECT_EQ(t.screen().find("Please make it"), std::string::npos) << t.screen();
}

// Under screen's entries (no shape capability) the cursor comes back in
// the insert shape after a frame that hid it (the too-small notice).
TEST(TmuxTerminals, TheCursorIsShownAgainUnderScreensEntries) {
  NEED_TMUX();
  for (const char* term : {"screen", "screen-256color", "xterm-256color"}) {
    SCOPED_TRACE(term);
    TmuxSession::Options o;
    o.term = term;
    TmuxSession t(o);
    ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
    ASSERT_TRUE(openwindowform(t)) << t.screen();
    t.keys("IC");  // insert mode: the insert shape
    ASSERT_TRUE(waitcursor(t, 31, 6)) << cursorat(t);
    t.resize(80, 24);
    ASSERT_TRUE(t.waitfor("needs a terminal of at least")) << t.screen();
    EXPECT_EQ(t.query("#{cursor_flag}"), "0");
    t.resize(80, 25);
    ASSERT_TRUE(t.waitfor("Screen background color:")) << t.screen();
    ASSERT_TRUE(waitcursor(t, 31, 6)) << cursorat(t);
    EXPECT_EQ(t.query("#{cursor_flag}"), "1");
  }
}

// A VT100 cannot hide the cursor: while the PC's is hidden it waits in the
// bottom-right cell, not on the last thing written.
TEST(TmuxTerminals, OnAVt100TheHiddenCursorWaitsBottomRight) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.term = "vt100";
  TmuxSession t(o);
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  ASSERT_TRUE(waitcursor(t, 80, 25)) << cursorat(t);
}

TEST(TmuxTerminals, WithoutAnAlternateScreenTheScreenIsLeftClear) {
  NEED_TMUX();
  for (const char* term : {"linux", "vt100"}) {
    SCOPED_TRACE(term);
    TmuxSession::Options o;
    o.term = term;
    TmuxSession t(o);
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(t.waitfor("monitor in video mode")) << t.screen();
    t.keys("Space");
    ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
    t.keys("Escape");
    ASSERT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
    ASSERT_EQ(t.waitexit(), 0) << t.screen();
    EXPECT_TRUE(blanklines(t.screen())) << t.screen();
    EXPECT_EQ(t.query("#{cursor_y}"), "0") << "the prompt comes back at the top";
    expectsane(t);
  }
}

TEST(TmuxTerminals, EightColoursShowTheBrightHalfAsBold) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.term = "linux";
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("monitor in video mode")) << t.screen();
  // The splash: white (bright) on light grey, in the short codes.
  std::string line = t.rowansi(10);
  EXPECT_EQ(line.find("38;5;"), std::string::npos) << line;
  EXPECT_NE(line.find("\x1b[1m"), std::string::npos) << line;
  EXPECT_NE(line.find("47m"), std::string::npos) << line;
  t.keys("Space");
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  EXPECT_NE(t.screen().find("╞═══"), std::string::npos) << "box glyphs as UTF-8\n" << t.screen();
  t.keys("Escape");
  EXPECT_EQ(t.waitexit(), 0);
}

}  // namespace
