// --help and --version on a real terminal: printed, status 0, the terminal
// untouched; "-h" and "--HELP" are library suffixes like any other word.
#include <gtest/gtest.h>

#include <memory>

#include "tmux/tmuxsession.h"

namespace {

#define NEED_TMUX() \
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux or QUORVANE_BIN missing"

TmuxSession::Options withargs(std::vector<std::string> args) {
  TmuxSession::Options o;
  o.args = std::move(args);
  return o;
}

TEST(TmuxInfo, HelpAndVersionPrintAndLeaveTheTerminalAlone) {
  NEED_TMUX();
  struct Case {
    std::vector<std::string> args;
    const char* shows;  // the help scrolls: its last line is what stays in view
  };
  const Case cases[] = {{{"--help"}, "128+n            ended by signal n"},
                        {{"--version"}, "quorvane 1."},
                        {{"--version", "80"}, "quorvane 1."}};
  for (const Case& c : cases) {
    TmuxSession t(withargs(c.args));
    ASSERT_TRUE(t.start());
    EXPECT_EQ(t.waitexit(), 0) << c.args[0] << "\n" << t.screen();
    EXPECT_NE(t.screen().find(c.shows), std::string::npos) << t.screen();
    EXPECT_EQ(t.stderrtext(), "");
    EXPECT_EQ(t.sttyafter(), t.sttybefore());
  }
}

TEST(TmuxInfo, ShortAndOtherCaseHelpAreSuffixes) {
  NEED_TMUX();
  const char* suffixes[] = {"-h", "--HELP"};
  std::vector<std::unique_ptr<TmuxSession>> runs;  // side by side, to share the waits
  for (const char* s : suffixes) {
    runs.push_back(std::make_unique<TmuxSession>(withargs({s})));
    ASSERT_TRUE(runs.back()->start());
  }
  for (std::size_t k = 0; k < runs.size(); ++k) {
    TmuxSession& t = *runs[k];
    const std::string line = std::string("Code Generator for ZUV") + suffixes[k] + " and ZOK" + suffixes[k];
    EXPECT_TRUE(t.waitfor(line)) << t.screen() << t.stderrtext();
    t.keys("Space");
    EXPECT_TRUE(t.waitfor("Use arrow keys to change selection")) << t.screen();
    t.keys("Escape");
  }
  for (auto& t : runs) {
    EXPECT_EQ(t->waitexit(), 0) << t->screen();
    EXPECT_EQ(t->stderrtext(), "");
    expectsane(*t);
  }
}

}  // namespace
