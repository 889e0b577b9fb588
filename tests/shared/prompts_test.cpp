// The shared prompts: press any key, the warning window, help, Y/N.
#include <gtest/gtest.h>

#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "console/consolestate.h"
#include "winlib/screen.h"

namespace {

const std::string kMenuHint = "Use arrow keys to change selection - Return to select";

// Run `fn` until the script runs out, then return the screen it waits on.
template <typename F>
Frame waitingscreen(F&& fn) {
  try {
    fn();
  } catch (const ScriptDone&) {
  }
  return screen();
}

TEST(Yesno, OnlyYAndNAnswerExtendedKeysCountByTheirSecondCode) {
  struct Case { const char* keys; bool want; } cases[] = {
      {"y", true}, {"Y", true}, {"n", false}, {"N", false},
      {"x Enter Esc 1 F1 y", true},
      {"ShiftF6", true},   // 0, 89: 89 | 32 is 'y'
      {"Alt2", true},      // 0, 121
      {"AltF7", false},    // 0, 110
      {"Up Down n", false}};
  for (auto c : cases) {
    FreshAll f;
    f.keys(c.keys);
    EXPECT_EQ(yesno(), c.want) << c.keys;
    EXPECT_TRUE(f.hb.scriptempty()) << c.keys;
  }
}

TEST(Yesno, IgnoredKeysShowAndBeepNothing) {
  FreshAll f;
  f.keys("a b c");
  Frame before = screen();
  Frame s = waitingscreen([] { yesno(); });
  EXPECT_EQ(s, before);
  EXPECT_TRUE(f.hb.tones.empty());
  EXPECT_EQ(f.hb.bells, 0);
}

TEST(Warning, ShowsTheMessageAndTheQuestion) {
  FreshAll f;
  Frame s = waitingscreen([] { warning(7); });
  EXPECT_EQ(rowtext(s, 10, 36, 9), " WARNING ");
  EXPECT_EQ(spanattr(s, 10, 36, 9), attr(15, 4));
  EXPECT_EQ(s.ch(10, 20), 201);
  EXPECT_EQ(rowtext(s, 12, 27, 26), "Cols must be 3 or greater!");
  EXPECT_EQ(rowtext(s, 13, 22, 36), "View and Save will not be available.");
  EXPECT_EQ(rowtext(s, 14, 23, 34), "Recheck data at this time [Y / N]?");
  EXPECT_EQ(spanattr(s, 12, 21, 38), attr(15, 4));
  EXPECT_EQ(spanattr(s, 17, 18, 40), attr(8, 0));  // shadow below, from col - 2
}

TEST(Warning, AnswerDecidesDoneflagAndTheScreenComesBack) {
  for (bool yes : {true, false}) {
    FreshAll f;
    f.keys(yes ? "y" : "n");
    Frame before = screen();
    sh.doneflag = true;
    warning(14);
    EXPECT_EQ(sh.doneflag, !yes);
    EXPECT_EQ(screen(), before);
  }
}

TEST(Warning, EveryMessageFitsTheWindow) {
  for (int n = 1; n <= 14; ++n) EXPECT_LE(std::string(errmsg[n]).size(), 32u) << n;
  EXPECT_STREQ(errmsg[4], "Row + Rows must be less than 25!");
  EXPECT_STREQ(errmsg[14], "Live Item can not be null!");
}

TEST(Anykey, PromptThenMenuHintAndTheWholeExtendedKeyIsRead) {
  FreshAll f;
  Frame s = waitingscreen([] { anykey(); });
  EXPECT_EQ(rowtext(s, 25, 6, 69), std::string(21, ' ') + "Press any key to continue..." + std::string(20, ' '));
  EXPECT_EQ(spanattr(s, 25, 6, 69), attr(14, 7));
  EXPECT_EQ(s.ch(25, 5), ' ');
  EXPECT_EQ(s.at(25, 5), 7);  // only columns 6 to 74 are written
  FreshAll g;
  g.keys("F10 z");
  anykey();
  EXPECT_EQ(rowtext(screen(), 25, 14, 53), kMenuHint);
  EXPECT_EQ(spanattr(screen(), 25, 6, 69), attr(0, 7));
  EXPECT_EQ(con.pendingscan, -1);
  EXPECT_FALSE(g.hb.scriptempty());  // z is still there for the next reader
}

TEST(Edithelp, TextLayoutAndTheFormStatusLine) {
  FreshAll f;
  Frame s = waitingscreen([] { edithelp(); });
  EXPECT_EQ(rowtext(s, 10, 32, 20), " EDIT Menu Commands ");
  EXPECT_EQ(spanattr(s, 10, 32, 20), attr(15, 2));
  EXPECT_EQ(rowtext(s, 11, 16, 47), "\x1b - Cursor Left." + std::string(14, ' ') + "\x1a - Cursor Right.");
  EXPECT_EQ(rowtext(s, 12, 16, 52), "\x18 - Back Up One Field." + std::string(8, ' ') + "\x19 - Advance One Field.");
  EXPECT_EQ(rowtext(s, 13, 12, 60), "  Bks - Erase Character Left    Del - Erase Character Under.");
  EXPECT_EQ(rowtext(s, 14, 28, 29), "  Ins - Toggle Insert On/Off.");
  EXPECT_EQ(spanattr(s, 11, 11, 62), attr(0, 2));
  EXPECT_EQ(rowtext(s, 25, 27, 28), "Press any key to continue...");
  FreshAll g;
  g.keys("Del");
  Frame before = screen();
  edithelp();
  Frame after = screen();
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(rowtext(after, r), rowtext(before, r)) << r;
  EXPECT_EQ(rowtext(after, 25, 6, 69), std::string(23, ' ') + "F1 - Help    Esc - Exit" + std::string(23, ' '));
  EXPECT_TRUE(g.hb.scriptempty());
  EXPECT_EQ(con.pendingscan, -1);
}

TEST(StatusLines, SaveFormLine) {
  FreshAll f;
  statussave();
  EXPECT_EQ(rowtext(screen(), 25, 6, 69),
            "F1 - Help    F2 - Save with names as shown    Esc - Exit with no save");
}

}  // namespace
