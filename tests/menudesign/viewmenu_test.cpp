// The menu preview: what it draws, where the bar goes for each key, what it
// writes back into the record, and what becomes of cells off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "mdfixture.h"
#include "menudesign/menudesign.h"
#include "console/consolestate.h"

namespace {

using ViewMenu = MenuDesignTest;

// Attributes of the fixture's window and menu.
constexpr int kText = 0x17, kHigh = 0x70, kFirst = 0x1E, kInactive = 0x18, kBack = 0x37;

// Screen storage of the colour segment past the 80 x 25 screen.
std::vector<byte> offscreen() {
  return std::vector<byte>(con.pc.colourmem.begin() + 4000, con.pc.colourmem.end());
}

TEST_F(ViewMenu, DrawsTheMenuInTheWindowOnItsBackground) {
  menu({"Open", "Save", "Quit"}, "101");
  wp().settitle(2, "Main  ");
  wp().settitlefore(2, 14);
  wp().settitleback(2, 4);
  EXPECT_FALSE(runs(viewmenu));  // waiting for a key
  Frame s = screen();
  EXPECT_EQ(s.ch(1, 1), ' ') << dump(s);
  EXPECT_EQ(spanattr(s, 1, 1, 80), kBack);
  EXPECT_EQ(spanattr(s, 25, 1, 80), kBack);
  EXPECT_EQ(s.ch(5, 20), 201);
  EXPECT_EQ(s.ch(14, 59), 188);
  EXPECT_EQ(rowtext(s, 5, 38, 4), "Main");  // trailing blanks not shown
  EXPECT_EQ(spanattr(s, 5, 38, 4), 0x4E);
  EXPECT_EQ(wp().title(2), "Main  ");       // nor taken off the record
  // Item 1 under a full-width bar; item 2 inactive; item 3 with its first letter.
  EXPECT_EQ(rowtext(s, 6, 38, 4), "Open");
  EXPECT_EQ(spanattr(s, 6, 21, 38), kHigh);
  EXPECT_EQ(rowtext(s, 7, 38, 4), "Save");
  EXPECT_EQ(spanattr(s, 7, 21, 38), kInactive);
  EXPECT_EQ(rowtext(s, 8, 38, 4), "Quit");
  EXPECT_EQ(s.attrib(8, 38), kFirst);
  EXPECT_EQ(spanattr(s, 8, 39, 3), kText);
  EXPECT_EQ(spanattr(s, 9, 21, 38), kText);
  EXPECT_EQ(mp().curntpos(), 1);
}

TEST_F(ViewMenu, KeysMoveTheBarAndChoose) {
  struct Case {
    const char* what;
    std::vector<const char*> items;
    const char* live;
    int16 curnt, start, flon;
    const char* keys;
    int16 wantcurnt, wantstart;
  };
  const std::vector<const char*> four = {"Alpha", "Beta", "Gamma", "Delta"};
  const std::vector<const char*> five = {"Alpha", "Beta", "Gamma", "Delta", "Omega"};
  const Case cases[] = {
      {"Esc at once", four, "1111", 2, 1, 1, "Esc", 0, 1},
      {"Enter on the start item", four, "1111", 0, 3, 1, "Enter", 3, 3},
      {"start skips inactive items", four, "1001", 0, 2, 1, "Enter", 4, 2},
      {"start on an inactive last item", four, "1110", 4, 1, 1, "Enter", 1, 1},
      {"start with no live item", four, "0000", 0, 2, 1, "Enter", 1, 2},
      {"Down skips inactive items", four, "1101", 2, 1, 1, "Down Enter", 4, 1},
      {"Up wraps from the first item", four, "1111", 1, 1, 1, "Up Enter", 4, 1},
      {"Up off the top lands on an inactive last item", five, "01110", 2, 1, 1, "Up Enter", 5, 1},
      {"Down off the bottom lands on an inactive first item", five, "01110", 4, 1, 1, "Down Enter", 1, 1},
      {"Down twice from there", five, "01110", 4, 1, 1, "Down Down Enter", 2, 1},
      {"Home and End over inactive items", four, "0110", 2, 1, 1, "End Enter", 3, 1},
      {"Home to the first live item", four, "0110", 3, 1, 1, "Home Enter", 2, 1},
      {"Home with every item inactive", four, "0000", 3, 1, 1, "Home Enter", 1, 1},
      {"End with every item inactive", four, "0000", 1, 1, 1, "End Enter", 4, 1},
      {"short flags: items past them inactive", four, "11", 2, 1, 1, "Down Enter", 1, 1},
      {"flags other than 1 are inactive", four, "1x21", 1, 1, 1, "Down Enter", 4, 1},
      {"first letter: the last match wins", {"One", "Other", "Quit"}, "111", 0, 1, 1, "'o'", 2, 2},
      {"first letter in capitals", {"one", "two", "quit"}, "111", 0, 1, 1, "'Q'", 3, 3},
      {"first letter picks an inactive item", {"Open", "Save", "Quit"}, "101", 0, 1, 1, "'s'", 2, 2},
      {"first letters off", {"One", "Other", "Quit"}, "111", 0, 1, 0, "'o' 'q' Enter", 1, 1},
      {"plain H and P are not Up and Down", four, "1111", 2, 1, 0, "'H' 'P' Enter", 2, 1},
      {"other extended keys do nothing", four, "1111", 2, 1, 1, "F1 PgDn Left Enter", 2, 1},
      {"a letter no item has", four, "1111", 2, 1, 1, "'z' Enter", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menu({}, c.live);
    for (std::size_t i = 0; i < c.items.size(); ++i) mp().setitem(int(i + 1), c.items[i]);
    mp().setitemcount(int16(c.items.size()));
    mp().setcurntpos(c.curnt);
    mp().setstartpos(c.start);
    mp().setflon(c.flon);
    const Frame before = screen();
    f.keys(c.keys);
    ASSERT_TRUE(runs(viewmenu));
    EXPECT_TRUE(f.hb.scriptempty());  // ended on the last key, not before
    EXPECT_EQ(mp().curntpos(), c.wantcurnt);
    EXPECT_EQ(mp().startpos(), c.wantstart);
    EXPECT_EQ(wl.wintop, 0);
    EXPECT_FALSE(sh.doneflag);
    EXPECT_EQ(screen().cells, before.cells);  // the screen comes back
  }
}

TEST_F(ViewMenu, BarTypes) {
  struct Case {
    int16 bar;
    int col, len;  // cells of the bar on row 6
  };
  // "Open" starts on column 38.
  for (const Case& c : {Case{1, 21, 38}, Case{2, 37, 6}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.bar);
    menu({"Open", "Save"}, "11");
    mp().setbartype(c.bar);
    EXPECT_FALSE(runs(viewmenu));
    Frame s = screen();
    for (int col = 21; col <= 58; ++col) {
      int want = col >= c.col && col < c.col + c.len ? kHigh : col == 38 ? kFirst : kText;
      EXPECT_EQ(s.attrib(6, col), want) << col << "\n" << dump(s);
    }
    while (wl.wintop > 0) closewin();
  }
  // The pointer: two cells before the text, the item's own colours kept.
  menu({"Open", "Save"}, "11");
  mp().setbartype(3);
  f.keys("Down");
  EXPECT_FALSE(runs(viewmenu));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 7, 36, 2), "\xCD\x10") << dump(s);
  EXPECT_EQ(spanattr(s, 7, 36, 2), kHigh);
  EXPECT_EQ(s.attrib(7, 38), kFirst);
  EXPECT_EQ(rowtext(s, 6, 36, 2), "  ");  // erased from item 1
  EXPECT_EQ(spanattr(s, 6, 36, 2), kText);
  EXPECT_EQ(mp().curntpos(), 2);
}

TEST_F(ViewMenu, LeavingAnInactiveItemRepaintsItInTextColours) {
  const std::vector<const char*> five = {"Alpha", "Beta", "Gamma", "Delta", "Omega"};
  for (int16 bar : {0, 1, 2, 3}) {
    SCOPED_TRACE(bar);
    menu({}, "01110");
    for (int i = 0; i < 5; ++i) mp().setitem(i + 1, five[std::size_t(i)]);
    mp().setitemcount(5);
    mp().setbartype(bar);
    mp().setcurntpos(4);
    f.keys("Down Down");  // onto inactive item 1, then off it to item 2
    EXPECT_FALSE(runs(viewmenu));
    Frame s = screen();
    EXPECT_EQ(mp().curntpos(), 2);
    // "Alpha" starts on column 38; its row is 6.
    if (bar == 3) {
      EXPECT_EQ(spanattr(s, 6, 36, 2), kText) << dump(s);
      EXPECT_EQ(spanattr(s, 6, 38, 21), kInactive);  // only the pointer's cells change
    } else {
      EXPECT_EQ(spanattr(s, 6, 21, 17), kText) << dump(s);
      EXPECT_EQ(s.attrib(6, 38), kFirst);
      EXPECT_EQ(spanattr(s, 6, 39, 20), kText);
    }
    EXPECT_EQ(spanattr(s, 10, 21, 38), kInactive);  // item 5 was never visited
    while (wl.wintop > 0) closewin();
  }
}

TEST_F(ViewMenu, ItemsPastTheWindowRunBelowIt) {
  window(5, 20, 4, 40);  // two inner rows
  menu({"One", "Two", "Three", "Four"}, "1111");
  f.keys("End");
  EXPECT_FALSE(runs(viewmenu));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 8, 38, 5), "Three") << dump(s);  // over the bottom frame line
  EXPECT_EQ(s.ch(8, 20), 200);
  EXPECT_EQ(rowtext(s, 9, 38, 4), "Four");               // below the window
  EXPECT_EQ(spanattr(s, 9, 21, 38), kHigh);
  EXPECT_EQ(s.attrib(9, 20), kBack);
  EXPECT_EQ(mp().curntpos(), 4);
}

TEST_F(ViewMenu, CellsOffTheScreenAreNotWritten) {
  // Fifteen items under a window at row 20: items 6 to 15 fall on rows 26
  // to 35, which the preview leaves alone; row 25 shows item 5.
  window(20, 30, 4, 20);
  menu({}, "111111111111111");
  for (int i = 1; i <= 15; ++i) mp().setitem(i, "Item " + std::to_string(i));
  mp().setitemcount(15);
  const std::vector<byte> hidden = offscreen();
  f.keys("End");
  EXPECT_FALSE(runs(viewmenu));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 25, 37, 6), "Item 5") << dump(s);
  EXPECT_EQ(s.attrib(25, 37), kFirst);
  EXPECT_EQ(mp().curntpos(), 15);
  EXPECT_EQ(offscreen(), hidden);
  while (wl.wintop > 0) closewin();
  f.keys("End Up Up Enter");
  ASSERT_TRUE(runs(viewmenu));
  EXPECT_EQ(mp().curntpos(), 13);
  EXPECT_EQ(offscreen(), hidden);

  // A long item in a narrow window: cut at the screen's edges, never
  // wrapped onto the rows above or below.
  const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
  struct Case {
    int16 col;
    int first, skip, len;  // where the visible part starts, and which of it shows
  };
  for (const Case& c : {Case{3, 1, 17, 23}, Case{75, 56, 0, 25}}) {
    for (int16 bar : {1, 2, 3}) {
      SCOPED_TRACE(std::to_string(c.col) + " bar " + std::to_string(bar));
      window(10, c.col, 5, 3);
      menu({}, "11");
      mp().setitem(1, abc);
      mp().setitem(2, "x");
      mp().setitemcount(2);
      mp().setbartype(bar);
      f.keys("Down Up");
      EXPECT_FALSE(runs(viewmenu));
      s = screen();
      EXPECT_EQ(rowtext(s, 11, c.first, c.len), abc.substr(std::size_t(c.skip), std::size_t(c.len)))
          << dump(s);
      for (int row : {10, 12}) {
        // Only the frame, with item 2 inside it on row 12, is on the
        // neighbouring rows; the pointer, erased from item 2, leaves two
        // blanks in the text colours from the column before the frame.
        for (int col = 1; col <= 80; ++col) {
          if (col >= c.col && col < c.col + 3) continue;
          if (bar == 3 && row == 12 && col == c.col - 1) {
            EXPECT_EQ(s.attrib(row, col), kText);
            continue;
          }
          EXPECT_EQ(s.ch(row, col), ' ') << row << "," << col;
          EXPECT_EQ(s.attrib(row, col), kBack) << row << "," << col;
        }
      }
      if (bar == 2) {
        int from = c.col == 75 ? 55 : 1, cells = c.col == 75 ? 26 : 24;
        EXPECT_EQ(spanattr(s, 11, from, cells), kHigh);
      }
      EXPECT_EQ(offscreen(), hidden);
      while (wl.wintop > 0) closewin();
    }
  }
}

}  // namespace
