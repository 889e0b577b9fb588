// The menus of the real binary walked in a real terminal: the bar, both
// pull-downs, the moves between them, a first letter, Esc and Quit, in
// colour and on a monochrome terminal (NO_COLOR).
#include <gtest/gtest.h>

#include "tmux/journeys.h"

namespace {

using namespace journeys;

const std::string kHl = lk(kBlack, kGrey);  // the bar
const std::string kInactive = lk(kBlack, kBlue);
const std::string kItem = lk(kGrey, kBlue);
const std::string kFirst = lk(kWhite, kBlue);

// The highlighted row of a pull-down: its whole inside, from the column
// before the item's text.
std::string barlook(const Grid& g, const std::string& item, int inside) {
  Place p = find(g, item);
  if (!p.found()) return "absent";
  return spanlook(g, p.row, p.col - 1, inside);
}

TEST(TmuxMenus, ArrowsFirstLetterEscAndQuitInColour) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  Grid g = grid(t);
  EXPECT_EQ(lookof(g, "Windows"), kHl) << t.screenansi();
  EXPECT_EQ(firstlook(g, "Vertical Menus"), kFirst);
  EXPECT_EQ(lookof(g, "ertical Menus"), kItem);

  // Down drops Windows on Edit, View and Save drawn inactive.
  t.keys("Down");
  ASSERT_TRUE(t.waitfor("Edit Window Parameters")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return barlook(shown, "Edit Window Parameters", 25) == kHl;
  })) << t.screenansi();
  g = grid(t);
  EXPECT_EQ(find(g, "Edit Window Parameters").row, 5);
  EXPECT_EQ(find(g, "Edit Window Parameters").col, 8);
  EXPECT_EQ(lookof(g, "View Current Window"), kInactive) << t.screenansi();
  EXPECT_EQ(lookof(g, "Save Window Parameters"), kInactive);
  EXPECT_EQ(firstlook(g, "Clear Window Parameters"), kFirst);  // the only other live item
  EXPECT_EQ(lookof(g, "lear Window Parameters"), kItem);
  EXPECT_EQ(cells(g, 3, 6, 27), "╤═════════════════════════╤");  // hangs from the bar
  EXPECT_EQ(spanbg(g, 4, 4, 2), kBlack) << "the shadow, on the left";

  // A burst of keys, as fast as a key repeats: none is lost. Seven Downs
  // between the two live items end on Clear.
  t.keys("Down Down Down Down Down Down Down");
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return barlook(shown, "Clear Window Parameters", 25) == kHl;
  })) << t.screenansi();
  EXPECT_EQ(lookof(grid(t), "dit Window Parameters"), kItem);

  // Right: Windows closes, Vertical Menus drops on Clear, its only live item.
  t.keys("Right");
  ASSERT_TRUE(t.waitgone("Edit Window Parameters")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return barlook(shown, "Clear Menu Parameters", 23) == kHl;
  })) << t.screenansi();
  g = grid(t);
  EXPECT_EQ(lookof(g, "Vertical Menus"), kHl);
  for (const char* item : {"View Current Menu", "Edit Menu Parameters", "Save Menu Parameters"})
    EXPECT_EQ(lookof(g, item), kInactive) << item;
  // Where the Windows pull-down and its shadow were: the work area again.
  for (int r = 4; r <= 9; ++r) {
    EXPECT_EQ(cells(g, r, 2, 25), std::string(25, ' ')) << r << "\n" << t.screen();
    EXPECT_EQ(spanbg(g, r, 2, 25), kBlue) << r;
  }
  EXPECT_EQ(cells(g, 3, 2, 26), "══════════════════════════");

  // Right again: the bar stops on Quit, no pull-down.
  t.keys("Right");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  ASSERT_TRUE(waitlook(t, "Quit", kHl)) << t.screenansi();
  g = grid(t);
  for (int r = 4; r <= 9; ++r) EXPECT_EQ(cells(g, r, 2, 78), std::string(78, ' ')) << t.screen();
  EXPECT_EQ(firstlook(g, "Windows"), kFirst);

  // Left from Quit re-drops Vertical Menus, still on Clear.
  t.keys("Left");
  ASSERT_TRUE(t.waitfor("Clear Menu Parameters")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return barlook(shown, "Clear Menu Parameters", 23) == kHl;
  })) << t.screenansi();

  // Esc: back on the bar, which waits on Vertical Menus.
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  EXPECT_EQ(lookof(grid(t), "Vertical Menus"), kHl);
  // Left on the bar only moves it; the first letter v drops Vertical Menus.
  t.keys("Left");
  ASSERT_TRUE(waitlook(t, "Windows", kHl)) << t.screenansi();
  EXPECT_EQ(t.screen().find("Edit Window Parameters"), std::string::npos) << t.screen();
  t.keys("v");
  ASSERT_TRUE(t.waitfor("Clear Menu Parameters")) << t.screen();
  EXPECT_EQ(lookof(grid(t), "Vertical Menus"), kHl);
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  EXPECT_NE(t.row(25).find(kMenuHint), std::string::npos) << t.screen();
  EXPECT_EQ(t.query("#{cursor_flag}"), "0");

  quitfrombar(t);
}

TEST(TmuxMenus, MonochromeHidesInactiveItemsAndWalksTheSame) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.env = {"NO_COLOR=1"};
  TmuxSession t(o);
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  EXPECT_EQ(lookof(grid(t), "Windows"), "d/d rev") << t.screenansi();

  t.keys("Down");
  ASSERT_TRUE(t.waitfor("Edit Window Parameters")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return barlook(shown, "Edit Window Parameters", 25) == "d/d rev";
  })) << t.screenansi();
  Grid g = grid(t);
  // Black on black: blanks with no rendition at all, where View and Save are.
  EXPECT_EQ(t.screen().find("View Current Window"), std::string::npos) << t.screen();
  EXPECT_EQ(t.screen().find("Save Window Parameters"), std::string::npos) << t.screen();
  for (int r : {4, 6}) {
    EXPECT_EQ(cells(g, r, 7, 25), std::string(25, ' ')) << t.screen();
    EXPECT_EQ(spanlook(g, r, 8, 22), "d/d") << r;
  }
  EXPECT_EQ(firstlook(g, "Clear Window Parameters"), "d/d bold");  // white: bright
  EXPECT_EQ(lookof(g, "lear Window Parameters"), "d/d");

  t.keys("Down");  // skips the hidden Save
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return barlook(shown, "Clear Window Parameters", 25) == "d/d rev";
  })) << t.screenansi();

  t.keys("Right");
  ASSERT_TRUE(t.waitfor("Clear Menu Parameters")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    return barlook(shown, "Clear Menu Parameters", 23) == "d/d rev";
  })) << t.screenansi();
  EXPECT_EQ(t.screen().find("Edit Window Parameters"), std::string::npos) << t.screen();
  EXPECT_EQ(t.screen().find("Edit Menu Parameters"), std::string::npos) << t.screen();

  t.keys("Right");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  ASSERT_TRUE(waitlook(t, "Quit", "d/d rev")) << t.screenansi();

  t.keys("Left");
  ASSERT_TRUE(t.waitfor("Clear Menu Parameters")) << t.screen();
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  ASSERT_TRUE(waitlook(t, "Vertical Menus", "d/d rev")) << t.screenansi();
  quitfrombar(t);
}

}  // namespace
