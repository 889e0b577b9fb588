// The menu bar, driven by key scripts and checked on the screen, and its
// hand-over to the pull-downs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/fresh.h"
#include "winlib/hmenu.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

namespace {

const int16 kText = attr(7, 1), kHigh = attr(0, 7), kFirst = attr(15, 1);

// The bar as the shell sets it up: a 3-line window at the top, spacing 13,
// so the items start in columns 14, 14 + 7 + 13 = 34 and 61 of row 2.
const int kStart[] = {0, 14, 34, 61};
constexpr int kBarRow = 2;

struct HMenuTest : ::testing::Test {
  std::unique_ptr<Fresh> f;
  hmenurec m;

  void SetUp() override { fresh(); }
  void TearDown() override { closeall(); }

  void closeall() {
    while (f && wl.wintop > 0) closewin();
  }

  void fresh() {
    closeall();
    f = std::make_unique<Fresh>();
    m = hmenurec{};
    openwin(1, 1, 3, 80, kText, kText, 2, 0, 0, 0);
    m.item[1] = "Windows";
    m.item[2] = "Vertical Menus";
    m.item[3] = "Quit";
    m.liveitem = "110";
    m.itemcount = 3;
    m.startpos = 1;
    m.hlattr = kHigh;
    m.flattr = kFirst;
    m.spacing = 13;
    m.menurow = 1;
    m.flon = true;
  }

  // Run the bar on `keys`; false when the keys ran out with the bar waiting.
  bool run(const std::string& keys) {
    f->keys(keys);
    return runs([&] { makehmenu(m); });
  }

  // The highlighted item of the bar in the fixture's window: 0 none, -1
  // several.
  int lit() const {
    Frame s = screen();
    int found = 0, col = 1;
    for (int k = 1; k <= 3; ++k) {
      col += m.spacing;
      int len = int(m.item[std::size_t(k)].size());
      if (spanattr(s, kBarRow, col, len) == kHigh) found = found ? -1 : k;
      col += len;
    }
    return found;
  }
};

// A key script on the bar. `done` false: the keys ran out with the bar
// waiting on item `at`; otherwise `at` is the returned curntpos.
struct BarScript {
  const char* name;
  const char* flags;
  int16 startpos, curntpos;
  bool vmenuon;
  int16 step;
  const char* keys;
  bool done;
  int at;
  bool hmenuon;
};

const BarScript kScripts[] = {
    {"first call waits on a pull-down item", "110", 1, 0, false, 0, "", false, 1, true},
    {"right moves and keeps waiting", "110", 1, 0, false, 0, "Right", false, 2, true},
    {"left on the first wraps to the last", "110", 1, 0, false, 0, "Left", false, 3, true},
    {"right on the last wraps to the first", "110", 1, 0, false, 0, "End Right", false, 1, true},
    {"home", "110", 1, 0, false, 0, "End Home", false, 1, true},
    {"up and F1 ignored", "110", 1, 0, false, 0, "Up F1", false, 1, true},
    {"down on a pull-down item returns it", "110", 1, 0, false, 0, "Right Down", true, 2, true},
    {"down on flag 0 ignored", "110", 1, 0, false, 0, "End Down", false, 3, true},
    {"enter on flag 0 returns it", "110", 1, 0, false, 0, "End Enter", true, 3, true},
    {"first letter reaches flag 0", "110", 1, 0, false, 0, "q", true, 3, true},
    {"first letter, upper case", "110", 1, 0, false, 0, "V", true, 2, true},
    {"esc leaves the bar", "110", 1, 0, false, 0, "Right Esc", true, 0, false},
    {"startpos when curntpos is 0", "110", 3, 0, false, 0, "", false, 3, true},
    {"curntpos kept from the last call", "110", 1, 2, false, 0, "", false, 2, true},
    {"a step without vmenuon is dropped", "110", 1, 1, false, 1, "", false, 1, true},
    // Re-entry after a pull-down that did not end with Esc.
    {"right drops the next pull-down", "110", 1, 1, true, 1, "", true, 2, true},
    {"right onto flag 0 waits", "110", 1, 2, true, 1, "", false, 3, true},
    {"left wraps onto flag 0 and waits", "110", 1, 1, true, -1, "", false, 3, true},
    {"then a move onto a pull-down returns", "110", 1, 2, true, 1, "Right", true, 1, true},
    {"no step returns the current item", "110", 1, 2, true, 0, "", true, 2, true},
    // Out-of-range inputs.
    {"curntpos past the count uses startpos", "110", 2, 9, false, 0, "", false, 2, true},
    {"negative startpos starts on 1", "110", -3, 0, false, 0, "", false, 1, true},
    {"a big step moves like one", "110", 1, 1, true, 5, "", true, 1, true},
    {"a big negative step too", "110", 1, 2, true, -7, "", false, 3, true},
    {"short liveitem: no pull-down", "1", 2, 0, true, 0, "Down", false, 2, true},
    {"empty liveitem: enter still returns", "", 1, 0, true, 0, "Down Enter", true, 1, true},
};

TEST_F(HMenuTest, KeyScripts) {
  for (const BarScript& c : kScripts) {
    SCOPED_TRACE(c.name);
    fresh();
    m.liveitem = c.flags;
    m.startpos = c.startpos;
    m.curntpos = c.curntpos;
    wl.vmenuon = c.vmenuon;
    wl.hmenustep = c.step;
    bool done = run(c.keys);
    ASSERT_EQ(done, c.done) << dump(screen());
    if (done) {
      EXPECT_TRUE(f->hb.scriptempty());
      EXPECT_EQ(m.curntpos, c.at);
    } else {
      EXPECT_EQ(lit(), c.at) << dump(screen());
    }
    EXPECT_EQ(wl.hmenuon, c.hmenuon);
    EXPECT_EQ(wl.hmenustep, 0);
    EXPECT_EQ(wl.vmenuon, c.vmenuon);  // only read by the bar
    EXPECT_EQ(m.startpos, c.startpos);
  }
}

// Items placed with `spacing` columns before each, on line `menurow` of the
// window; first letters coloured; the highlight covers exactly the text.
TEST_F(HMenuTest, LayoutAndHighlightCells) {
  struct Case {
    int16 row, col, spacing, menurow;
  } cases[] = {{1, 1, 13, 1}, {5, 10, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    fresh();
    closewin();
    openwin(c.row, c.col, 5, 71, kText, kText, 1, 0, 0, 0);
    m.spacing = c.spacing;
    m.menurow = c.menurow;
    ASSERT_FALSE(run("Right"));
    Frame s = screen();
    const int r = c.row + c.menurow;
    int col = c.col;
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(k);
      const std::string& t = m.item[std::size_t(k)];
      const int len = int(t.size());
      col += c.spacing;
      if (c.spacing == 13) {
        EXPECT_EQ(col, kStart[k]);
      }
      ASSERT_EQ(rowtext(s, r, col, len), t) << dump(s);
      EXPECT_EQ(s.attrib(r, col - 1), kText);
      EXPECT_EQ(s.attrib(r, col + len), kText);
      if (k == 2) {
        EXPECT_EQ(spanattr(s, r, col, len), kHigh);
      } else {  // item 1 had the highlight and got its colours back
        EXPECT_EQ(s.attrib(r, col), kFirst);
        EXPECT_EQ(spanattr(s, r, col + 1, len - 1), kText);
      }
      col += len;
    }
  }
}

TEST_F(HMenuTest, SeveralLetterMatchesLeaveTheLastChosen) {
  m.item[1] = "Save";
  m.item[2] = "Sort";
  ASSERT_TRUE(run("s"));
  EXPECT_EQ(m.curntpos, 2);
  EXPECT_EQ(lit(), 2);
  Frame s = screen();
  EXPECT_EQ(s.attrib(kBarRow, 14), kFirst);
  EXPECT_EQ(spanattr(s, kBarRow, 15, 3), kText);
}

TEST_F(HMenuTest, FirstLettersOffNeitherColourNorChoose) {
  m.flon = false;
  EXPECT_FALSE(run("q Right"));
  Frame s = screen();
  EXPECT_EQ(lit(), 2);
  EXPECT_EQ(spanattr(s, kBarRow, kStart[1], 7), kText) << dump(s);
  EXPECT_EQ(spanattr(s, kBarRow, kStart[3], 4), kText);
}

TEST_F(HMenuTest, EmptyBarLeavesAtOnceLikeEsc) {
  for (int16 count : {0, -2}) {
    SCOPED_TRACE(count);
    fresh();
    Frame before = screen();
    m.itemcount = count;
    m.curntpos = 1;
    wl.vmenuon = true;
    wl.hmenustep = 1;
    ASSERT_TRUE(run("Enter"));
    EXPECT_FALSE(f->hb.scriptempty());  // no key read
    EXPECT_EQ(m.curntpos, 0);
    EXPECT_FALSE(wl.hmenuon);
    EXPECT_EQ(wl.hmenustep, 0);
    EXPECT_EQ(screen(), before);
  }
}

TEST_F(HMenuTest, CountAboveFifteenUsesFifteenItems) {
  for (int k = 1; k <= 15; ++k) m.item[std::size_t(k)] = std::string(1, char('A' + k - 1));
  m.itemcount = 99;
  m.spacing = 2;
  m.liveitem = std::string(99, '0');
  ASSERT_FALSE(run("End"));
  // Items at columns 3, 6, ... 45; the last one, "O", carries the bar.
  Frame s = screen();
  EXPECT_EQ(s.ch(kBarRow, 45), 'O');
  EXPECT_EQ(s.attrib(kBarRow, 45), kHigh) << dump(s);
  EXPECT_EQ(s.ch(kBarRow, 48), ' ');
  ASSERT_TRUE(run("Right Enter"));
  EXPECT_EQ(m.curntpos, 1);
}

// Off-screen lines and columns stay inside the screen's storage (the
// sanitizer build watches this).
TEST_F(HMenuTest, OffScreenPlacesAreHarmless) {
  for (int k = 1; k <= 15; ++k) m.item[std::size_t(k)] = std::string(400, char('a' + k));
  m.itemcount = 15;
  for (int16 spacing : {int16(30000), int16(-30000)})
    for (int16 menurow : {int16(-40), int16(30), int16(32767)}) {
      m.spacing = spacing;
      m.menurow = menurow;
      ASSERT_TRUE(run("End Left Home Right Enter"));
      EXPECT_EQ(m.curntpos, 2);
    }
  wl.wintop = 99;
  ASSERT_TRUE(run("Enter"));
  wl.wintop = 1;
}

// The bar and its pull-downs, as the shell runs them.
struct PullDown {
  vmenurec v;
  PullDown() {
    v.item[1] = "One";
    v.item[2] = "Two";
    v.liveitem = "11";
    v.itemcount = 2;
    v.hlattr = kHigh;
    v.bartype = 1;
  }
  // Open under the bar, run the menu on what is typed, close.
  bool run(Fresh& f, const std::string& keys) {
    f.keys(keys);
    openwin(3, 10, 4, 20, kText, kText, 11, 0, 0, 0);
    bool done = true;
    try {
      makevmenu(v);
    } catch (const ScriptDone&) {
      done = false;
    }
    closewin();
    return done;
  }
};

TEST_F(HMenuTest, LeftAndRightRedropTheNeighbouringPullDown) {
  PullDown p;
  ASSERT_TRUE(run("Down"));
  ASSERT_EQ(m.curntpos, 1);
  ASSERT_TRUE(p.run(*f, "Right"));
  EXPECT_EQ(wl.hmenustep, 1);
  ASSERT_TRUE(run(""));  // item 2 at once, no key
  ASSERT_EQ(m.curntpos, 2);
  ASSERT_TRUE(p.run(*f, "Right"));
  EXPECT_FALSE(run(""));  // Quit has no pull-down: the bar waits
  EXPECT_EQ(lit(), 3);
  ASSERT_TRUE(run("Left"));  // vmenuon still true: back onto item 2 at once
  ASSERT_EQ(m.curntpos, 2);
  ASSERT_TRUE(p.run(*f, "Esc"));
  EXPECT_FALSE(wl.vmenuon);
  EXPECT_FALSE(run(""));  // after Esc the bar keeps its item and waits
  EXPECT_EQ(lit(), 2);
}

TEST_F(HMenuTest, EscOnTheBarEndsLeftAndRightInMenus) {
  PullDown p;
  ASSERT_TRUE(run("Esc"));
  EXPECT_FALSE(wl.hmenuon);
  ASSERT_TRUE(p.run(*f, "Down Left Right Enter"));
  EXPECT_EQ(p.v.curntpos, 2);
  EXPECT_EQ(wl.hmenustep, 0);
  EXPECT_TRUE(wl.vmenuon);
}

}  // namespace
