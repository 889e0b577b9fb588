// Direct screen output: attributes, block writes, adapter detection, cursor, keys.
#include <gtest/gtest.h>

#include "support/fresh.h"
#include "console/consolestate.h"
#include "winlib/screen.h"

namespace {

TEST(Attr, ComposesForegroundBackgroundAndBlink) {
  // Only the low three bits of the background count, so 9 acts as 1 and (7, 9) gives 16 + 7 = 23.
  // Bit 4 of the foreground becomes the blink bit: (31, 1) gives 128 + 16 + 15 = 159.
  struct Case { int fore, back, want; } cases[] = {
      {0, 7, 112}, {15, 1, 31}, {7, 1, 23}, {8, 0, 8}, {31, 1, 159}, {7, 9, 23}, {14, 2, 46},
      {-1, 4, 79 + 128}};
  for (auto c : cases) EXPECT_EQ(attr(int16(c.fore), int16(c.back)), c.want) << c.fore << "," << c.back;
}

TEST(Writeat, EmptyStringLeavesScreenAndPortAlone) {
  Fresh f;
  Frame before = screen();
  // The count of port reads must stay put as well as the cells, so an empty string has to return
  // before the first read.
  unsigned reads = con.pc.portreads;
  writeat(3, 3, "", attr(15, 4));
  EXPECT_EQ(screen(), before);
  EXPECT_EQ(con.pc.portreads, reads);
}

TEST(Writeat, RunPastColumn80GoesOnAtNextRow) {
  Fresh f;
  writeat(2, 78, "abcde", attr(14, 1));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 2, 78, 3), "abc");
  EXPECT_EQ(rowtext(s, 3, 1, 2), "de");
  EXPECT_EQ(spanattr(s, 3, 1, 2), attr(14, 1));
  EXPECT_EQ(s.attrib(3, 3), 7);
}

TEST(Writeat, CellsOutsideTheSegmentAreDropped) {
  Fresh f;
  Frame before = screen();
  // Row 500 begins 499 * 80 * 2 = 79840 bytes in, and the text must not wrap back onto the visible
  // rows.
  writeat(500, 1, std::string(255, 'x'), 7);  // far past the 32 KiB segment
  // Columns -5 to 0 use up a to f, so g is the first character to land, on column 1.
  writeat(1, -5, "abcdefg", 0x1F);            // starts before the first cell
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 1, 1, 2), "g ");
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(rowtext(s, r), rowtext(before, r));
}

TEST(Paintbox, ChangesColoursKeepsCharacters) {
  Fresh f;
  writeat(5, 10, "Hello", 7);
  paintbox(5, 10, 1, 5, attr(0, 7));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 5, 10, 5), "Hello");
  EXPECT_EQ(spanattr(s, 5, 10, 5), 112);
}

TEST(Fillbox, FillsTheRectangle) {
  Fresh f;
  fillbox(2, 3, 2, 4, '#', 0x4F);
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 2, 2, 6), " #### ");
  EXPECT_EQ(rowtext(s, 3, 3, 4), "####");
  EXPECT_EQ(rowtext(s, 4, 3, 4), "    ");
  EXPECT_EQ(spanattr(s, 3, 3, 4), 0x4F);
}

TEST(SaveRestoreBox, RoundTripsARectangle) {
  Fresh f;
  writeat(10, 10, "saved text", 0x1E);
  byte buf[2 * 3 * 12];
  savebox(9, 9, 3, 12, buf);
  fillbox(9, 9, 3, 12, 'z', 0x40);
  restorebox(9, 9, 3, 12, buf);
  EXPECT_EQ(rowtext(screen(), 10, 10, 10), "saved text");
  EXPECT_EQ(spanattr(screen(), 10, 10, 10), 0x1E);
  EXPECT_EQ(screen().attrib(9, 9), 7);
}

TEST(Videobase, FollowsTheBiosModeByte) {
  Fresh f;
  EXPECT_EQ(videobase().seg, 0xB800);
  EXPECT_EQ(videobase().status, 0x3DA);
  EXPECT_EQ(videobase().columns, 80);
  // The monochrome machine starts while f still exists, and videobase has to answer for the newer
  // one, so it can't hold on to its first answer.
  Fresh m(true);
  EXPECT_EQ(videobase().seg, 0xB000);
  EXPECT_EQ(videobase().status, 0x3BA);
  writeat(1, 1, "M", 0x0F);
  EXPECT_EQ(con.pc.peek(0xB000, 0), 'M');
}

TEST(Adaptertype, AnswersFromTheVideoServices) {
  struct Case { Adapter a; int mode; int want; } cases[] = {
      {Adapter::VGA, 3, 4},       {Adapter::MCGA, 3, 3},     {Adapter::EGAColour, 3, 2},
      {Adapter::EGAColour, 7, 0}, {Adapter::EGAMono, 7, 2},  {Adapter::EGAMono, 3, 1},
      {Adapter::CGA, 3, 1},       {Adapter::MDA, 7, 0}};
  for (auto c : cases) {
    Fresh f;
    con.pc.adapter = c.a;
    // The mode is set apart from the adapter, so one card can give two answers: EGAColour is 2 in
    // mode 3 but 0 in mode 7.
    con.LastMode = word(c.mode);
    EXPECT_EQ(adaptertype(), c.want) << int(c.a) << " mode " << c.mode;
  }
}

TEST(Cursor, OffKeepsShapeBitsOnGivesTheModesUnderline) {
  Fresh f;
  // This shape is neither mode's underline, so a CursorOn that merely cleared the hide bit 0x2000
  // would leave 0x0407 and fail.
  con.pc.cursorshape = 0x0407;
  CursorOff();
  EXPECT_EQ(con.pc.cursorshape, 0x2407);
  EXPECT_FALSE(screen().cursorvisible);
  CursorOn();
  EXPECT_EQ(con.pc.cursorshape, 0x0607);
  EXPECT_TRUE(screen().cursorvisible);
  Fresh m(true);
  CursorOff();
  CursorOn();
  EXPECT_EQ(con.pc.cursorshape, 0x0B0C);
}

TEST(Getkey, SplitsOrdinaryAndExtendedKeys) {
  Fresh f;
  f.keys("Up a F1");
  char ch, scan;
  getkey(ch, scan);
  EXPECT_EQ(ch, 0);
  EXPECT_EQ(scan, 72);
  // scan still holds 72 from the Up key, so getkey must write 0 over it for an ordinary key.
  getkey(ch, scan);
  EXPECT_EQ(ch, 'a');
  EXPECT_EQ(scan, 0);
  getkey(ch, scan);
  EXPECT_EQ(scan, 59);
  EXPECT_THROW(getkey(ch, scan), ScriptDone);
}

}  // namespace
