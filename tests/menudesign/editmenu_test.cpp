// The menu form: its screen, the six rules with the pull-down's View and
// Save after each outcome, the clean-up of a valid menu, and Clear.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mdfixture.h"
#include "menudesign/menudesign.h"
#include "menudesign/menuform.h"
#include "menudesign/menurules.h"
#include "shared/prompts.h"

namespace {

using EditMenu = MenuDesignTest;

// The warning window's message line (window row 2 of rows 10 to 16).
constexpr int kWarnRow = 12;

TEST_F(EditMenu, FormScreen) {
  menu({"Open", "Save"}, "11");
  mp().seti(MenuParams::NOFORE, -5);
  EXPECT_FALSE(runs(editmenu));  // waiting in the first field
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 25, 6, 69), statusline("F1 - Help    Esc - Exit")) << dump(s);
  EXPECT_EQ(spanattr(s, 25, 6, 69), 0x70);
  // The form window: the work area, joined to the bar's frame.
  EXPECT_EQ(s.ch(3, 1), 198);
  EXPECT_EQ(s.ch(24, 80), 190);
  for (int i = 1; i <= 15; ++i) {
    char label[16];
    std::snprintf(label, sizeof label, "Item[%2d]:", i);
    EXPECT_EQ(rowtext(s, i + 5, 2, 9), label);
  }
  EXPECT_EQ(spanattr(s, 6, 2, 9), 0x17);
  const struct {
    int row, col;
    const char* text;
  } labels[] = {{6, 53, "Item Count:"},  {7, 53, "Start Pos.:"},
                {8, 53, "Current Pos.:"}, {9, 53, "Live Item:"},
                {10, 53, "Bar Type:"},    {11, 53, "First Letter On:"},
                {12, 53, "Highlight Attribute"}, {13, 55, "Fore:"}, {13, 66, "Back:"},
                {14, 53, "First Letter Attribute"}, {15, 55, "Fore:"}, {15, 66, "Back:"},
                {16, 53, "Inactive Attribute"}, {17, 55, "Fore:"}, {17, 66, "Back:"}};
  for (const auto& l : labels) EXPECT_EQ(rowtext(s, l.row, l.col, int(strlen(l.text))), l.text);
  // Values: the field under edit black on grey, the others white on blue.
  EXPECT_EQ(rowtext(s, 6, 12, 4), "Open");
  EXPECT_EQ(spanattr(s, 6, 12, 40), 0x70);
  EXPECT_EQ(rowtext(s, 7, 12, 4), "Save");
  EXPECT_EQ(spanattr(s, 7, 12, 4), 0x1F);
  EXPECT_EQ(rowtext(s, 6, 72, 3), "  2");   // item count
  EXPECT_EQ(rowtext(s, 9, 64, 2), "11");    // live items
  EXPECT_EQ(rowtext(s, 11, 73, 2), " 1");   // first letter on
  EXPECT_EQ(rowtext(s, 13, 61, 3), "  0");  // highlight fore
  EXPECT_EQ(rowtext(s, 13, 72, 3), "  7");  // highlight back
  EXPECT_EQ(rowtext(s, 17, 61, 3), " -5");  // inactive fore
  EXPECT_EQ(spanattr(s, 6, 72, 3), 0x1F);
  EXPECT_TRUE(s.cursorvisible);
}


// Each descriptor addresses its field of the record, with the kind of the
// field and, for a text, exactly its room (a text comes back from the form
// filled out to its width).
TEST_F(EditMenu, DescriptorsPointAtTheirFields) {
  struct Field {
    char type;
    int offset;
    int width;  // a text's room; 3 (or 2) cells for a number
  };
  std::vector<Field> expect;
  for (int i = 1; i <= MenuParams::kItems; ++i)
    expect.push_back({'S', MenuParams::ITEM1 + 41 * (i - 1), MenuParams::kItemCap});
  const Field rest[] = {
      {'I', MenuParams::ITEMCOUNT, 3}, {'I', MenuParams::STARTPOS, 3},
      {'I', MenuParams::CURNTPOS, 3},  {'S', MenuParams::LIVEITEM, MenuParams::kLiveCap},
      {'I', MenuParams::BARTYPE, 3},   {'I', MenuParams::FLON, 2},
      {'I', MenuParams::HLFORE, 3},    {'I', MenuParams::HLBACK, 3},
      {'I', MenuParams::FLFORE, 3},    {'I', MenuParams::FLBACK, 3},
      {'I', MenuParams::NOFORE, 3},    {'I', MenuParams::NOBACK, 3},
  };
  expect.insert(expect.end(), std::begin(rest), std::end(rest));
  ASSERT_EQ(expect.size(), std::size_t(kMenuFieldCount));
  for (int n = 1; n <= kMenuFieldCount; ++n) {
    const std::string& d = menufields[n - 1];
    const Field& e = expect[std::size_t(n - 1)];
    ASSERT_EQ(d.size(), 11u) << n;
    EXPECT_EQ(d[0], e.type) << "field " << n << " " << d;
    EXPECT_EQ(std::stoi(d.substr(1, 3)), e.offset) << "field " << n << " " << d;
    EXPECT_EQ(std::stoi(d.substr(8, 2)), e.width) << "field " << n << " " << d;
    EXPECT_EQ(d[10], '0') << n;
  }
}
TEST_F(EditMenu, RulesAndTheirOutcome) {
  struct Case {
    const char* what;
    int16 count, start, curnt, bar, flon;
    const char* live;
    int16 msg;  // 0: passes
  };
  const Case cases[] = {
      {"valid", 3, 1, 0, 1, 1, "111", 0},
      {"fresh record", 0, 0, 0, 0, 0, "", 14},
      {"count 0 and start 0, live set", 0, 0, 0, 1, 1, "1", 10},
      {"count 16", 16, 1, 0, 1, 1, "1", 10},
      {"count 15", 15, 1, 0, 1, 1, "1", 0},
      {"count 1", 1, 1, 1, 0, 0, "0", 0},
      {"current = count", 3, 1, 3, 1, 1, "111", 0},
      {"current past count", 3, 1, 4, 1, 1, "111", 11},
      {"current -1", 3, 1, -1, 1, 1, "111", 11},
      {"start 0", 3, 0, 0, 1, 1, "111", 9},
      {"start = count", 3, 3, 0, 1, 1, "111", 0},
      {"start past count", 3, 4, 0, 1, 1, "111", 9},
      {"bar -1", 3, 1, 0, -1, 1, "111", 12},
      {"bar 4", 3, 1, 0, 4, 1, "111", 12},
      {"bar 0", 3, 1, 0, 0, 1, "111", 0},
      {"bar 3", 3, 1, 0, 3, 1, "111", 0},
      {"flon 2", 3, 1, 0, 1, 2, "111", 13},
      {"flon -1", 3, 1, 0, 1, -1, "111", 13},
      {"flon 0", 3, 1, 0, 1, 0, "111", 0},
      {"live empty", 3, 1, 0, 1, 1, "", 14},
      {"live blanks: as null as an empty one", 3, 1, 0, 1, 1, "   ", 14},
      {"live blanks after a flag", 3, 1, 0, 1, 1, "1  ", 0},
      {"live shorter than count", 3, 1, 0, 1, 1, "1", 0},
      {"positions against a count of 20", 20, 18, 19, 1, 1, "1", 10},
      {"positions against a count of -1", -1, 1, 0, 1, 1, "1", 11},
      {"bar and flon bad: the last rule wins", 3, 1, 0, 5, 3, "111", 13},
      {"every rule fails", 16, 0, -1, 9, 9, "", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mp().clear();
    mp().setitemcount(c.count);
    mp().setstartpos(c.start);
    mp().setcurntpos(c.curnt);
    mp().setbartype(c.bar);
    mp().setflon(c.flon);
    mp().setliveitem(c.live);
    EXPECT_EQ(menuerror(mp()), c.msg);

    // Through the form: View and Save start the other way round.
    setlive(sh.vertmenu, 1, c.msg != 0);
    setlive(sh.vertmenu, 3, c.msg != 0);
    f.hb.frames.clear();
    f.keys(c.msg != 0 ? "Esc Idle 'n'" : "Esc");
    ASSERT_TRUE(runs(editmenu));
    EXPECT_EQ(viewsave(), c.msg != 0 ? "00" : "11");
    EXPECT_TRUE(islive(sh.vertmenu, 2));  // Edit is the window's business
    for (int16 n = 9; n <= 14; ++n) EXPECT_EQ(shown(kWarnRow, errmsg[n]), n == c.msg) << n;
    EXPECT_EQ(wl.wintop, 0);
    EXPECT_FALSE(sh.doneflag);
    EXPECT_EQ(rowtext(screen(), 25, 6, 69),
              statusline("Use arrow keys to change selection - Return to select"));
  }
}

TEST_F(EditMenu, RecheckWithYThenLeaveWithN) {
  mp().clear();
  mp().setitem(2, "Save   ");
  sh.menucurfield = 17;  // Start Pos.
  f.keys("Esc Idle 'y' Up Esc Idle 'n'");
  ASSERT_TRUE(runs(editmenu));
  EXPECT_TRUE(shown(kWarnRow, errmsg[14]));
  EXPECT_TRUE(shown(13, "View and Save will not be available."));
  EXPECT_TRUE(shown(14, "Recheck data at this time [Y / N]?"));
  // The form reopens where Esc was last pressed; nothing was trimmed.
  EXPECT_EQ(sh.menucurfield, 16);
  EXPECT_EQ(mp().item(2), "Save   ");
  EXPECT_EQ(viewsave(), "00");
}

TEST_F(EditMenu, CleanUpOnAPassOnly) {
  // Typed: a nine-character item, one with a leading blank, one plain; item
  // 4 (past the count) and the Live Item field are passed over, so the form
  // stores them padded with blanks.
  mp().clear();
  mp().setliveitem("101");
  mp().setitemcount(3);
  mp().setstartpos(1);
  mp().setbartype(1);
  mp().setflon(1);
  std::string keys = "'Open file' Down ' Save' Down 'Quit' Down";
  for (int field = 4; field <= 19; ++field) keys += " Down";
  keys += " Esc";
  f.keys(keys);
  ASSERT_TRUE(runs(editmenu));
  EXPECT_EQ(mp().item(1), "Open file");
  EXPECT_EQ(mp().item(2), " Save");
  EXPECT_EQ(mp().item(3), "Quit");
  EXPECT_EQ(mp().item(4), std::string(40, ' '));  // past the count: left as stored
  EXPECT_EQ(mp().liveitem(), "101");  // its padding goes
  EXPECT_EQ(viewsave(), "11");
  EXPECT_EQ(sh.menucurfield, 20);

  // A failed check keeps the padding.
  mp().setitemcount(0);
  mp().setitem(1, "");
  sh.menucurfield = 1;
  f.keys("'Open' Esc 'n'");
  ASSERT_TRUE(runs(editmenu));
  EXPECT_EQ(mp().item(1), "Open" + std::string(36, ' '));
  EXPECT_EQ(viewsave(), "00");

  // Only trailing blanks go, and only from items 1 to the count.
  menu({"  a b  ", " ", "x  "}, "10 ");
  mp().setitemcount(2);
  cleanupmenu(mp());
  EXPECT_EQ(mp().item(1), "  a b");
  EXPECT_EQ(mp().item(2), "");
  EXPECT_EQ(mp().item(3), "x  ");
  EXPECT_EQ(mp().liveitem(), "10");
}

TEST_F(EditMenu, HelpResumesInTheSameField) {
  menu({"Open"}, "1");
  sh.menucurfield = 19;  // Live Item
  f.keys("F1 Idle Space Esc");
  ASSERT_TRUE(runs(editmenu));
  EXPECT_TRUE(shown(10, " EDIT Menu Commands "));
  EXPECT_EQ(sh.menucurfield, 19);
  EXPECT_EQ(viewsave(), "11");
}

TEST_F(EditMenu, OtherWaysOutResumeTheForm) {
  // F2, and Enter on the last field, only resume; Esc is the one way out.
  menu({"Open"}, "1");
  sh.menucurfield = 27;
  f.keys("F2 Enter Enter Up Esc");
  ASSERT_TRUE(runs(editmenu));
  EXPECT_EQ(sh.menucurfield, 26);
  EXPECT_EQ(viewsave(), "11");
}

struct ClearMenu : MenuDesignTest {};

TEST_F(ClearMenu, YesZeroesTheRecord) {
  menu({"Open", "Save"}, "11");
  mp().setprocname("main");
  menupassed();
  sh.menucurfield = 7;
  sh.pascurfield = 2;
  sh.bascurfield = 2;
  EXPECT_FALSE(runs(clearmenu));  // waiting for the answer
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 11, 37, 9), " WARNING ") << dump(s);
  EXPECT_EQ(rowtext(s, 13, 28, 27), "All menu parameters will be");
  EXPECT_EQ(rowtext(s, 14, 35, 13), "cleared to 0.");
  EXPECT_EQ(rowtext(s, 15, 32, 18), "Continue [Y / N] ?");
  EXPECT_EQ(spanattr(s, 13, 22, 38), 0x4F);
  while (wl.wintop > 0) closewin();

  f.keys("'Y'");
  ASSERT_TRUE(runs(clearmenu));
  for (std::size_t i = 0; i < MenuParams::size(); ++i) ASSERT_EQ(mp().b[i], 0) << i;
  EXPECT_EQ(viewsave(), "00");
  EXPECT_TRUE(islive(sh.vertmenu, 2));
  EXPECT_EQ(sh.menucurfield, 1);
  EXPECT_EQ(sh.pascurfield, 2);
  EXPECT_EQ(sh.bascurfield, 2);
  EXPECT_EQ(wl.wintop, 0);
}

TEST_F(ClearMenu, NoChangesNothing) {
  menu({"Open", "Save"}, "11");
  menupassed();
  sh.menucurfield = 7;
  const MenuParams before = mp();
  f.keys("'x' Enter 'n'");  // other keys are ignored
  ASSERT_TRUE(runs(clearmenu));
  EXPECT_EQ(mp().b, before.b);
  EXPECT_EQ(viewsave(), "11");
  EXPECT_EQ(sh.menucurfield, 7);
  EXPECT_EQ(wl.wintop, 0);
}

}  // namespace
