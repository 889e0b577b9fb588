// A paste into a field, in a real terminal: the field keeps what fits of
// it, the rest is dropped at once, and the key typed after it is answered
// at once too, however long the paste.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

#include "tmux/journeys.h"

namespace {

TEST(TmuxPaste, AHundredKilobytePasteIntoATitleTakesWhatFitsAndEscAnswersAtOnce) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor(journeys::kMenuHint)) << t.screen() << t.stderrtext();
  ASSERT_TRUE(journeys::openwindowform(t)) << t.screen();
  for (int field = 1; field <= 14; ++field) t.keys("Enter");  // on to the first title
  ASSERT_TRUE(t.waitidle()) << t.screen();
  ASSERT_EQ(t.query("#{cursor_x},#{cursor_y}"), "45,5") << t.screen();
  std::string text;
  while (text.size() < 100 * 1024) text += "abcdefghij";
  auto pasted = std::chrono::steady_clock::now();
  t.paste(text);
  t.keys("Escape");
  // Esc on a form that holds no window: the warning, within a second.
  ASSERT_TRUE(t.waitfor("Recheck data at this time", 10)) << t.screen();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pasted).count();
  RecordProperty("answer_seconds", std::to_string(seconds));
  EXPECT_LT(seconds, 1.0);
  std::string row = t.row(6);
  EXPECT_EQ(row.substr(row.find("1. ") + 3, 31), "abcdefghijabcdefghijabcdefghij ") << t.screen();
  EXPECT_NE(t.row(7).find("Fore:   0"), std::string::npos) << "the paste went on into the next field\n"
                                                        << t.screen();
  t.keys("n");
  t.keys("Escape");
  t.keys("Escape");
  t.keys("Escape");
  t.signal(SIGTERM);
  t.waitexit();
}

}  // namespace
