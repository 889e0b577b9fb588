// The window description: a 238-byte record edited by the window form.
#pragma once
#include "shared/byterecord.h"

// Numbers are 16-bit values and titles are text slots, all reached by 1-based offset, so the
// record has no C++ members of its own for them. An offset changed here changes the layout for
// everything that reads or writes the record.
struct WinParams : ByteRecord<238> {
  // 1-based offsets of the fields.
  enum : int {
    ROW = 1, COL = 3, ROWS = 5, COLS = 7, TEXTFORE = 9, TEXTBACK = 11, BORDERFORE = 13,
    BORDERBACK = 15, BORDERTYPE = 17, SHADOWFORE = 19, SHADOWBACK = 21, SHADOWTYPE = 23,
    ZOOM = 25, TITLE1 = 27, TITLEFORE1 = 213, TITLEBACK1 = 225, SCREENBACK = 237
  };
  // Slots lie 31 bytes apart, one more than this cap: title 2 starts at 27 + 31 = 58, and title 6
  // at 182, ending at 212 just before the title colours.
  static constexpr int kTitleCap = 30;

  int16 row() const { return geti(ROW); }
  int16 col() const { return geti(COL); }
  int16 rows() const { return geti(ROWS); }
  int16 cols() const { return geti(COLS); }
  int16 textfore() const { return geti(TEXTFORE); }
  int16 textback() const { return geti(TEXTBACK); }
  int16 borderfore() const { return geti(BORDERFORE); }
  int16 borderback() const { return geti(BORDERBACK); }
  int16 bordertype() const { return geti(BORDERTYPE); }
  int16 shadowfore() const { return geti(SHADOWFORE); }
  int16 shadowback() const { return geti(SHADOWBACK); }
  int16 shadowtype() const { return geti(SHADOWTYPE); }
  int16 zoom() const { return geti(ZOOM); }
  int16 screenback() const { return geti(SCREENBACK); }
  // k = 1..6
  std::string title(int k) const { return gets(TITLE1 + 31 * std::size_t(k - 1), kTitleCap); }
  // k is not checked here and must be 1 to 6; a 7 would give offset 213, the first title colour.
  void settitle(int k, const std::string& s) { sets(TITLE1 + 31 * std::size_t(k - 1), kTitleCap, s); }
  int16 titlefore(int k) const { return geti(TITLEFORE1 + 2 * std::size_t(k - 1)); }
  int16 titleback(int k) const { return geti(TITLEBACK1 + 2 * std::size_t(k - 1)); }
  void settitlefore(int k, int16 v) { seti(TITLEFORE1 + 2 * std::size_t(k - 1), v); }
  void settitleback(int k, int16 v) { seti(TITLEBACK1 + 2 * std::size_t(k - 1), v); }
};
static_assert(sizeof(WinParams) == 238);
// These tie each group's start to the end of the one before, so a changed slot size or title count
// stops the build instead of letting fields overlap.
static_assert(WinParams::TITLE1 + 31 * 6 == WinParams::TITLEFORE1);
static_assert(WinParams::TITLEFORE1 + 2 * 6 == WinParams::TITLEBACK1);
static_assert(WinParams::TITLEBACK1 + 2 * 6 == WinParams::SCREENBACK);
static_assert(WinParams::SCREENBACK + 1 == 238);

struct WinDesign {
  WinParams winparams;
};
extern WinDesign wd;
