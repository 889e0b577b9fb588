// Windows, frames and boxes given sizes and places a program gets wrong:
// nothing outside the screen is visited, nothing drawn stays after its
// closewin, and a frame far off the screen costs no zoom time.
#include <gtest/gtest.h>

#include <chrono>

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
  fillbox(-32768, -32768, 32767, 32767, 'x', 0x4F);  // wholly above and left
  paintbox(26, 1, 32767, 80, 0x4F);                   // wholly below
  fillbox(1, 81, 25, 32767, 'x', 0x4F);               // wholly right
  EXPECT_EQ(screen(), before);
  fillbox(-100, -100, 32767, 32767, '#', 0x4F);        // the whole screen and far beyond
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 500);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(rowtext(screen(), r), std::string(80, '#'));
  // A box past the right edge is cut there, not carried onto the next row.
  Fresh g;
  fillbox(2, 78, 1, 10, '#', 0x4F);
  EXPECT_EQ(rowtext(screen(), 2, 77, 4), " ###");
  EXPECT_EQ(rowtext(screen(), 3, 1, 8), std::string(8, ' '));
}

TEST(Boxes, SaveAndRestoreAgreeWhereTheyAreCut) {
  Fresh f;
  scribble();
  Frame before = screen();
  OnScreen s = onscreen(20, 75, 10, 10);
  EXPECT_EQ(s.cells(), 6 * 6);
  std::vector<byte> buf(std::size_t(s.cells()) * 2);
  savebox(20, 75, 10, 10, buf.data());
  fillbox(20, 75, 10, 10, 'z', 0x40);
  EXPECT_NE(screen(), before);
  restorebox(20, 75, 10, 10, buf.data());
  EXPECT_EQ(screen(), before);
}

}  // namespace
