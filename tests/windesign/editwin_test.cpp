// The window form: its screen, the eight geometry rules with the items
// that follow them, the trimming of titles, help, and Clear.
#include <gtest/gtest.h>

#include <string>

#include "menudesign/menuparams.h"
#include "shared/liveness.h"
#include "shared/prompts.h"
#include "windesign/windesign.h"
#include "windesign/winform.h"
#include "support/picture.h"
#include "wdfixture.h"

namespace {

// Drives editwin and clearwin with scripted keys and checks both the screen and the state they
// leave behind. A test fills the window record, presets the liveitem strings and wincurfield,
// queues keys and calls runs: true means the routine returned, false that the keys ran out while
// it was still waiting. State carries over between calls, so wincurfield decides where the form
// opens, and a form left waiting keeps its window open until closewin. Expected cursor places come
// from the winfields descriptors, which a test of their own ties to the record's offsets.
struct EditWin : WinDesignTest {
  // The five items that follow the window, as "winmenu View Save | vertmenu View Edit Save".
  static std::string dependents() {
    // Character n of liveitem belongs to item n, so "0101" with "0001" comes out as "00|000".
    // Winmenu items 2 and 4 and vertmenu item 4 are left out; tests that need them compare
    // liveitem itself.
    std::string s;
    for (int n : {1, 3}) s += islive(sh.winmenu, n) ? '1' : '0';
    s += '|';
    for (int n : {1, 2, 3}) s += islive(sh.vertmenu, n) ? '1' : '0';
    return s;
  }
  static void setdependents(const std::string& win, const std::string& vert) {
    sh.winmenu.liveitem = win;
    sh.vertmenu.liveitem = vert;
  }
};

// Screen position (1-based) of window form field `n`.
int fieldrow(int n) { return 3 + std::stoi(winfields[n - 1].substr(6, 2)); }
// The descriptor counts columns from 0 and rows from the top of the form. Field 1 holds column 30
// and row 3, giving screen column 31 and row 6; cursor checks subtract 1 because cursorrow and
// cursorcol start at 0.
int fieldcol(int n) { return 1 + std::stoi(winfields[n - 1].substr(4, 2)); }

TEST_F(EditWin, FormShowsLabelsFieldsAndStatusLine) {
  geometry(5, 10, 10, 40);
  wp().settitle(2, "Main");
  EXPECT_FALSE(runs(editwin));  // waits in the first field
  Frame s = screen();
  // The work-area frame joined under the bar, light grey on blue; labels
  // right-aligned before column 31, values in white on blue with numbers
  // right-aligned in three cells; the title fields beside them.
  EXPECT_PICTURE(picture(s, 3, 1, 23, 80),
                 "╞══════════════════════════════════════════════════════════════════════════════╡\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│     Screen background color:            1.                                   │\n"
                 "│               Starting Row:   5            Fore:   0  Back:   0              │\n"
                 "│            Starting Column:  10         2. Main                              │\n"
                 "│             How many rows ?  10            Fore:   0  Back:   0              │\n"
                 "│          How many columns ?  40         3.                                   │\n"
                 "│      Text foreground color:   0            Fore:   0  Back:   0              │\n"
                 "│      Text background color:   0         4.                                   │\n"
                 "│    Border foreground color:   0            Fore:   0  Back:   0              │\n"
                 "│    Border background color:   0         5.                                   │\n"
                 "│                Border type:   0            Fore:   0  Back:   0              │\n"
                 "│    Shadow foreground color:   0         6.                                   │\n"
                 "│    Shadow background color:   0            Fore:   0  Back:   0              │\n"
                 "│                Shadow type:   0                                              │\n"
                 "│               Zoom window ?   0                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "╘══════════════════════════════════════════════════════════════════════════════╛\n"
                 "                            F1 - Help    Esc - Exit                             \n");
  // The field under edit, screenback, in black on light grey with the
  // cursor on it; the title keeps the blue of the form past its text.
  EXPECT_PICTURE(attrpicture(s, 6, 1, 3, 80),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaacccaaaaaaaaaaaaaaaaaacccaaaaaaaacccaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaacccaaaaaaaaaaaaccccaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "a 17 grey on blue\n"
                 "b 70 black on grey\n"
                 "c 1F white on blue\n");
  EXPECT_TRUE(s.cursorvisible);
  EXPECT_EQ(s.cursorrow, 5);
  EXPECT_EQ(s.cursorcol, 30);
  EXPECT_EQ(rowtext(s, 25, 6, 69), statusline("F1 - Help    Esc - Exit"));
  EXPECT_EQ(spanattr(s, 25, 6, 69), 0x70);
}

TEST_F(EditWin, DescriptorsPointAtTheirFields) {
  // Fields 1 to 14 in form order. wincurfield uses the same numbers, so reordering the form
  // changes what the presets in the tests below point at.
  const int offsets[14] = {WinParams::SCREENBACK, WinParams::ROW,        WinParams::COL,
                           WinParams::ROWS,       WinParams::COLS,       WinParams::TEXTFORE,
                           WinParams::TEXTBACK,   WinParams::BORDERFORE, WinParams::BORDERBACK,
                           WinParams::BORDERTYPE, WinParams::SHADOWFORE, WinParams::SHADOWBACK,
                           WinParams::SHADOWTYPE, WinParams::ZOOM};
  for (int n = 1; n <= 32; ++n) {
    const std::string& d = winfields[n - 1];
    ASSERT_EQ(d.size(), 11u) << n;
    int off = std::stoi(d.substr(1, 3));
    // From 15 on the fields come in threes: title, foreground, background. Field 19 gives (19 -
    // 15) % 3 = 1 and (19 - 15) / 3 = 1, so it is the foreground of title 2, at TITLEFORE1 + 2.
    // Titles lie 31 bytes apart, colours of one kind 2.
    int expect = n <= 14 ? offsets[n - 1]
                 : (n - 15) % 3 == 0 ? WinParams::TITLE1 + 31 * ((n - 15) / 3)
                 : (n - 15) % 3 == 1 ? WinParams::TITLEFORE1 + 2 * ((n - 15) / 3)
                                     : WinParams::TITLEBACK1 + 2 * ((n - 15) / 3);
    EXPECT_EQ(off, expect) << "field " << n << " " << d;
    EXPECT_EQ(d[0], (n >= 15 && (n - 15) % 3 == 0) ? 'S' : 'I') << n;
    // A title comes back filled out to its width, which is its whole room.
    EXPECT_EQ(std::stoi(d.substr(8, 2)), d[0] == 'S' ? WinParams::kTitleCap : 3) << n;
  }
}

// ---- validation -----------------------------------------------------------

struct RuleCase {
  int16 row, col, rows, cols;
  int16 err;  // message reported, 0 for a pass
};

// The limits pinned here, in rule order: row at least 1, row at most 22, rows at least 3, row +
// rows at most 24, col at least 3, col at most 76, cols at least 3, col + cols at most 78. A later
// failure replaces an earlier one, so no case expects 2 or 6: row 23 with 3 rows makes 26 and
// fails rule 4 too, while fewer rows fail rule 3.
const RuleCase kRules[] = {
    {0, 0, 0, 0, 7},        // a fresh start: rules 1, 3, 5, 7 fail, the last is reported
    {22, 10, 3, 10, 4},     // 22 passes rule 2, the sum 25 fails rule 4
    {23, 10, 3, 10, 4},     // rules 2 and 4
    {21, 3, 3, 75, 0},      // sums 24 and 78: the largest that pass
    {1, 3, 23, 75, 0},      // tallest and widest window
    {1, 3, 3, 3, 0},        // the smallest
    {5, 77, 5, 3, 8}, // col 77: rules 6 and 8
    {5, 76, 5, 2, 7},       // col 76 passes rule 6; cols 2 fails 7, 78 passes 8
    {5, 76, 5, 3, 8},       // 76 + 3
    {5, 75, 5, 3, 0},       // 75 + 3 = 78 passes
    {5, 3, 5, 76, 8},       // 3 + 76
    {-5, 10, 5, 10, 1},     // negative row
    {0, 10, 5, 10, 1},
    {5, 10, 2, 10, 3},
    {5, 2, 5, 10, 5},
    {5, 10, 20, 10, 4},     // 5 + 20
    {5, 10, 19, 10, 0},
    {999, 999, 999, 999, 8},
    {-99, -99, -99, -99, 7},
};

const std::string kNoSave = "View and Save will not be available.";
const std::string kRecheck = "Recheck data at this time [Y / N]?";

TEST_F(EditWin, RulesReportTheLastFailureAndSetTheItems) {
  for (const RuleCase& c : kRules) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " col " << c.col << " rows " << c.rows
                                      << " cols " << c.cols);
    freshall(f.hb);
    // Drops the frames of the case before, so that lastframe can't find an old warning in a case
    // that passes.
    f.hb.frames.clear();
    initmenus();
    geometry(c.row, c.col, c.rows, c.cols);
    wp().settitle(1, "Main  ");
    if (c.err) {
      // A refusal needs live items to switch off. The passing branch starts with View and Save of
      // winmenu dead, and with View live but Save dead in vertmenu, to show that a pass sets only
      // Edit there.
      setdependents("1111", "1111");
      f.keys("Esc Idle 'n'");
    } else {
      setdependents("0101", "1001");
      f.keys("Esc");
    }
    ASSERT_TRUE(runs(editwin));
    EXPECT_FALSE(sh.doneflag);
    EXPECT_EQ(wl.wintop, 0);
    EXPECT_EQ(rowtext(screen(), 25, 6, 69),
              statusline("Use arrow keys to change selection - Return to select"));
    const Frame* w = lastframe(10, 36, " WARNING ");
    if (c.err) {
      ASSERT_NE(w, nullptr);
      // errmsg is indexed by rule number; the 0 that marks a pass never gets here.
      std::string msg = errmsg[c.err];
      EXPECT_EQ(rowtext(*w, 12, 40 - int(msg.size()) / 2, int(msg.size())), msg) << dump(*w);
      // A line of n characters starts at column 40 - n / 2: this one has 36 and starts at 22, the
      // question below has 34 and starts at 23.
      EXPECT_EQ(rowtext(*w, 13, 40 - int(kNoSave.size()) / 2, int(kNoSave.size())), kNoSave);
      EXPECT_EQ(rowtext(*w, 14, 40 - int(kRecheck.size()) / 2, int(kRecheck.size())), kRecheck);
      EXPECT_EQ(dependents(), "00|000");
      EXPECT_EQ(sh.winmenu.liveitem, "0101");  // Edit and Clear stay live
      EXPECT_EQ(sh.vertmenu.liveitem, "0001");
      EXPECT_EQ(wp().title(1), "Main  ");  // no trimming on a failure
    } else {
      EXPECT_EQ(w, nullptr);
      EXPECT_EQ(dependents(), "11|110");  // vertmenu View and Save keep their state
      EXPECT_EQ(sh.winmenu.liveitem, "1111");
      EXPECT_EQ(sh.vertmenu.startpos, 2);
      EXPECT_EQ(wp().title(1), "Main");
    }
  }
}

TEST_F(EditWin, RecheckReturnsToTheFieldAndCanThenPass) {
  geometry(5, 10, 2, 10);  // rows 2: message 3
  sh.wincurfield = 4;      // how many rows
  setdependents("0101", "0001");
  // 'y' goes back to field 4, where the 5 replaces the 2 instead of joining it; the second Esc
  // runs the rules again, now with 5 rows.
  f.keys("Esc Idle 'y' '5' Esc");
  ASSERT_TRUE(runs(editwin));
  EXPECT_EQ(wp().rows(), 5);
  EXPECT_GT(framecount(10, 36, " WARNING "), 0);
  EXPECT_EQ(dependents(), "11|010");
  EXPECT_EQ(sh.wincurfield, 4);
}

TEST_F(EditWin, RecheckKeepsTheFormOpenOnTheSameField) {
  geometry(0, 10, 5, 10);
  sh.wincurfield = 3;  // col
  setdependents("1111", "1111");
  // Row 0 breaks rule 1. The keys end after 'y', so editwin is caught waiting in the field it went
  // back to.
  f.keys("Esc 'y'");
  EXPECT_FALSE(runs(editwin));
  Frame s = screen();
  EXPECT_NE(rowtext(s, 10, 36, 9), " WARNING ") << dump(s);  // the warning is gone
  EXPECT_EQ(s.cursorrow, fieldrow(3) - 1);
  EXPECT_EQ(s.cursorcol, fieldcol(3) - 1);
  EXPECT_EQ(spanattr(s, fieldrow(3), fieldcol(3), 3), 0x70);
  EXPECT_EQ(dependents(), "11|111");  // nothing changed yet
  EXPECT_FALSE(sh.doneflag);
}

// ---- titles -----------------------------------------------------------------

TEST_F(EditWin, PassTrimsTrailingSpacesOnly) {
  geometry(5, 10, 10, 40);
  wp().settitle(3, std::string(30, ' '));
  wp().settitle(4, "   ");
  wp().settitle(5, " x y ");
  sh.wincurfield = 15;  // title 1
  // Three Downs lead from field 15 past the two colours of title 1 to field 18, which is title 2.
  f.keys("'Main' Down Down Down '  ab  ' Esc");
  ASSERT_TRUE(runs(editwin));
  EXPECT_EQ(wp().title(1), "Main");
  EXPECT_EQ(wp().title(2), "  ab");
  EXPECT_EQ(wp().title(3), "");
  EXPECT_EQ(wp().title(4), "");
  EXPECT_EQ(wp().title(5), " x y");
  EXPECT_EQ(wp().title(6), "");
}

TEST_F(EditWin, FailureKeepsTitlesAsTyped) {
  // No geometry is set, so the window is still all zeros and Esc brings message 7.
  sh.wincurfield = 15;
  f.keys("'Main' Esc 'n'");
  ASSERT_TRUE(runs(editwin));
  // Typing leaves the title padded to its 30 characters: 4 typed and 26 spaces.
  EXPECT_EQ(wp().title(1), "Main" + std::string(26, ' '));
}

// ---- help and moving --------------------------------------------------------

TEST_F(EditWin, HelpOnAnyFieldReturnsToThatField) {
  for (int n = 1; n <= 32; ++n) {
    SCOPED_TRACE(::testing::Message() << "field " << n);
    while (wl.wintop > 0) closewin();
    // The turn before ended with the form still waiting, so its window is closed before the state
    // is reset. Otherwise the window count of 1 at the end would not hold for the later fields.
    freshall(f.hb);
    initmenus();
    geometry(5, 10, 10, 40);
    sh.wincurfield = int16(n);
    f.keys("F1 Idle Space");
    EXPECT_FALSE(runs(editwin));
    const Frame* help = lastframe(10, 32, " EDIT Menu Commands ");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(spanattr(*help, 10, 32, 20), 0x2F);
    Frame s = screen();
    EXPECT_NE(rowtext(s, 10, 32, 20), " EDIT Menu Commands ") << dump(s);
    EXPECT_EQ(s.cursorrow, fieldrow(n) - 1) << dump(s);
    EXPECT_EQ(s.cursorcol, fieldcol(n) - 1);
    EXPECT_EQ(sh.wincurfield, n);
    EXPECT_EQ(rowtext(s, 25, 6, 69), statusline("F1 - Help    Esc - Exit"));
    EXPECT_EQ(wl.wintop, 1);
  }
}

TEST_F(EditWin, LastFieldKeepsEditingUntilEsc) {
  geometry(5, 10, 10, 40);
  sh.wincurfield = 32;
  // Field 32 is the background of title 6, as (32 - 15) / 3 + 1 = 6. Enter and Down have no next
  // field, so the 7 still lands here and the last Enter doesn't close the form.
  f.keys("Enter Down '7' Enter");
  EXPECT_FALSE(runs(editwin));
  Frame s = screen();
  EXPECT_EQ(s.cursorrow, fieldrow(32) - 1) << dump(s);
  EXPECT_EQ(s.cursorcol, fieldcol(32) - 1);
  EXPECT_EQ(wp().titleback(6), 7);
  EXPECT_EQ(sh.wincurfield, 32);
}

TEST_F(EditWin, ReopensWhereEditingStopped) {
  geometry(5, 10, 10, 40);
  sh.wincurfield = 1;
  f.keys("Down Down Down Esc");
  ASSERT_TRUE(runs(editwin));
  EXPECT_EQ(sh.wincurfield, 4);
  EXPECT_FALSE(runs(editwin));
  EXPECT_EQ(screen().cursorrow, fieldrow(4) - 1);
}

// ---- Clear ------------------------------------------------------------------

TEST_F(EditWin, ClearConfirmedZeroesEverythingAndTakesTheMenuSideDown) {
  geometry(5, 10, 10, 40);
  wp().settitle(2, "Main");
  wp().seti(WinParams::SCREENBACK, 9);
  sh.wincurfield = 7;
  setdependents("1111", "1111");
  sh.vertmenu.curntpos = 2;
  // A mark in the menu's parameters: clearing the window must not reach them.
  md.menuparams.b[0] = 42;
  f.keys("'y'");
  ASSERT_TRUE(runs(clearwin));
  // Goes over the whole record, so titles and their colours are covered along with the numbers.
  for (std::size_t i = 0; i < WinParams::size(); ++i) ASSERT_EQ(wp().b[i], 0) << "byte " << i;
  EXPECT_EQ(sh.winmenu.liveitem, "0101");
  EXPECT_EQ(sh.vertmenu.liveitem, "0001");
  // The selection stood on item 2, which has just gone dead; item 4 is the one left live in
  // "0001".
  EXPECT_EQ(sh.vertmenu.curntpos, 4);
  EXPECT_EQ(sh.wincurfield, 1);
  EXPECT_EQ(md.menuparams.b[0], 42);
  EXPECT_EQ(wl.wintop, 0);

  // The next form shows zeros and empty titles and starts on screenback.
  EXPECT_FALSE(runs(editwin));
  Frame s = screen();
  EXPECT_EQ(s.cursorrow, fieldrow(1) - 1) << dump(s);
  EXPECT_EQ(s.cursorcol, fieldcol(1) - 1);
  EXPECT_EQ(rowtext(s, 7, 31, 3), "  0");
  EXPECT_EQ(rowtext(s, 8, 46, 30), std::string(30, ' '));
}

TEST_F(EditWin, ClearDialogAndItsNo) {
  geometry(5, 10, 10, 40);
  sh.wincurfield = 7;
  setdependents("1111", "1111");
  WinParams before = wp();
  // Space and Esc come ahead of the answer and must not clear anything; a capital N declines like
  // the small n elsewhere.
  f.keys("Idle Space Esc 'N'");
  ASSERT_TRUE(runs(clearwin));
  EXPECT_EQ(wp().b, before.b);
  EXPECT_EQ(sh.wincurfield, 7);
  EXPECT_EQ(dependents(), "11|111");
  const Frame* w = lastframe(11, 37, " WARNING ");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(spanattr(*w, 11, 37, 9), 0x4F);
  EXPECT_EQ(w->ch(11, 21), 201);
  EXPECT_EQ(rowtext(*w, 13, 27, 29), "All window parameters will be") << dump(*w);
  EXPECT_EQ(rowtext(*w, 14, 35, 13), "cleared to 0.");
  EXPECT_EQ(rowtext(*w, 15, 32, 18), "Continue [Y / N] ?");
  EXPECT_EQ(w->attrib(18, 19), 0x08);  // shadow on the left, one line below
}

}  // namespace
