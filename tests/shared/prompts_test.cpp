// The shared prompts: press any key, the warning window, help, Y/N.
#include <gtest/gtest.h>

#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "support/picture.h"
#include "console/consolestate.h"
#include "winlib/screen.h"

namespace {

// These 53 characters sit centred in the 69 columns of the status line, 8 blanks on either side,
// so the text starts at column 14.
const std::string kMenuHint = "Use arrow keys to change selection - Return to select";

// Run `fn` until the script runs out, then return the screen it waits on.
template <typename F>
Frame waitingscreen(F&& fn) {
  // ScriptDone is how a prompt that still wants a key gets stopped, so it is expected here and
  // swallowed. If fn returns by itself, the screen it left is taken instead.
  try {
    fn();
  } catch (const ScriptDone&) {
  }
  return screen();
}

// An extended key arrives as 0 and then a second code, and that code is judged like a letter. F1
// gives 59, Up 72 and Down 80; with bit 32 set they are still neither y nor n, so they are passed
// over. The empty script at the end shows that both codes of each key were read.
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

// None of the three keys is an answer, so yesno keeps waiting until the script runs out, and the
// screen is compared at that moment.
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
  // No keys are queued, so the warning stops at its question with the window still open. The
  // picture starts at row 9, column 17, which puts the frame in columns 20 to 59 and leaves a
  // margin that would show stray writing. The 26 characters of message 7 are centred in the 38
  // inner cells, 6 blanks on either side.
  Frame s = waitingscreen([] { warning(7); });
  // White on red in a double frame, the shadow two columns left and one
  // line below.
  EXPECT_PICTURE(picture(s, 9, 17, 10, 46),
                 "                                              \n"
                 "   ╔═══════════════ WARNING ══════════════╗   \n"
                 "   ║                                      ║   \n"
                 "   ║      Cols must be 3 or greater!      ║   \n"
                 "   ║ View and Save will not be available. ║   \n"
                 "   ║  Recheck data at this time [Y / N]?  ║   \n"
                 "   ║                                      ║   \n"
                 "   ╚══════════════════════════════════════╝   \n"
                 "                                              \n"
                 "                                              \n");
  // The same area by attribute, one letter for each value, explained in the last lines. The shadow
  // can be seen only here, since its cells hold blanks: 4F is 4 * 16 + 15 for the window, 08 the
  // shadow.
  EXPECT_PICTURE(attrpicture(s, 9, 17, 10, 46),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaabbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "accbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "accbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "accbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "accbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "accbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "accbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "accccccccccccccccccccccccccccccccccccccccaaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "a 07 grey on black\n"
                 "b 4F white on red\n"
                 "c 08 darkgrey on black\n");
}

// The flag starts as true, so the y run shows that warning clears it, while after n it must be
// true. The key is queued before the call because warning reads its answer itself.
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

// Messages count from 1. The limit of 32 leaves at least 3 blanks on either side of the 38 inner
// cells, and message 4 uses all 32, so a longer text needs a wider window.
TEST(Warning, EveryMessageFitsTheWindow) {
  for (int n = 1; n <= 14; ++n) EXPECT_LE(std::string(errmsg[n]).size(), 32u) << n;
  EXPECT_STREQ(errmsg[4], "Row + Rows must be less than 25!");
  EXPECT_STREQ(errmsg[14], "Live Item can not be null!");
}

TEST(Anykey, PromptThenMenuHintAndTheWholeExtendedKeyIsRead) {
  FreshAll f;
  // With no key to read, anykey is caught while its prompt is showing. The 28 characters leave 41
  // of the 69 columns, and the odd blank goes to the left: 21 before, 20 after.
  Frame s = waitingscreen([] { anykey(); });
  EXPECT_EQ(rowtext(s, 25, 6, 69), std::string(21, ' ') + "Press any key to continue..." + std::string(20, ' '));
  EXPECT_EQ(spanattr(s, 25, 6, 69), attr(14, 7));
  EXPECT_EQ(s.ch(25, 5), ' ');
  EXPECT_EQ(s.attrib(25, 5), 7);  // only columns 6 to 74 are written
  FreshAll g;
  // F10 sends two codes, 0 and 68. If anykey took only the first, 68 would stay pending and the
  // next reader would see it as a D; pendingscan at -1 shows that nothing is held back.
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
  EXPECT_PICTURE(picture(s, 9, 9, 8, 66),
                 "                                                                  \n"
                 " ╔═════════════════════ EDIT Menu Commands ═════════════════════╗ \n"
                 " ║     ← - Cursor Left.              → - Cursor Right.          ║ \n"
                 " ║     ↑ - Back Up One Field.        ↓ - Advance One Field.     ║ \n"
                 " ║   Bks - Erase Character Left    Del - Erase Character Under. ║ \n"
                 " ║                   Ins - Toggle Insert On/Off.                ║ \n"
                 " ╚══════════════════════════════════════════════════════════════╝ \n"
                 "                                                                  \n");
  // Here the shadow lies one column to the left, not two as for the warning, and the title has a
  // brighter attribute than the frame around it.
  EXPECT_PICTURE(attrpicture(s, 9, 9, 8, 66),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "abbbbbbbbbbbbbbbbbbbbbbccccccccccccccccccccbbbbbbbbbbbbbbbbbbbbbba\n"
                 "dbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba\n"
                 "dbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba\n"
                 "dbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba\n"
                 "dbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba\n"
                 "dbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba\n"
                 "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddaaa\n"
                 "a 07 grey on black\n"
                 "b 20 black on green\n"
                 "c 2F white on green\n"
                 "d 08 darkgrey on black\n");
  EXPECT_EQ(rowtext(s, 25, 27, 28), "Press any key to continue...");
  FreshAll g;
  // Del is an extended key too, so the help must read both of its codes before it closes. Only
  // rows 1 to 24 have to come back as they were: row 25 gets the form's key line, 23 characters
  // between 23 blanks on each side.
  g.keys("Del");
  Frame before = screen();
  edithelp();
  Frame after = screen();
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(rowtext(after, r), rowtext(before, r)) << r;
  EXPECT_EQ(rowtext(after, 25, 6, 69), std::string(23, ' ') + "F1 - Help    Esc - Exit" + std::string(23, ' '));
  EXPECT_TRUE(g.hb.scriptempty());
  EXPECT_EQ(con.pendingscan, -1);
}

// This line is exactly 69 characters long and fills columns 6 to 74 without padding, so there is
// no room for a longer wording.
TEST(StatusLines, SaveFormLine) {
  FreshAll f;
  statussave();
  EXPECT_EQ(rowtext(screen(), 25, 6, 69),
            "F1 - Help    F2 - Save with names as shown    Esc - Exit with no save");
}

}  // namespace
