// The window preview, checked on the screen: background, frame, shadow,
// titles, the sample line, and the screen given back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "shared/prompts.h"
#include "windesign/windesign.h"
#include "winlib/screen.h"
#include "support/picture.h"
#include "wdfixture.h"

namespace {

struct ViewWin : WinDesignTest {
  // The example window: 5,10 10x40, yellow on blue, white on blue double
  // frame, right shadow in dark grey on black, zoomed, two titles.
  static void example() {
    geometry(5, 10, 10, 40);
    wp().seti(WinParams::TEXTFORE, 14);
    wp().seti(WinParams::TEXTBACK, 1);
    wp().seti(WinParams::BORDERFORE, 15);
    wp().seti(WinParams::BORDERBACK, 1);
    wp().seti(WinParams::BORDERTYPE, 2);
    wp().seti(WinParams::SHADOWFORE, 8);
    wp().seti(WinParams::SHADOWBACK, 0);
    wp().seti(WinParams::SHADOWTYPE, 2);
    wp().seti(WinParams::ZOOM, 1);
    wp().seti(WinParams::SCREENBACK, 9);
    wp().settitle(2, "Main");
    wp().settitlefore(2, 15);
    wp().settitleback(2, 4);
    wp().settitle(5, "Esc");
    wp().settitlefore(5, 14);
    wp().settitleback(5, 1);
  }
  // Run the preview up to its key wait and give the screen it shows.
  Frame shown() {
    EXPECT_FALSE(runs(viewwin));
    EXPECT_EQ(wl.wintop, 2);
    return screen();
  }
};

// Every cell of rows r1..r2, columns c1..c2 outside the rectangle
// (wr1..wr2, wc1..wc2) is a space in `a`.
void expectbackground(const Frame& s, byte a, int wr1, int wc1, int wr2, int wc2) {
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) {
      if (r >= wr1 && r <= wr2 && c >= wc1 && c <= wc2) continue;
      ASSERT_EQ(s.ch(r, c), ' ') << r << "," << c << "\n" << dump(s);
      ASSERT_EQ(s.attrib(r, c), a) << r << "," << c << "\n" << dump(s);
    }
}

TEST_F(ViewWin, ExampleWindowOnABlueScreen) {
  example();
  Frame s = shown();
  // screenback 9 keeps only its low three bits: blue, and light grey spaces.
  // The window with its right shadow covers rows 5..15, columns 10..51.
  expectbackground(s, 0x17, 5, 10, 15, 51);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(s.attrib(25, c), 0x17);
  for (int c = 75; c <= 80; ++c) EXPECT_EQ(s.attrib(25, c), 0x17);
  EXPECT_EQ(rowtext(s, 25, 6, 69), statusline("Press any key to continue..."));
  EXPECT_EQ(spanattr(s, 25, 6, 69), 0x7E);
  // The window at rows 5..14, columns 10..49, with a ring of the screen:
  // a double frame in white on blue, the interior yellow on blue with the
  // sample centred on window row 5, title 2 top centre in its own colours,
  // title 5 bottom centre; the right shadow two columns wide from the
  // second frame line and the line below from the third column, where only
  // the attribute changes.
  EXPECT_PICTURE(picture(s, 4, 9, 13, 44),
                 "                                            \n"
                 " ╔═════════════════Main═════════════════╗   \n"
                 " ║                                      ║   \n"
                 " ║                                      ║   \n"
                 " ║                                      ║   \n"
                 " ║                                      ║   \n"
                 " ║             This is text.            ║   \n"
                 " ║                                      ║   \n"
                 " ║                                      ║   \n"
                 " ║                                      ║   \n"
                 " ╚══════════════════Esc═════════════════╝   \n"
                 "                                            \n"
                 "                                            \n");
  EXPECT_PICTURE(attrpicture(s, 4, 9, 13, 44),
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "abbbbbbbbbbbbbbbbbbccccbbbbbbbbbbbbbbbbbbaaa\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abddddddddddddddddddddddddddddddddddddddbeea\n"
                 "abbbbbbbbbbbbbbbbbbbdddbbbbbbbbbbbbbbbbbbeea\n"
                 "aaaeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeea\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "a 17 grey on blue\n"
                 "b 1F white on blue\n"
                 "c 4F white on red\n"
                 "d 1E yellow on blue\n"
                 "e 08 darkgrey on black\n");
}

TEST_F(ViewWin, LeftShadowOfBlocksAndAThreeRowWindow) {
  geometry(3, 3, 3, 20);
  wp().seti(WinParams::TEXTFORE, 15);
  wp().seti(WinParams::TEXTBACK, 4);
  wp().seti(WinParams::BORDERFORE, 14);
  wp().seti(WinParams::BORDERBACK, 4);
  wp().seti(WinParams::BORDERTYPE, 1);
  wp().seti(WinParams::SHADOWFORE, 7);
  wp().seti(WinParams::SHADOWBACK, 0);
  wp().seti(WinParams::SHADOWTYPE, 3);
  wp().seti(WinParams::SCREENBACK, 2);
  Frame s = shown();
  // Window rows 3..5, columns 3..22; shadow columns 1..2 rows 4..6 and row
  // 6 columns 1..20; the only interior row holds the sample.
  expectbackground(s, 0x27, 3, 1, 6, 22);
  EXPECT_PICTURE(picture(s, 2, 1, 6, 24),
                 "                        \n"
                 "  ┌──────────────────┐  \n"
                 "██│   This is text.  │  \n"
                 "██└──────────────────┘  \n"
                 "████████████████████    \n"
                 "                        \n");
  EXPECT_PICTURE(attrpicture(s, 2, 1, 6, 24),
                 "aaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "aabbbbbbbbbbbbbbbbbbbbaa\n"
                 "ccbddddddddddddddddddbaa\n"
                 "ccbbbbbbbbbbbbbbbbbbbbaa\n"
                 "ccccccccccccccccccccaaaa\n"
                 "aaaaaaaaaaaaaaaaaaaaaaaa\n"
                 "a 27 grey on green\n"
                 "b 4E yellow on red\n"
                 "c 07 grey on black\n"
                 "d 4F white on red\n");
}

TEST_F(ViewWin, NarrowWindowsSampleRunsOverItsFrame) {
  geometry(5, 30, 5, 5);
  wp().seti(WinParams::TEXTFORE, 0);
  wp().seti(WinParams::TEXTBACK, 7);
  wp().seti(WinParams::BORDERFORE, 15);
  wp().seti(WinParams::BORDERBACK, 1);
  wp().seti(WinParams::BORDERTYPE, 1);
  wp().seti(WinParams::SCREENBACK, 0);
  Frame s = shown();
  // Window row 2, from column 30 + 2 - 6 = 26 to 38: over both edges and
  // beside them; the edge above and below stays.
  EXPECT_PICTURE(picture(s, 4, 24, 7, 17),
                 "                 \n"
                 "      ┌───┐      \n"
                 "      │   │      \n"
                 "  This is text.  \n"
                 "      │   │      \n"
                 "      └───┘      \n"
                 "                 \n");
  EXPECT_PICTURE(attrpicture(s, 4, 24, 7, 17),
                 "aaaaaaaaaaaaaaaaa\n"
                 "aaaaaabbbbbaaaaaa\n"
                 "aaaaaabcccbaaaaaa\n"
                 "aacccccccccccccaa\n"
                 "aaaaaabcccbaaaaaa\n"
                 "aaaaaabbbbbaaaaaa\n"
                 "aaaaaaaaaaaaaaaaa\n"
                 "a 07 grey on black\n"
                 "b 1F white on blue\n"
                 "c 70 black on grey\n");
}

TEST_F(ViewWin, TenRowWindowSampleAndTitlesInAllSixPlaces) {
  geometry(4, 10, 10, 40);
  wp().seti(WinParams::TEXTFORE, 7);
  wp().seti(WinParams::TEXTBACK, 1);
  wp().seti(WinParams::BORDERFORE, 7);
  wp().seti(WinParams::BORDERBACK, 1);
  wp().seti(WinParams::BORDERTYPE, 1);
  wp().seti(WinParams::SCREENBACK, 3);
  const char* titles[7] = {"", "  Lead", "Two2", "Three", "Four   ", "Five5", "Six"};
  for (int k = 1; k <= 6; ++k) {
    std::string t = titles[k];
    t.resize(30, ' ');  // as the form stores them
    wp().settitle(k, t);
    wp().settitlefore(k, int16(8 + k));
    wp().settitleback(k, int16(k));
  }
  WinParams before = wp();
  Frame s = shown();
  struct Place { int row, col; std::string text; };
  const Place places[7] = {{0, 0, ""},
                           {4, 12, "  Lead"},           // top left: col + 2
                           {4, 28, "Two2"},             // top centre: 10 + 20 - 2
                           {4, 43, "Three"},            // top right: 10 + 40 - 5 - 2
                           {13, 12, "Four"},            // bottom left, trailing spaces cut
                           {13, 28, "Five5"},           // bottom centre: 10 + 20 - 2
                           {13, 45, "Six"}};            // bottom right
  for (int k = 1; k <= 6; ++k) {
    const Place& p = places[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(rowtext(s, p.row, p.col, int(p.text.size())), p.text) << dump(s);
    EXPECT_EQ(spanattr(s, p.row, p.col, int(p.text.size())), (k << 4) | (8 + k));
    EXPECT_EQ(s.ch(p.row, p.col + int(p.text.size())), 196);  // the frame goes on after it
    EXPECT_EQ(s.attrib(p.row, p.col + int(p.text.size())), 0x17);
  }
  EXPECT_EQ(s.ch(4, 11), 196);
  EXPECT_EQ(s.ch(13, 48), 196);
  // Sample on window row 5.
  EXPECT_EQ(rowtext(s, 9, 24, 13), "This is text.");
  EXPECT_EQ(rowtext(s, 8, 11, 38), std::string(38, ' '));
  EXPECT_EQ(rowtext(s, 10, 11, 38), std::string(38, ' '));
  // The stored titles keep their trailing spaces.
  EXPECT_EQ(wp().b, before.b);
}

TEST_F(ViewWin, NoTitlesLeaveTheFramePlain) {
  geometry(5, 10, 6, 20);
  wp().seti(WinParams::BORDERTYPE, 3);
  wp().settitle(2, std::string(30, ' '));
  Frame s = shown();
  EXPECT_EQ(rowtext(s, 5, 11, 18), std::string(18, '\xCD')) << dump(s);
  EXPECT_EQ(rowtext(s, 10, 11, 18), std::string(18, '\xCD'));
}

TEST_F(ViewWin, BorderTypesOutsideTheTableDrawSpaces) {
  for (int16 type : {int16(17), int16(-1), int16(999), int16(-99)}) {
    SCOPED_TRACE(type);
    while (wl.wintop > 0) closewin();
    freshall(f.hb);
    initmenus();
    geometry(5, 10, 5, 20);
    wp().seti(WinParams::BORDERTYPE, type);
    wp().seti(WinParams::BORDERFORE, 14);
    wp().seti(WinParams::BORDERBACK, 4);
    wp().seti(WinParams::TEXTFORE, 0);
    wp().seti(WinParams::TEXTBACK, 7);
    wp().seti(WinParams::SCREENBACK, 1);
    Frame s = shown();
    EXPECT_EQ(rowtext(s, 5, 10, 20), std::string(20, ' ')) << dump(s);
    EXPECT_EQ(spanattr(s, 5, 10, 20), 0x4E);
    EXPECT_EQ(spanattr(s, 9, 10, 20), 0x4E);
    for (int r = 6; r <= 8; ++r) {
      EXPECT_EQ(s.ch(r, 10), ' ');
      EXPECT_EQ(s.attrib(r, 10), 0x4E);
      EXPECT_EQ(s.attrib(r, 29), 0x4E);
      EXPECT_EQ(spanattr(s, r, 11, 18), 0x70);
    }
    expectbackground(s, 0x17, 5, 10, 9, 29);
  }
}

TEST_F(ViewWin, ShadowTypesOutsideTheirRangeDrawNone) {
  for (int16 type : {int16(-1), int16(11), int16(999)}) {
    SCOPED_TRACE(type);
    while (wl.wintop > 0) closewin();
    freshall(f.hb);
    initmenus();
    geometry(5, 10, 5, 20);
    wp().seti(WinParams::SHADOWTYPE, type);
    wp().seti(WinParams::SHADOWFORE, 15);
    wp().seti(WinParams::SHADOWBACK, 4);
    wp().seti(WinParams::BORDERTYPE, 1);
    wp().seti(WinParams::SCREENBACK, 1);
    Frame s = shown();
    expectbackground(s, 0x17, 5, 10, 9, 29);
  }
}

TEST_F(ViewWin, ZoomGrowsTheWindowOnlyWhenAskedFor) {
  // Frames shown while the window grows have its corner elsewhere than at 5,10.
  auto growing = [&](int16 zoom) {
    freshall(f.hb);
    initmenus();
    geometry(5, 10, 10, 40);
    wp().seti(WinParams::BORDERTYPE, 1);
    wp().seti(WinParams::ZOOM, zoom);
    wp().seti(WinParams::SCREENBACK, 1);
    f.hb.frames.clear();
    f.keys("Space");
    EXPECT_TRUE(runs(viewwin));
    int n = 0;
    for (const auto& fr : f.hb.frames) {
      bool framed = false;
      for (int r = 5; r <= 14 && !framed; ++r)
        for (int c = 10; c <= 49; ++c)
          if (fr.frame.ch(r, c) == 218) framed = true;
      if (framed && fr.frame.ch(5, 10) != 218) ++n;
    }
    return n;
  };
  EXPECT_EQ(growing(0), 0);
  EXPECT_GT(growing(1), 0);
  EXPECT_EQ(growing(2), 0);
}

TEST_F(ViewWin, AKeyGivesTheScreenBack) {
  // The Windows pull-down as the shell leaves it under the preview.
  statusmenu();
  openwin(3, 6, 6, 27, attr(7, 1), attr(7, 1), 11, attr(8, 0), 1, 0);
  writewin(1, 3, "View Current Window");
  example();
  Frame before = screen();
  f.keys("F1");  // an extended key, read whole
  ASSERT_TRUE(runs(viewwin));
  Frame after = screen();
  EXPECT_EQ(after.cells, before.cells) << dump(after);
  EXPECT_EQ(wl.wintop, 1);
  EXPECT_FALSE(sh.doneflag);
  EXPECT_TRUE(f.hb.scriptempty());
  EXPECT_EQ(wp().title(2), "Main");
}

}  // namespace
