// The window stack: frames, shadows, zoom, titles and window text.
#include <gtest/gtest.h>

#include "support/fresh.h"
#include "support/picture.h"
#include "console/consolestate.h"
#include "console/crt.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

namespace {

// A screen full of distinct cells, so any cell not restored shows.
void scribble() {
  // The characters repeat, but a step right moves on by 1 of 50 and a step down by 7, so a cell
  // restored from its neighbour shows. Attributes run from 2 to 105, which leaves the blink bit
  // clear.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      writeat(int16(r), int16(c), std::string(1, char('A' + (r * 7 + c) % 50)), int16((r + c) % 128));
}

TEST(Openwin, CloseRestoresEveryCellForEveryShadowType) {
  for (int st : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    Fresh f;
    scribble();
    // A place away from the corner, since openwin moves the cursor to the interior's first cell
    // and closewin must bring it back in the outer window's coordinates.
    GotoXY(7, 9);
    Frame before = screen();
    openwin(5, 10, 8, 30, attr(14, 1), attr(15, 1), 2, attr(8, 0), int16(st), 1);
    // Without this check an openwin that drew nothing would pass.
    EXPECT_NE(screen(), before);
    closewin();
    EXPECT_EQ(screen(), before) << "shadow type " << st << "\n" << dump(screen());
    EXPECT_EQ(WhereX(), 7);
    EXPECT_EQ(WhereY(), 9);
    EXPECT_EQ(con.TextAttr, 7);  // the screen entry's attribute
    EXPECT_EQ(wl.wintop, 0);
    EXPECT_EQ(con.heapused, 0u);
  }
}

TEST(Openwin, NestedWindowsRestoreInTurn) {
  Fresh f;
  scribble();
  Frame s0 = screen();
  // The three windows overlap: rows 2 to 11, 5 to 14 and 8 to 12. Each close puts back the cells
  // as they were when that window opened, so the last opened must be closed first to give s2, s1
  // and s0 in turn.
  openwin(2, 3, 10, 40, attr(7, 1), attr(7, 1), 1, attr(8, 0), 2, 0);
  Frame s1 = screen();
  openwin(5, 20, 10, 40, attr(0, 2), attr(0, 2), 2, attr(8, 0), 1, 0);
  Frame s2 = screen();
  openwin(8, 30, 5, 20, attr(15, 4), attr(15, 4), 3, 0, 0, 1);
  closewin();
  EXPECT_EQ(screen(), s2);
  closewin();
  EXPECT_EQ(screen(), s1);
  closewin();
  EXPECT_EQ(screen(), s0);
}

TEST(Openwin, InteriorBecomesTheTextWindow) {
  Fresh f;
  openwin(5, 10, 4, 8, attr(14, 1), attr(15, 1), 1, 0, 0, 0);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  EXPECT_EQ(con.pc.cursorrow + 1, 6);
  EXPECT_EQ(con.pc.cursorcol + 1, 11);
  EXPECT_EQ(con.TextAttr, attr(14, 1));
  Write("abcdefghij");  // six cells wide: wraps onto the second line
  Frame s = screen();
  EXPECT_PICTURE(picture(s, 5, 10, 4, 8),
            "┌──────┐\n"
            "│abcdef│\n"
            "│ghij  │\n"
            "└──────┘\n");
  EXPECT_PICTURE(attrpicture(s, 5, 10, 4, 8),
            "aaaaaaaa\n"
            "abbbbbba\n"
            "abbbbbba\n"
            "aaaaaaaa\n"
            "a 1F white on blue\n"
            "b 1E yellow on blue\n");
}

// Each border type as it looks on the screen, written out by hand rather than
// read from the table under test; -1 and 17 lie outside it and draw spaces.
TEST(Frames, EveryBorderTypeLooksAsDrawnHere) {
  const std::string spaces = "      \n      \n      \n      \n";
  const std::pair<int, std::string> frames[] = {
      {-1, spaces},
      {0, spaces},
      {1, "┌────┐\n│    │\n│    │\n└────┘\n"},
      {2, "╔════╗\n║    ║\n║    ║\n╚════╝\n"},
      {3, "╒════╕\n│    │\n│    │\n╘════╛\n"},
      {4, "╓────╖\n║    ║\n║    ║\n╙────╜\n"},
      {5, "██████\n█    █\n█    █\n██████\n"},
      {6, "░░░░░░\n░    ░\n░    ░\n░░░░░░\n"},
      {7, "▒▒▒▒▒▒\n▒    ▒\n▒    ▒\n▒▒▒▒▒▒\n"},
      {8, "▓▓▓▓▓▓\n▓    ▓\n▓    ▓\n▓▓▓▓▓▓\n"},
      {9, "┬────┬\n│    │\n│    │\n└────┘\n"},
      {10, "╦════╦\n║    ║\n║    ║\n╚════╝\n"},
      {11, "╤════╤\n│    │\n│    │\n╘════╛\n"},
      {12, "╥────╥\n║    ║\n║    ║\n╙────╜\n"},
      {13, "├────┤\n│    │\n│    │\n└────┘\n"},
      {14, "╠════╣\n║    ║\n║    ║\n╚════╝\n"},
      {15, "╞════╡\n│    │\n│    │\n╘════╛\n"},
      {16, "╟────╢\n║    ║\n║    ║\n╙────╜\n"},
      {17, spaces},
  };
  // The table runs from -1 to 17, 19 entries, so kBorderTypes must be 17, for types 0 to 16. A new
  // type stops the build until its picture is added here.
  static_assert(std::size(frames) == kBorderTypes + 2);
  for (const auto& [type, look] : frames) {
    Fresh f;
    openwin(3, 5, 4, 6, 0x17, 0x1F, int16(type), 0, 0, 0);
    Frame s = screen();
    EXPECT_PICTURE(picture(s, 3, 5, 4, 6), look) << "border type " << type;
    EXPECT_PICTURE(attrpicture(s, 3, 5, 4, 6),
                   "aaaaaa\n"
                   "abbbba\n"
                   "abbbba\n"
                   "aaaaaa\n"
                   "a 1F white on blue\n"
                   "b 17 grey on blue\n")
        << "border type " << type;
  }
}

TEST(Shadows, LeftAndRightStripsLandWhereTheyShould) {
  Fresh f;
  writeat(1, 1, std::string(80, 'x'), 7);
  for (int r = 2; r <= 25; ++r) writeat(int16(r), 1, std::string(80, 'x'), 7);
  // The window covers rows 2 to 6 and columns 3 to 12. Its shadow sits two columns left and one
  // row down: columns 1 and 2 of rows 3 to 6, then columns 1 to 10 of row 7.
  openwin(2, 3, 5, 10, 0x17, 0x17, 1, attr(8, 0), 1, 0);  // left shadow
  Frame s = screen();
  // Beside rows 3 to 6 and below from column 1: type 1 keeps the characters.
  EXPECT_PICTURE(picture(s, 1, 1, 8, 16),
            "xxxxxxxxxxxxxxxx\n"
            "xx┌────────┐xxxx\n"
            "xx│        │xxxx\n"
            "xx│        │xxxx\n"
            "xx│        │xxxx\n"
            "xx└────────┘xxxx\n"
            "xxxxxxxxxxxxxxxx\n"
            "xxxxxxxxxxxxxxxx\n");
  EXPECT_PICTURE(attrpicture(s, 1, 1, 8, 16),
            "aaaaaaaaaaaaaaaa\n"
            "aabbbbbbbbbbaaaa\n"
            "ccbbbbbbbbbbaaaa\n"
            "ccbbbbbbbbbbaaaa\n"
            "ccbbbbbbbbbbaaaa\n"
            "ccbbbbbbbbbbaaaa\n"
            "ccccccccccaaaaaa\n"
            "aaaaaaaaaaaaaaaa\n"
            "a 07 grey on black\n"
            "b 17 grey on blue\n"
            "c 08 darkgrey on black\n");
  // Closing puts the x's and their attributes back where the first shadow lay, so the second
  // picture starts from the same field.
  closewin();
  openwin(2, 3, 5, 10, 0x17, 0x17, 1, attr(8, 0), 4, 0);  // right shadow of blocks
  s = screen();
  EXPECT_PICTURE(picture(s, 1, 1, 8, 16),
            "xxxxxxxxxxxxxxxx\n"
            "xx┌────────┐xxxx\n"
            "xx│        │██xx\n"
            "xx│        │██xx\n"
            "xx│        │██xx\n"
            "xx└────────┘██xx\n"
            "xxxx██████████xx\n"
            "xxxxxxxxxxxxxxxx\n");
  EXPECT_PICTURE(attrpicture(s, 1, 1, 8, 16),
            "aaaaaaaaaaaaaaaa\n"
            "aabbbbbbbbbbaaaa\n"
            "aabbbbbbbbbbccaa\n"
            "aabbbbbbbbbbccaa\n"
            "aabbbbbbbbbbccaa\n"
            "aabbbbbbbbbbccaa\n"
            "aaaaccccccccccaa\n"
            "aaaaaaaaaaaaaaaa\n"
            "a 07 grey on black\n"
            "b 17 grey on blue\n"
            "c 08 darkgrey on black\n");
}

TEST(Shadows, CharactersOfEachType) {
  // Indexed by shadow type; the first three entries are never read. Types go in pairs: the full
  // block 219, then the light, medium and dark shades 176, 177 and 178.
  const byte want[] = {0, 0, 0, 219, 219, 176, 176, 177, 177, 178, 178};
  for (int st = 3; st <= 10; ++st) {
    Fresh f;
    openwin(5, 10, 4, 10, 0x17, 0x17, 1, 0x08, int16(st), 0);
    // Odd types fall to the left and even ones to the right. The window spans columns 10 to 19 and
    // rows 5 to 8, so row 9 holds the bottom strip, which starts at column 8 or 12.
    EXPECT_EQ(screen().ch(9, st % 2 ? 8 : 12), want[st]) << st;
  }
}

TEST(Drawwin, PushesNothingAndItsFrameStays) {
  Fresh f;
  openwin(1, 1, 3, 80, 0x17, 0x17, 3, 0, 0, 0);
  drawwin(3, 1, 22, 80, 0x17, 0x17, 15, 0, 0, 0);
  EXPECT_EQ(wl.wintop, 1);
  // The drawn frame's top line is the bar's bottom line, joined by tees.
  Frame s = screen();
  EXPECT_PICTURE(picture(s, 1, 1, 4, 3) + picture(s, 23, 78, 2, 3),
            "╒══\n"
            "│  \n"
            "╞══\n"
            "│  \n"
            "  │\n"
            "══╛\n");
  // This pops the bar, the only entry on the stack, and restores rows 1 to 3 as they were before
  // it opened. The drawn frame's top line goes too, as it lies on row 3; its rows 4 to 24 stay.
  closewin();
  EXPECT_EQ(wl.wintop, 0);
  s = screen();
  EXPECT_PICTURE(picture(s, 1, 1, 4, 3) + picture(s, 24, 1, 1, 3),
            "   \n"  // the bar window is gone, with what it covered
            "   \n"
            "   \n"
            "│  \n"  // the drawn frame stays below it
            "╘══\n");
}

TEST(Titles, PositionsOnTheFrameLines) {
  Fresh f;
  openwin(5, 20, 11, 40, 0x70, 0x70, 2, 0, 0, 0);
  // Nine characters on a frame at columns 20 to 59: left starts two cells in, at 22; centre at 20
  // + 20 - 4 = 36; right at 20 + 40 - 2 - 9 = 49. Positions 4 to 6 repeat this on row 5 + 11 - 1 =
  // 15. Position 0 lands where 1 does, and 9 where 3 does.
  struct Case { int pos; int row; int col; } cases[] = {
      {1, 5, 22}, {2, 5, 36}, {3, 5, 49}, {4, 15, 22}, {5, 15, 36}, {6, 15, 49}, {0, 5, 22}, {9, 5, 49}};
  for (auto c : cases) {
    Fresh g;
    openwin(5, 20, 11, 40, 0x70, 0x70, 2, 0, 0, 0);
    titlewin(int16(c.pos), 0x4F, " WARNING ");
    Frame s = screen();
    EXPECT_EQ(rowtext(s, c.row, c.col, 9), " WARNING ") << "pos " << c.pos;
    EXPECT_EQ(spanattr(s, c.row, c.col, 9), 0x4F);
  }
  // Bottom right: the last character one frame cell before the corner.
  Fresh g;
  openwin(5, 20, 11, 40, 0x70, 0x70, 2, 0, 0, 0);
  titlewin(6, 0x4F, "Esc");
  EXPECT_EQ(screen().ch(15, 20 + 40 - 3), 'c');
}

TEST(WindowText, WritewinCenterwinCenterat) {
  Fresh f;
  writewin(1, 1, "Q");  // no window: relative to screen cell (1, 1)
  EXPECT_EQ(screen().ch(2, 2), 'Q');
  openwin(1, 1, 25, 80, 0x17, 0x17, 0, 0, 0, 0);
  centerwin(3, "This is text.");
  EXPECT_EQ(rowtext(screen(), 4, 35, 13), "This is text.");
  EXPECT_EQ(spanattr(screen(), 4, 35, 13), 0x17);
  // 69 characters leave 11 blanks, 5 before and 6 after, so here the odd one falls on the right.
  centerat(25, 1, 80, std::string(69, '-'), 0x70);
  EXPECT_EQ(screen().ch(25, 5), ' ');
  EXPECT_EQ(screen().ch(25, 6), '-');
  EXPECT_EQ(screen().ch(25, 74), '-');
  EXPECT_EQ(screen().ch(25, 75), ' ');
}

// Zoom pauses are timed waits of zoomdelay loop turns; count them and the
// frames shown between them.
struct ZoomCount { int pauses; int frames; };
ZoomCount zoomopen(int16 row, int16 col, int16 rows, int16 cols) {
  Fresh f;
  present();
  std::size_t framesbefore = f.hb.frames.size();
  openwin(row, col, rows, cols, 0x17, 0x17, 2, 0, 0, 1);
  // Frames are counted as a difference but waits as a whole, so nothing ahead of openwin may wait.
  ZoomCount z{int(f.hb.waits.size()), int(f.hb.frames.size() - framesbefore)};
  for (auto w : f.hb.waits) EXPECT_EQ(w, 500 * 36);
  return z;
}

TEST(Zoom, PausesAndGrowingFrames) {
  ZoomCount big = zoomopen(1, 1, 25, 80);
  EXPECT_EQ(big.pauses, 14);
  EXPECT_EQ(big.frames, 13);
  ZoomCount small = zoomopen(10, 10, 3, 3);
  EXPECT_EQ(small.pauses, 2);
  EXPECT_EQ(small.frames, 1);
}

TEST(Zoom, OtherValuesMeanNoZoom) {
  for (int z : {0, 2, -1}) {
    Fresh f;
    openwin(1, 1, 25, 80, 0x17, 0x17, 2, 0, 0, int16(z));
    EXPECT_TRUE(f.hb.waits.empty()) << z;
  }
}

TEST(Stack, LimitsAreSafe) {
  Fresh f;
  Frame before = screen();
  closewin();  // nothing open: nothing happens
  EXPECT_EQ(wl.wintop, 0);
  EXPECT_EQ(screen(), before);
  // The stack holds 30, so the last two opens leave wintop alone and the last two closes find it
  // empty. 1 + i % 20 keeps the top row at 20 or less, so window and shadow stay on the screen.
  for (int i = 0; i < 32; ++i) openwin(int16(1 + i % 20), 3, 3, 10, 0x17, 0x17, 1, 8, 1, 0);
  EXPECT_EQ(wl.wintop, 30);
  for (int i = 0; i < 32; ++i) closewin();
  EXPECT_EQ(wl.wintop, 0);
  EXPECT_EQ(screen(), before);
  // A refused open that had kept memory would leave heapused above 0, since no close matches it.
  EXPECT_EQ(con.heapused, 0u);
}

}  // namespace
