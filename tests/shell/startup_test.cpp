// Start-up, splash, main screen and the closing sequence of the whole program.
#include <gtest/gtest.h>

#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "support/picture.h"
#include "console/consolestate.h"
#include "winlib/screen.h"

namespace {

// The first frame shown is the splash: the first poll presents it.
Frame splashof(FreshAll& f) {
  // The whole program has already run when this returns, so screen() and sh then show what came
  // after the splash; the splash itself survives only as the first recorded frame, returned as a
  // copy.
  runwhole();
  EXPECT_FALSE(f.hb.frames.empty());
  return f.hb.frames.front().frame;
}

// The window's left edge is column 20 and its middle falls at column 40, so a text starts half its
// length before that. The 8 letters of Quorvane start at 40 - 4 = 36; an odd length rounds down,
// so 27 characters start at 40 - 13 = 27.
std::string centred(const Frame& s, int row, const std::string& text) {
  return rowtext(s, row, 20 + 20 - int(text.size()) / 2, int(text.size()));
}

TEST(Splash, TextsColoursAndFrame) {
  FreshAll f;
  Frame s = splashof(f);
  EXPECT_EQ(centred(s, 7, "Quorvane"), "Quorvane");
  EXPECT_EQ(centred(s, 8, "Code Generator for ZUV73 and ZOK73"), "Code Generator for ZUV73 and ZOK73");
  EXPECT_EQ(centred(s, 10, "VGA monitor in video mode 3"), "VGA monitor in video mode 3");
  // The two corners place the window on rows 5 to 15 and columns 20 to 59, which leaves an inside
  // 38 columns wide from column 21.
  EXPECT_EQ(s.ch(5, 20), 201);
  EXPECT_EQ(s.ch(15, 59), 188);
  EXPECT_EQ(s.attrib(5, 20), 7);  // the frame in the start-up attribute
  EXPECT_EQ(spanattr(s, 6, 21, 38), attr(15, 7));
  // The credits are only required not to be blank, so their wording may change without failing the
  // test.
  EXPECT_NE(rowtext(s, 12, 21, 38), std::string(38, ' '));  // the credits
  EXPECT_NE(rowtext(s, 13, 21, 38), std::string(38, ' '));
  EXPECT_FALSE(s.cursorvisible);
  // The main screen later draws the top of the bar's frame on row 1; while the splash is up that
  // row must still be empty.
  EXPECT_EQ(rowtext(s, 1), std::string(80, ' '));
}

TEST(Splash, SuffixArgumentAndMonochrome) {
  FreshAll f(false, {"quorvane", "80", "x"});
  Frame s = splashof(f);
  EXPECT_EQ(centred(s, 8, "Code Generator for ZUV80 and ZOK80"), "Code Generator for ZUV80 and ZOK80");
  // Both runs work on the same sh, so the suffix has to be checked before the second FreshAll is
  // made and run.
  EXPECT_EQ(sh.libsuffix, "80");
  FreshAll m(true);
  s = splashof(m);
  EXPECT_EQ(centred(s, 10, "MONO monitor in video mode 7"), "MONO monitor in video mode 7");
  EXPECT_EQ(sh.inactattr, 0);
  EXPECT_EQ(sh.winmenu.noattr, 0);
}

TEST(Splash, AHugeSuffixSpillsOverTheSidesAndNothingBreaks) {
  FreshAll f(false, {"quorvane", std::string(10000, 's')});
  Frame s = splashof(f);
  // The 10000 characters are cut to 255. The splash line is itself 255 characters long, so behind
  // its 22 fixed letters there is not even room for the whole of the shortened suffix.
  EXPECT_EQ(sh.libsuffix.size(), 255u);
  // The 255-character line starts 127 columns left of the window's middle.
  long start = (8 - 1) * 80 + (40 - 127) - 1;
  std::string line;
  // A cell takes two bytes with the character first, and the rows of 80 follow one another. Here
  // start is 560 - 87 - 1 = 472, which is row 6, column 73, and the line runs on across the row
  // ends to index 726, row 10, column 7.
  for (long i = start; i < start + 255; ++i) line += char(s.cells[std::size_t(i * 2)]);
  EXPECT_EQ(line.substr(0, 22), "Code Generator for ZUV");
  EXPECT_EQ(line.size(), 255u);
  // The status line in its place shows that the run got past the spilled splash to an intact main
  // screen.
  EXPECT_EQ(rowtext(screen(), 25, 14, 53), "Use arrow keys to change selection - Return to select");
}

TEST(Splash, WaitsFor25000PollsWithoutAKey) {
  FreshAll f;
  f.keys("Idle");
  runwhole();
  // 25001 polls in the wait, one more to look for a key to discard.
  EXPECT_EQ(con.polls, 25002u);
  // The limits are in microseconds: 2,000,000 over 25,000 polls is 80 for each poll, and the upper
  // limit allows 84.
  EXPECT_GE(f.hb.clock_us, 2000000);
  EXPECT_LT(f.hb.clock_us, 2100000);
}

TEST(Splash, AKeyEndsItAndIsConsumedWhole) {
  for (const char* key : {"x", "Right", "F1"}) {
    FreshAll f;
    f.keys(key);
    runwhole();
    // Two polls at most, against 25002 for the full wait, show that the key cut the splash short.
    EXPECT_LE(con.polls, 2u) << key;
    // Keys such as Right and F1 arrive in two parts. With -1 no second part is left behind, which
    // the bar would otherwise take for a key of its own.
    EXPECT_EQ(con.pendingscan, -1) << key;
    // The splash, then the main screen: nothing shown in between.
    ASSERT_EQ(f.hb.frames.size(), 2u) << key;
    EXPECT_EQ(f.hb.frames[1].frame, screen()) << key;
    // The bar waits on Windows for a fresh key.
    EXPECT_EQ(spanattr(screen(), 2, 14, 7), attr(0, 7)) << key;
  }
}

TEST(MainScreen, BarFrameAndStatusLine) {
  FreshAll f;
  // No key is given, so the splash runs out its wait and the bar is left as first drawn.
  runwhole();
  Frame s = screen();
  // The bar's frame, the work area's frame joined to it, the status line.
  EXPECT_PICTURE(picture(s),
                 "╒══════════════════════════════════════════════════════════════════════════════╕\n"
                 "│            Windows             Vertical Menus             Quit               │\n"
                 "╞══════════════════════════════════════════════════════════════════════════════╡\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "│                                                                              │\n"
                 "╘══════════════════════════════════════════════════════════════════════════════╛\n"
                 "             Use arrow keys to change selection - Return to select              \n");
  // The bar on Windows, the other items' first letters bright; the status
  // line black on grey.
  EXPECT_PICTURE(attrpicture(s, 1, 1, 4, 80),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaabbbbbbbaaaaaaaaaaaaacaaaaaaaaaaaaaaaaaaaaaaaaaacaaaaaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "a 17 grey on blue\n"
                 "b 70 black on grey\n"
                 "c 1F white on blue\n");
  // The numbers are first row, first column, height and width, so this covers the last row of the
  // work area's frame and the status line on row 25.
  EXPECT_PICTURE(attrpicture(s, 24, 1, 2, 80),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
                 "a 17 grey on blue\n"
                 "b 70 black on grey\n");
}

TEST(Closing, EscOnTheBarShowsTheClosingWindowForThreeSecondsAndEnds) {
  FreshAll f;
  // The x is used up by the splash; only Esc reaches the bar. The other closing test starts its
  // key strings with x for the same reason.
  f.keys("x Esc");
  RunResult r = runwhole();
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.code, 0);
  ASSERT_FALSE(f.hb.waits.empty());
  EXPECT_EQ(f.hb.waits.back(), 3000000);
  // The frame shown during the delay.
  const Frame& c = f.hb.frames[f.hb.frames.size() - 1].frame;
  EXPECT_EQ(rowtext(c, 12, 31, 23), "Quorvane Code Generator");
  EXPECT_EQ(spanattr(c, 12, 17, 50), attr(0, 7));
  EXPECT_EQ(c.ch(9, 16), 201);
  EXPECT_EQ(c.attrib(9, 16), attr(1, 7));
  EXPECT_EQ(rowtext(c, 1), std::string(80, ' '));
  // Afterwards: a cleared screen and the cursor back.
  Frame end = screen();
  for (int r2 = 1; r2 <= 25; ++r2) EXPECT_EQ(rowtext(end, r2), std::string(80, ' '));
  // Blank text alone would not show leftover colour, so the attribute is checked too, on a row the
  // closing window had covered.
  EXPECT_EQ(spanattr(end, 12, 1, 80), 7);
  EXPECT_TRUE(end.cursorvisible);
}

TEST(Closing, QuitByLetterOrByMenu) {
  // The letter works in either case. From Windows, Quit is two steps to the right, the last item
  // for End, and one step to the left because the bar wraps round.
  for (const char* keys : {"x q", "x Q", "x Right Right Enter", "x End Enter", "x Left Enter"}) {
    FreshAll f;
    f.keys(keys);
    RunResult r = runwhole();
    EXPECT_TRUE(r.ended) << keys;
    EXPECT_EQ(r.code, 0) << keys;
  }
}

}  // namespace
