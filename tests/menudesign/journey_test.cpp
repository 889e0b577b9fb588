// The menu half of a typical use, through the whole program: a window,
// then Vertical Menus: Edit, View, Save in Pascal and in Basic, quit.
#include <gtest/gtest.h>

#include <string>

#include "mdfixture.h"
#include "menudesign/menuprogs.h"

namespace {

struct MenuJourney : MenuDesignTest {
  ScratchDir dir;
};

TEST_F(MenuJourney, EditViewSaveBothAndQuit) {
  f.keys("Space Enter Enter");  // past the splash, Windows, Edit Window Parameters
  f.keys("'1' Enter '5' Enter '10' Enter '10' Enter '40' Enter '14' Enter '1' Enter '15' Enter "
         "'1' Enter '2' Enter '8' Enter Enter '2' Enter '1' Enter");
  f.keys("Enter Enter Enter 'Main' Enter '15' Enter '4' Enter");
  f.keys("Enter Enter Enter Enter Enter Enter 'Esc' Enter '14' Enter '1' Esc");
  f.keys("Right Enter");  // the Vertical Menus pull-down drops, on Edit Menu Parameters
  f.keys("'Open' Enter 'Save' Enter 'Quit' Enter");
  for (int field = 4; field <= 15; ++field) f.keys("Enter");
  f.keys("'3' Enter '1' Enter Enter '101' Enter '1' Enter '1' Enter "
         "'0' Enter '7' Enter '14' Enter '1' Enter '8' Enter '1' Esc");
  f.keys("Up Enter Idle Down Idle Enter");  // View: Down skips Save to Quit, Enter takes it
  f.keys("Down Down Enter Down Enter");     // Save, Pascal
  f.keys("'mainrec' Enter 'mainmenu' F2 Idle Space");
  f.keys("Enter Up Enter 'MAINMENU' F2 Idle Space");  // Save again, Basic this time
  f.keys("Esc Esc");
  RunResult r = runwhole();
  ASSERT_TRUE(r.ended) << dump(screen());
  EXPECT_EQ(r.code, 0);

  // The preview showed the menu inside the window on a blue screen, the
  // bar on Quit.
  bool seen = false;
  for (const auto& s : f.hb.frames)
    if (rowtext(s.frame, 8, 28, 4) == "Quit" && spanattr(s.frame, 8, 11, 38) == 0x70 &&
        rowtext(s.frame, 5, 28, 4) == "Main" && s.frame.attrib(1, 1) == 0x17)
      seen = true;
  EXPECT_TRUE(seen);
  EXPECT_EQ(mp().curntpos(), 3);
  EXPECT_EQ(mp().startpos(), 1);

  // Both programs, each in its own file, from the menu as designed.
  const std::string pas = readfile("TESTMENU.PAS"), bas = readfile("TESTMENU.BAS");
  MenuParams asPascal = mp();
  asPascal.setprocname("mainrec");
  EXPECT_EQ(pas, crlf(pasmenulines(asPascal, wp(), "73")));
  EXPECT_EQ(bas, crlf(basmenulines(mp(), wp(), "73")));
  EXPECT_EQ(mp().procname(), "Mainmenu");
  EXPECT_NE(pas.find("\r\n    curntpos  := 3;\r\n"), std::string::npos);
  EXPECT_NE(pas.find("\r\n  openwin(5,10,10,40,attr(14,1),attr(15,1),2,attr(8,0),2,1);\r\n"),
            std::string::npos);
  EXPECT_NE(pas.find("\r\n    liveitem  := '101';\r\n"), std::string::npos);
  EXPECT_NE(bas.find("\r\nSUB Mainmenu\r\n"), std::string::npos);
  EXPECT_NE(bas.find("\r\n mcurntpos  = 3\r\n"), std::string::npos);
}

}  // namespace
