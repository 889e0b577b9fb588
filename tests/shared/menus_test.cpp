// The menu records and the rule by which pull-down items become live.
#include <gtest/gtest.h>

#include "shared/liveness.h"
#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "winlib/screen.h"

namespace {

TEST(Initmenus, RecordsAsTheShellUsesThem) {
  FreshAll f;
  // The attribute is set before initmenus runs, and the noattr check below expects its value:
  // attr(0, 0) is 0.
  sh.inactattr = attr(0, 0);
  initmenus();
  EXPECT_EQ(sh.mainbar.item[2], "Vertical Menus");
  EXPECT_EQ(sh.mainbar.liveitem, "110");
  EXPECT_EQ(sh.mainbar.spacing, 13);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(sh.winmenu.item[std::size_t(i)].size(), 23u);
    EXPECT_EQ(sh.vertmenu.item[std::size_t(i)].size(), 21u);
  }
  EXPECT_EQ(sh.langmenu.item[1], "Basic ");
  EXPECT_EQ(sh.langmenu.item[2], "Pascal");
  EXPECT_EQ(sh.langmenu.itemcount, 2);
  EXPECT_EQ(sh.langmenu.liveitem, "11");
  EXPECT_EQ(sh.langmenu.startpos, 1);
  EXPECT_EQ(langmenurows(), 4);
  // Each item has one character, 1 for live. With 0101 items 2 and 4 are live and the start
  // position is 2, the first live one; with 0001 only item 4 is left to start on.
  EXPECT_EQ(sh.winmenu.liveitem, "0101");
  EXPECT_EQ(sh.vertmenu.liveitem, "0001");
  EXPECT_EQ(sh.winmenu.startpos, 2);
  EXPECT_EQ(sh.vertmenu.startpos, 4);
  EXPECT_EQ(sh.winmenu.noattr, 0);
  EXPECT_EQ(sh.langmenu.hlattr, 112);
  EXPECT_EQ(sh.langmenu.flattr, 31);
}

TEST(Liveness, EventsSwitchTheDependentItems) {
  // The steps share one state, so their order matters: each row starts from what the row before
  // left. The second windowpassed gives 0101 for vertmenu, not 1111, because windowlost has also
  // undone the earlier menupassed.
  struct Case { void (*event)(); const char* win; const char* vert; } steps[] = {
      {windowpassed, "1111", "0101"}, {menupassed, "1111", "1111"},
      {menulost, "1111", "0101"},     {menupassed, "1111", "1111"},
      {windowlost, "0101", "0001"},   {windowpassed, "1111", "0101"},
      {windowcleared, "0101", "0001"}};
  FreshAll f;
  initmenus();
  for (auto s : steps) {
    s.event();
    EXPECT_EQ(sh.winmenu.liveitem, s.win);
    EXPECT_EQ(sh.vertmenu.liveitem, s.vert);
  }
  EXPECT_EQ(sh.vertmenu.curntpos, 4);
  EXPECT_EQ(sh.vertmenu.startpos, 2);
}

}  // namespace
