// The vertical menu, driven by key scripts and checked on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/fresh.h"
#include "support/picture.h"
#include "console/consolestate.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

namespace {

const int16 kText = attr(7, 1), kHigh = attr(0, 7), kFirst = attr(15, 1), kDim = attr(8, 1);

// A window at row 3, column 21, 30 columns wide, with room for 15 items:
// item i is on row 3 + i and starts at column 36 - length / 2.
constexpr int kRow = 3, kCol = 21, kCols = 30;
int line(int i) { return kRow + i; }
int startcol(const std::string& s) { return kCol + kCols / 2 - int(s.size()) / 2; }

struct VMenuTest : ::testing::Test {
  std::unique_ptr<Fresh> f;
  vmenurec m;

  void SetUp() override { fresh(); }
  void TearDown() override { closeall(); }

  void closeall() {
    while (f && wl.wintop > 0) closewin();
  }

  // A fresh machine, the window open, the four-item record.
  void fresh() {
    closeall();
    f = std::make_unique<Fresh>();
    m = vmenurec{};
    openwin(kRow, kCol, 19, kCols, kText, kText, 1, 0, 0, 0);
    m.item[1] = "Alpha";
    m.item[2] = "Save";
    m.item[3] = "Sort";
    m.item[4] = "Exit";
    m.liveitem = "1111";
    m.itemcount = 4;
    m.hlattr = kHigh;
    m.flattr = kFirst;
    m.noattr = kDim;
    m.bartype = 1;
    m.flon = true;
  }

  // Run the menu on `keys`; false when the keys ran out with the menu
  // still waiting.
  bool run(const std::string& keys) {
    f->keys(keys);
    return runs([&] { makevmenu(m); });
  }

  // The item whose interior line carries the bar (type 1): 0 for none,
  // -1 for more than one.
  int barred() const {
    Frame s = screen();
    int found = 0;
    for (int i = 1; i <= 15; ++i)
      if (spanattr(s, line(i), kCol + 1, kCols - 2) == kHigh) found = found ? -1 : i;
    return found;
  }
};

// A key script on a four-item menu and what it leads to. `done` false: the
// script ran out with the menu waiting and the bar on item `at`.
struct Script {
  const char* name;
  const char* flags;
  int16 startpos, curntpos;
  bool hmenuon;
  const char* keys;
  bool done;
  int at;  // when not done: the barred item; when done: curntpos
  int16 startafter;
  bool vmenuon;
  int16 step;
};

const Script kScripts[] = {
    {"starts on first live from startpos", "0101", 2, 0, false, "", false, 2, 2, true, 0},
    {"down skips inactive", "0101", 2, 0, false, "Down", false, 4, 2, true, 0},
    {"down wraps over inactive", "0101", 2, 0, false, "Down Down", false, 2, 2, true, 0},
    {"up wraps over inactive", "0101", 2, 0, false, "Up", false, 4, 2, true, 0},
    {"start search walks forward", "0011", 1, 0, false, "", false, 3, 1, true, 0},
    {"curntpos wins over startpos", "1111", 1, 3, false, "Enter", true, 3, 1, true, 0},
    {"home finds first live", "0110", 3, 0, false, "Home", false, 2, 3, true, 0},
    {"end finds last live", "0110", 2, 0, false, "End", false, 3, 2, true, 0},
    {"enter returns highlighted", "1111", 2, 0, false, "Down Enter", true, 3, 2, true, 0},
    {"esc keeps startpos", "1111", 2, 0, false, "Down Esc", true, 0, 2, false, 0},
    {"letter: last of two matches stays", "1111", 1, 0, false, "s", true, 3, 3, true, 0},
    {"letter: upper case matches too", "1111", 1, 0, false, "E", true, 4, 4, true, 0},
    {"letter: inactive match passed over", "1101", 1, 0, false, "s", true, 2, 2, true, 0},
    {"letter: no match changes nothing", "1111", 1, 0, false, "x Down", false, 2, 1, true, 0},
    {"F1 and PgDn ignored", "1111", 1, 0, false, "F1 PgDn", false, 1, 1, true, 0},
    {"left ignored off the bar", "1111", 1, 0, false, "Down Left Right", false, 2, 1, true, 0},
    {"left leaves for the bar", "1111", 1, 0, true, "Down Left", true, 0, 2, true, -1},
    {"right leaves for the bar", "1111", 1, 0, true, "End Right", true, 0, 4, true, 1},
    // A flag other than 0 and 1 is selectable, but the start passes it.
    {"odd flag: start passes, up reaches", "2111", 1, 0, false, "Up", false, 1, 1, true, 0},
    // Out-of-range inputs.
    {"startpos past the count starts on 1", "1111", 9, 0, false, "", false, 1, 9, true, 0},
    {"negative startpos starts on 1", "1111", -4, 0, false, "", false, 1, -4, true, 0},
    {"curntpos past the count uses startpos", "1111", 2, 7, false, "", false, 2, 2, true, 0},
    {"negative curntpos uses startpos", "1111", 3, -1, false, "", false, 3, 3, true, 0},
    {"short liveitem: missing flags inactive", "1", 1, 0, false, "Down Up End Home", false, 1, 1,
     true, 0},
    {"short liveitem: wraps over the gap", "11", 2, 0, false, "Down", false, 1, 2, true, 0},
};

TEST_F(VMenuTest, KeyScripts) {
  for (const Script& c : kScripts) {
    SCOPED_TRACE(c.name);
    fresh();  // every script on a fresh machine
    m.liveitem = c.flags;
    m.startpos = c.startpos;
    m.curntpos = c.curntpos;
    wl.hmenuon = c.hmenuon;
    bool done = run(c.keys);
    ASSERT_EQ(done, c.done) << dump(screen());
    if (done) {
      EXPECT_TRUE(f->hb.scriptempty());
      EXPECT_EQ(m.curntpos, c.at);
    } else {
      EXPECT_EQ(barred(), c.at) << dump(screen());
    }
    EXPECT_EQ(m.startpos, c.startafter);
    EXPECT_EQ(wl.vmenuon, c.vmenuon);
    EXPECT_EQ(wl.hmenustep, c.step);
  }
}

// Nothing selectable from the start on: back at once, nothing drawn, no key read.
TEST_F(VMenuTest, NoLiveItemFromTheStartReturnsAtOnce) {
  struct Case {
    const char* name;
    const char* flags;
    int16 count, startpos, curntpos;
  } cases[] = {
      {"live items only before the start", "1100", 4, 3, 0},
      {"curntpos past the live ones", "1100", 4, 1, 3},
      {"only odd flags", "2222", 4, 1, 0},
      {"empty liveitem", "", 4, 1, 0},
      {"count 0", "1111", 0, 1, 0},
      {"negative count", "1111", -3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    Frame before = screen();
    m.liveitem = c.flags;
    m.itemcount = c.count;
    m.startpos = c.startpos;
    m.curntpos = c.curntpos;
    ASSERT_TRUE(run("Enter"));
    EXPECT_FALSE(f->hb.scriptempty());  // the Enter was never read
    EXPECT_EQ(m.curntpos, 0);
    EXPECT_EQ(m.startpos, 0);
    EXPECT_FALSE(wl.vmenuon);
    EXPECT_EQ(screen(), before);
  }
}

TEST_F(VMenuTest, EscThenSecondCallStartsOnStartpos) {
  m.startpos = 2;
  ASSERT_TRUE(run("Down Down Esc"));
  EXPECT_EQ(m.curntpos, 0);
  EXPECT_FALSE(run(""));
  EXPECT_EQ(barred(), 2);
  EXPECT_TRUE(wl.vmenuon);
}

TEST_F(VMenuTest, ItemsDrawnCentredWithFirstLettersAndInactiveDim) {
  m.item[2] = "Sa";  // even and odd lengths centre alike
  m.liveitem = "1012";
  EXPECT_FALSE(run(""));
  // Alpha under the bar; Sa inactive, all dim; Sort and Exit (any mark but
  // 0 is live) with their first letters bright.
  Frame s = screen();
  EXPECT_PICTURE(picture(s, kRow, kCol, 6, kCols),
                 "┌────────────────────────────┐\n"
                 "│            Alpha           │\n"
                 "│             Sa             │\n"
                 "│            Sort            │\n"
                 "│            Exit            │\n"
                 "│                            │\n");
  EXPECT_PICTURE(attrpicture(s, kRow, kCol, 6, kCols),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "abbbbbbbbbbbbbbbbbbbbbbbbbbbba\n"
                 "aaaaaaaaaaaaaaccaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaadaaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaadaaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "a 17 grey on blue\n"
                 "b 70 black on grey\n"
                 "c 18 darkgrey on blue\n"
                 "d 1F white on blue\n");
  EXPECT_EQ(startcol("Sa"), 35);
  EXPECT_EQ(startcol("Alpha"), 34);
}

TEST_F(VMenuTest, FirstLettersOffNeitherColourNorChoose) {
  m.flon = false;
  EXPECT_FALSE(run("s"));
  Frame s = screen();
  EXPECT_EQ(barred(), 1);
  EXPECT_EQ(spanattr(s, line(2), kCol + 1, kCols - 2), kText) << dump(s);
}

TEST_F(VMenuTest, LetterMatchIgnoresCaseForAToZOnly) {
  m.item[2] = "\x84quivalent";  // ä
  m.item[3] = "[brackets]";
  EXPECT_FALSE(run("'\x8E{'"));   // Ä and { choose nothing
  EXPECT_EQ(barred(), 1);
  EXPECT_TRUE(run("'\x84'"));
  EXPECT_EQ(m.curntpos, 2);
}

// Each bar type, on item 2 ("Save", columns 34 to 37 of row 5), and how
// hiding it puts the line back.
TEST_F(VMenuTest, BarTypesShowAndHide) {
  struct Case {
    int16 type;
    const char* row;
    const char* attrs;
  } cases[] = {
      {1, "│            Save            │\n",  // the whole line
       "abbbbbbbbbbbbbbbbbbbbbbbbbbbba\n"
       "a 17 grey on blue\n"
       "b 70 black on grey\n"},
      {2, "│            Save            │\n",  // the item and a blank either side
       "aaaaaaaaaaaabbbbbbaaaaaaaaaaaa\n"
       "a 17 grey on blue\n"
       "b 70 black on grey\n"},
      {3, "│          ═►Save            │\n",  // an arrow; the item keeps its colours
       "aaaaaaaaaaabbcaaaaaaaaaaaaaaaa\n"
       "a 17 grey on blue\n"
       "b 70 black on grey\n"
       "c 1F white on blue\n"},
      {0, "│            Save            │\n",  // no bar
       "aaaaaaaaaaaaabaaaaaaaaaaaaaaaa\n"
       "a 17 grey on blue\n"
       "b 1F white on blue\n"},
      {7, "│            Save            │\n",
       "aaaaaaaaaaaaabaaaaaaaaaaaaaaaa\n"
       "a 17 grey on blue\n"
       "b 1F white on blue\n"},
  };
  const int r = line(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    fresh();
    m.bartype = c.type;
    m.startpos = 2;
    ASSERT_FALSE(run(""));
    EXPECT_PICTURE(picture(screen(), r, kCol, 1, kCols), c.row);
    EXPECT_PICTURE(attrpicture(screen(), r, kCol, 1, kCols), c.attrs);
    ASSERT_FALSE(run("Down"));
    EXPECT_PICTURE(picture(screen(), r, kCol, 1, kCols), "│            Save            │\n");
    EXPECT_PICTURE(attrpicture(screen(), r, kCol, 1, kCols),
                   "aaaaaaaaaaaaabaaaaaaaaaaaaaaaa\n"
                   "a 17 grey on blue\n"
                   "b 1F white on blue\n");
  }
}

// Every match is highlighted and hidden again on its way; only the last
// keeps the bar, and the ones passed over keep their first-letter colour.
TEST_F(VMenuTest, SeveralLetterMatchesLeaveOneBar) {
  m.item[1] = "Start";
  m.bartype = 3;
  ASSERT_TRUE(run("s"));
  EXPECT_EQ(m.curntpos, 3);
  Frame s = screen();
  for (int i = 1; i <= 3; ++i) {
    int c = startcol(m.item[std::size_t(i)]);
    EXPECT_EQ(rowtext(s, line(i), c - 2, 2), i == 3 ? "\xCD\x10" : "  ") << i << dump(s);
    EXPECT_EQ(s.attrib(line(i), c), kFirst);
  }
}

TEST_F(VMenuTest, CountAboveFifteenUsesFifteenItems) {
  for (int i = 1; i <= 15; ++i) m.item[std::size_t(i)] = "Item " + std::to_string(i);
  m.itemcount = 40;
  m.liveitem = std::string(40, '1');
  ASSERT_FALSE(run("End"));
  EXPECT_EQ(barred(), 15);
  EXPECT_EQ(rowtext(screen(), line(16), kCol + 1, kCols - 2), std::string(kCols - 2, ' '));
  ASSERT_TRUE(run("Down Enter"));
  EXPECT_EQ(m.curntpos, 1);
}

// Items and bars that fall off the screen, a pointer left of column 1 and
// a broken window stack stay inside the record and the screen's storage
// (the sanitizer build watches this).
TEST_F(VMenuTest, OffScreenPlacesAreHarmless) {
  for (int i = 1; i <= 15; ++i) m.item[std::size_t(i)] = std::string(300, char('A' + i));
  m.itemcount = 15;
  m.liveitem = std::string(15, '1');
  m.bartype = 3;
  closewin();
  openwin(22, 1, 3, 3, kText, kText, 1, 0, 0, 0);
  ASSERT_TRUE(run("End Up Down Home O"));
  EXPECT_EQ(m.curntpos, 14);
  wl.wintop = 200;
  ASSERT_TRUE(run("Down Enter"));
  EXPECT_EQ(m.curntpos, 15);
  wl.wintop = -5;
  ASSERT_TRUE(run("Enter"));
  EXPECT_EQ(m.curntpos, 15);
  wl.wintop = 1;
}

}  // namespace

namespace {

// An item that starts left of column 1 runs on from the row above, as text
// does in screen memory, and its first-letter colour and its bar run the
// same way, cell for cell with its text.
TEST_F(VMenuTest, AnItemLeftOfColumnOneKeepsItsColoursWhereItsTextIs) {
  closewin();
  openwin(5, 3, 6, 5, kText, kText, 1, 0, 0, 0);
  m.item[1] = std::string(1, 'W') + std::string(29, 'w');  // 30 long: it starts at column -10
  m.itemcount = 1;
  m.liveitem = "1";
  m.bartype = 2;
  ASSERT_FALSE(run(""));
  Frame s = screen();
  // Column -10 of row 6 is column 70 of row 5.
  EXPECT_EQ(s.ch(5, 70), 'W');
  EXPECT_EQ(rowtext(s, 6, 1, 19), std::string(19, 'w'));
  // The bar covers the text and a cell either side: columns 69 to 80 of row
  // 5 and 1 to 20 of row 6.
  for (int c = 69; c <= 80; ++c) EXPECT_EQ(s.attrib(5, c), kHigh) << c;
  for (int c = 1; c <= 20; ++c) EXPECT_EQ(s.attrib(6, c), kHigh) << c;
  EXPECT_EQ(s.attrib(5, 68), 0x07);
  // With no bar, the first letter keeps its colour on the wrapped cell.
  m.bartype = 0;
  ASSERT_FALSE(run(""));
  EXPECT_EQ(screen().attrib(5, 70), kFirst);
}

}  // namespace
