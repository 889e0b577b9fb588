// Walking the main bar and its pull-downs on the whole program.
#include <gtest/gtest.h>

#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "support/picture.h"
#include "console/consolestate.h"
#include "winlib/screen.h"
#include "winlib/winlibstate.h"

namespace {

// "x" ends the splash; the rest walks the menus; the run stops where the
// program waits for the next key.
Frame walk(FreshAll& f, const std::string& keys) {
  f.keys("x " + keys);
  RunResult r = runwhole();
  EXPECT_FALSE(r.ended) << keys;
  return screen();
}

const int kHl = 0x70, kText = 0x17, kFirst = 0x1F, kInactive = 0x10;

// Row of the pull-down item i: the window's top row is 3.
int itemrow(int i) { return 3 + i; }

TEST(Pulldowns, WindowsOpensOnEditWithViewAndSaveInactive) {
  FreshAll f;
  Frame s = walk(f, "Down");
  // The pull-down hangs from the bar's frame; View and Save are inactive,
  // the bar (type 1) lies on the whole line of Edit, Clear has its first
  // letter bright; shadow type 1: two columns left, one line below.
  EXPECT_PICTURE(picture(s, 1, 1, 10, 34),
                 "╒═════════════════════════════════\n"
                 "│            Windows             V\n"
                 "╞════╤═════════════════════════╤══\n"
                 "│    │ View Current Window     │  \n"
                 "│    │ Edit Window Parameters  │  \n"
                 "│    │ Save Window Parameters  │  \n"
                 "│    │ Clear Window Parameters │  \n"
                 "│    ╘═════════════════════════╛  \n"
                 "│                                 \n"
                 "│                                 \n");
  EXPECT_PICTURE(attrpicture(s, 1, 1, 10, 34),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaabbbbbbbaaaaaaaaaaaaac\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaaddaaeeeeeeeeeeeeeeeeeeeeeeeaaaa\n"
                 "aaaddabbbbbbbbbbbbbbbbbbbbbbbbbaaa\n"
                 "aaaddaaeeeeeeeeeeeeeeeeeeeeeeeaaaa\n"
                 "aaaddaacaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaaddaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaadddddddddddddddddddddddddddaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "a 17 grey on blue\n"
                 "b 70 black on grey\n"
                 "c 1F white on blue\n"
                 "d 08 darkgrey on black\n"
                 "e 10 black on blue\n");
}

TEST(Pulldowns, EnterAlsoDropsAndDownMovesOverInactiveItems) {
  FreshAll f;
  Frame s = walk(f, "Enter Down");
  EXPECT_EQ(spanattr(s, itemrow(4), 7, 25), kHl);
  FreshAll g;
  s = walk(g, "Enter Down Down");  // wraps past View to Edit
  EXPECT_EQ(spanattr(s, itemrow(2), 7, 25), kHl);
}

TEST(Pulldowns, RightDropsVerticalMenusOnClearThenQuitWaits) {
  FreshAll f;
  Frame s = walk(f, "Down Right");
  EXPECT_EQ(s.ch(3, 29), 209);
  EXPECT_EQ(rowtext(s, itemrow(4), 31, 21), "Clear Menu Parameters");
  EXPECT_EQ(spanattr(s, itemrow(4), 30, 23), kHl);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(spanattr(s, itemrow(i), 31, 21), kInactive) << i;
  EXPECT_EQ(rowtext(s, 5, 7, 19), std::string(19, ' '));  // the Windows pull-down has gone
  EXPECT_EQ(spanattr(s, 2, 34, 14), kHl);
  FreshAll g;
  s = walk(g, "Down Right Right");
  EXPECT_EQ(spanattr(s, 2, 61, 4), kHl);  // on Quit, waiting
  EXPECT_EQ(rowtext(s, 4, 2, 78), std::string(78, ' '));
  EXPECT_EQ(wl.wintop, 1);
}

TEST(Pulldowns, LeftFromWindowsWrapsToQuitAndRightFromQuitDropsWindows) {
  FreshAll f;
  Frame s = walk(f, "Down Left");
  EXPECT_EQ(spanattr(s, 2, 61, 4), kHl);
  EXPECT_EQ(wl.wintop, 1);
  FreshAll g;
  s = walk(g, "Down Left Right");
  EXPECT_EQ(spanattr(s, itemrow(2), 7, 25), kHl);
  EXPECT_EQ(wl.wintop, 2);
}

TEST(Pulldowns, EscGoesBackToTheBarOnTheSameItem) {
  FreshAll f;
  Frame main = walk(f, "");
  FreshAll g;
  Frame s = walk(g, "Right Down Esc");
  for (int r = 1; r <= 25; ++r) {
    if (r == 2) continue;  // the bar line itself moved
    EXPECT_EQ(rowtext(s, r), rowtext(main, r)) << r;
  }
  EXPECT_EQ(spanattr(s, 2, 34, 14), kHl);
  EXPECT_EQ(spanattr(s, 2, 15, 6), kText);
  EXPECT_FALSE(wl.vmenuon);
}

TEST(Pulldowns, ClosingRestoresEveryCellUnderThePulldownAndItsShadow) {
  FreshAll f;
  Frame before = walk(f, "");
  for (const char* keys : {"Down Esc", "Right Down Esc Left"}) {
    FreshAll g;
    Frame s = walk(g, keys);
    for (int r = 3; r <= 25; ++r) EXPECT_EQ(rowtext(s, r), rowtext(before, r)) << keys << " row " << r;
    for (int r = 3; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) ASSERT_EQ(s.attrib(r, c), before.attrib(r, c)) << keys << " " << r << "," << c;
  }
}

TEST(Pulldowns, FirstLettersChooseOnTheBar) {
  FreshAll f;
  Frame s = walk(f, "v");
  EXPECT_EQ(rowtext(s, itemrow(4), 31, 21), "Clear Menu Parameters");
  FreshAll g;
  s = walk(g, "W");
  EXPECT_EQ(spanattr(s, itemrow(2), 7, 25), kHl);
}

TEST(Statusline, MenuHintStaysWhileMenusRun) {
  FreshAll f;
  Frame s = walk(f, "Down Right Right Left");
  EXPECT_EQ(rowtext(s, 25, 14, 53), "Use arrow keys to change selection - Return to select");
}

}  // namespace
