// The window half of a typical use, through the whole program: start,
// Windows, Edit, View, Save in Pascal, quit.
#include <gtest/gtest.h>

#include <string>

#include "support/scratchdir.h"
#include "wdfixture.h"

namespace {

struct WindowJourney : WinDesignTest {
  ScratchDir dir;
};

TEST_F(WindowJourney, EditViewSaveAndQuit) {
  f.keys("Space Enter Enter");  // past the splash, Windows, Edit Window Parameters
  f.keys("'1' Enter '5' Enter '10' Enter '10' Enter '40' Enter '14' Enter '1' Enter '15' Enter "
         "'1' Enter '2' Enter '8' Enter Enter '2' Enter '1' Enter");
  f.keys("Enter Enter Enter 'Main' Enter '15' Enter '4' Enter");
  f.keys("Enter Enter Enter Enter Enter Enter 'Esc' Enter '14' Enter '1' Esc");
  f.keys("Up Enter Idle Space");              // View Current Window, then a key
  f.keys("Down Down Enter Down Enter Idle Space");  // Save, Pascal, then a key
  f.keys("Esc Esc");                          // leave the pull-down and the bar
  RunResult r = runwhole();
  ASSERT_TRUE(r.ended) << dump(screen());
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(readfile("windows.txt"),
            "Openwin(5,10,10,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2,1);\r\n"
            "Titlewin(2,Attr(15,4),'Main');\r\n"
            "Titlewin(5,Attr(14,1),'Esc');\r\n");
  // The preview was shown: blue screen, the title in white on red.
  const Frame* view = lastframe(10, 24, "This is text.");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(rowtext(*view, 5, 28, 4), "Main");
  EXPECT_EQ(view->attrib(5, 28), 0x4F);
  EXPECT_EQ(view->attrib(1, 1), 0x17);
}

TEST_F(WindowJourney, FailedWindowAnsweredNoLeavesViewAndSaveInactive) {
  f.keys("Space Enter Enter Esc Idle 'n'");  // Edit, Esc at once: message 7, then N
  RunResult r = runwhole();
  ASSERT_FALSE(r.ended);
  Frame s = screen();
  // Back in the pull-down on Edit; View and Save in the inactive colour.
  EXPECT_EQ(rowtext(s, 4, 8, 23), "View Current Window    ") << dump(s);
  EXPECT_EQ(spanattr(s, 4, 8, 19), sh.inactattr);
  EXPECT_EQ(spanattr(s, 6, 8, 22), sh.inactattr);
  EXPECT_EQ(spanattr(s, 5, 7, 25), 0x70);  // the highlight stays on Edit
  EXPECT_EQ(sh.vertmenu.liveitem, "0001");
  EXPECT_FALSE(std::filesystem::exists("windows.txt"));
}

}  // namespace
