// Windows, frames and boxes given sizes and places a program gets wrong:
// nothing outside the screen is visited, nothing drawn stays after its
// closewin, and a frame far off the screen costs no zoom time.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "support/fresh.h"
#include "console/consolestate.h"
#include "console/crt.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

namespace {

void scribble() {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      writeat(int16(r), int16(c), std::string(1, char('A' + (r * 7 + c) % 50)), int16((r + c) % 128));
}

// The cells alone: where a window that takes no text leaves the cursor
// is of no matter.
bool samecells(const Frame& a, const Frame& b) {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      if (a.ch(r, c) != b.ch(r, c) || a.attrib(r, c) != b.attrib(r, c)) return false;
  return true;
}

struct Place { int16 row, col, rows, cols; };

// Sizes zero and negative, at the corners, past every edge, and the
// extremes of the 16-bit arguments.
const Place kBadPlaces[] = {
    {1, 1, 0, 0},          {10, 10, -3, -3},       {10, 10, 1, 1},          {10, 10, 2, 2},
    {-32768, -32768, -32768, -32768},              {-100, -100, 32767, 32767},
    {32767, 32767, 32767, 32767},                  {20, 70, 10, 20},        {-5, -5, 10, 10},
    {1, 79, 3, 3},         {25, 1, 3, 80},         {0, 0, 27, 82},          {-32768, 1, 32767, 80},
    {5, -32768, 5, 32767}, {1, 1, 25, 32767},      {12, 40, 32767, 1}};

TEST(BadPlaces, CloseRestoresTheScreenForEveryShadowAndZoom) {
  for (const Place& p : kBadPlaces)
    for (int st : {0, 1, 2, 3, 10}) {
      Fresh f;
      scribble();
      GotoXY(3, 4);
      Frame before = screen();
      openwin(p.row, p.col, p.rows, p.cols, 0x1E, 0x1F, 2, 0x08, int16(st), 1);
      Write("text written into the window");
      closewin();
      ASSERT_EQ(screen(), before) << p.row << "," << p.col << " " << p.rows << "x" << p.cols << " shadow "
                                  << st << "\n" << dump(screen());
      EXPECT_EQ(WhereX(), 3);
      EXPECT_EQ(WhereY(), 4);
      EXPECT_EQ(con.heapused, 0u);
    }
}

TEST(BadPlaces, AFrameFarOffTheScreenTakesNoZoomTime) {
  // Only steps of a frame wholly on the screen pause: never more than the
  // whole screen's zoom, and none for a frame far out.
  for (const Place& p : kBadPlaces) {
    Fresh f;
    auto start = std::chrono::steady_clock::now();
    drawwin(p.row, p.col, p.rows, p.cols, 0x1E, 0x1F, 2, 0x08, 2, 1);
    openwin(p.row, p.col, p.rows, p.cols, 0x1E, 0x1F, 2, 0x08, 2, 1);
    closewin();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    bool far = p.rows > 100 || p.cols > 100 || p.rows < 1 || p.cols < 1;
    if (far) {
      EXPECT_TRUE(f.hb.waits.empty()) << p.row << "," << p.col << " " << p.rows << "x" << p.cols;
    }
    EXPECT_LE(f.hb.waits.size(), 2u * 14u);
    EXPECT_LT(ms, 500) << p.row << "," << p.col << " " << p.rows << "x" << p.cols;
    EXPECT_LT(f.hb.frames.size(), 200u);
  }
}

TEST(BadPlaces, AnEmptyWindowDrawsNothingAndTakesNoText) {
  for (Place p : {Place{1, 1, 0, 0}, Place{10, 10, -3, -3}, Place{10, 10, 5, 0}}) {
    Fresh f;
    scribble();
    Frame before = screen();
    openwin(p.row, p.col, p.rows, p.cols, 0x1E, 0x1F, 2, 0x08, 2, 1);
    Write("nowhere");
    ClrScr();
    EXPECT_EQ(screen(), before) << p.rows << "x" << p.cols;
    EXPECT_TRUE(f.hb.waits.empty());
    closewin();
  }
}

TEST(BadPlaces, TextInAWindowPartlyOffTheScreenGoesNowhere) {
  Fresh f;
  openwin(20, 70, 10, 20, 0x1E, 0x1F, 2, 0, 0, 0);
  Frame drawn = screen();
  EXPECT_EQ(drawn.ch(20, 70), 0xC9);  // the corner that is on the screen
  Write("lost");
  EXPECT_TRUE(samecells(screen(), drawn));
  // An inner window wholly on the screen takes text again; closing it
  // goes back to the one that takes none.
  openwin(3, 3, 5, 10, 0x1E, 0x1F, 1, 0, 0, 0);
  Write("seen");
  EXPECT_EQ(rowtext(screen(), 4, 4, 4), "seen");
  closewin();
  Write("lost");
  EXPECT_TRUE(samecells(screen(), drawn)) << dump(screen());
}

TEST(BadPlaces, WindowsOnTheScreenKeepTheirTextWindow) {
  // The whole screen as a window: its interior is the text window as ever.
  Fresh f;
  openwin(1, 1, 25, 80, 0x1E, 0x1F, 2, 0, 0, 0);
  Write("inside");
  EXPECT_EQ(rowtext(screen(), 2, 2, 6), "inside");
}

TEST(Boxes, OnlyTheirCellsOnTheScreenAreTouched) {
  Fresh f;
  scribble();
  Frame before = screen();
  auto start = std::chrono::steady_clock::now();
  fillbox(-32768, -32768, 32767, 32767, 'x', 0x4F);  // wholly before the first cell
  paintbox(26, 1, 32767, 80, 0x4F);                   // wholly after the last
  fillbox(25, 81, 1, 32767, 'x', 0x4F);               // starts one past the last
  EXPECT_EQ(screen(), before);
  fillbox(-100, -100, 32767, 32767, '#', 0x4F);        // the whole screen and far beyond
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 500);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(rowtext(screen(), r), std::string(80, '#'));
}

// Cells are addressed linearly, as screen memory lies: a run past column
// 80 goes on at column 1 of the next row, one before column 1 ends on the
// row above, and only what lies outside the screen's 2000 cells is dropped.
TEST(Boxes, ARunPastAnEdgeGoesOnOnTheNextRow) {
  struct Case {
    const char* what;
    int16 row, col, nrows, ncols;
    std::vector<std::pair<int, int>> cells;  // (row, column) filled, in screen order
  };
  auto run = [](int r, int c, int n) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < n; ++i) v.push_back({r + (c - 1 + i) / 80, (c - 1 + i) % 80 + 1});
    return v;
  };
  auto join = [](std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Case> cases = {
      {"past column 80", 2, 78, 1, 10, run(2, 78, 10)},
      {"two rows, each wrapping", 4, 76, 2, 8, join(run(4, 76, 8), run(5, 76, 8))},
      {"left of column 1 ends the row above", 3, -1, 1, 4, join(run(2, 79, 2), run(3, 1, 2))},
      {"before the first cell is dropped", 1, -5, 1, 10, run(1, 1, 4)},
      {"after the last cell is dropped", 25, 78, 2, 6, run(25, 78, 3)},
      {"wider than a row: the runs join", 10, 1, 2, 100, run(10, 1, 180)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh f;
    fillbox(c.row, c.col, c.nrows, c.ncols, '#', 0x4F);
    Frame filled = screen();
    std::vector<std::pair<int, int>> got;
    for (int r = 1; r <= 25; ++r)
      for (int col = 1; col <= 80; ++col)
        if (filled.ch(r, col) == '#') {
          got.push_back({r, col});
          EXPECT_EQ(filled.attrib(r, col), 0x4F);
        }
    EXPECT_EQ(got, c.cells);
    Fresh g;
    paintbox(c.row, c.col, c.nrows, c.ncols, 0x4F);
    std::vector<std::pair<int, int>> painted;
    for (int r = 1; r <= 25; ++r)
      for (int col = 1; col <= 80; ++col)
        if (screen().attrib(r, col) == 0x4F) painted.push_back({r, col});
    EXPECT_EQ(painted, c.cells);
  }
}

TEST(Boxes, SaveAndRestoreTakeTheWrappedCellsToo) {
  Fresh f;
  scribble();
  Frame before = screen();
  // Rows 20 to 24 wrap their last four cells onto the next row; row 25's
  // run ends at the last cell, and rows 26 on are beyond it.
  Cells c = blockcells(20, 75, 10, 10);
  EXPECT_EQ(c.count(), 5 * 10 + 6);
  std::vector<byte> buf(std::size_t(c.count()) * 2);
  savebox(20, 75, 10, 10, buf.data());
  fillbox(20, 75, 10, 10, 'z', 0x40);
  EXPECT_EQ(screen().ch(21, 4), 'z');
  EXPECT_NE(screen(), before);
  restorebox(20, 75, 10, 10, buf.data());
  EXPECT_EQ(screen(), before);
}

// A frame past the right edge goes on at the next row, as its text does,
// and closewin takes every one of those cells away.
TEST(Boxes, AFramePastColumn80WrapsAndClosesClean) {
  Fresh f;
  scribble();
  Frame before = screen();
  openwin(5, 76, 4, 8, 0x1E, 0x1F, 1, 0x08, 2, 0);
  Frame open = screen();
  EXPECT_EQ(open.ch(5, 76), 0xDA);  // top-left corner
  EXPECT_EQ(open.ch(6, 3), 0xBF);   // top-right corner, column 83 of row 5
  EXPECT_EQ(open.ch(6, 1), 0xC4);   // the top edge carried on
  EXPECT_EQ(open.ch(9, 3), 0xD9);   // bottom-right corner, column 83 of row 8
  EXPECT_EQ(open.ch(7, 3), 0xB3);   // right edge, column 83 of row 6
  EXPECT_EQ(open.ch(7, 2), ' ');    // interior, column 82 of row 6
  EXPECT_EQ(open.attrib(9, 5), 0x08);   // right shadow, column 85 of row 8
  closewin();
  EXPECT_EQ(screen(), before);
}

}  // namespace
