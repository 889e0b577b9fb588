// The menu description: a 694-byte record edited by the menu form and the
// two save forms.
#pragma once
#include "shared/byterecord.h"

struct MenuParams : ByteRecord<694> {
  // In an attribute pair the background lies two bytes after the foreground (HLFORE 624, HLBACK
  // 626); the reader of menu programs relies on this when it stores a pair.
  enum : int {
    ITEM1 = 1, ITEMCOUNT = 616, STARTPOS = 618, CURNTPOS = 620, BARTYPE = 622, HLFORE = 624,
    HLBACK = 626, FLFORE = 628, FLBACK = 630, NOFORE = 632, NOBACK = 634, FLON = 636,
    LIVEITEM = 638, PROCNAME = 654, MENUNAME = 670, FILENAME = 686
  };
  static constexpr int kItemCap = 40, kLiveCap = 15, kNameCap = 15, kFileCap = 8;
  static constexpr int kItems = 15;

  // i = 1..15; any other number is an empty item that cannot be set, so a
  // count out of range never reads the fields behind the items.
  std::string item(int i) const {
    return i >= 1 && i <= kItems ? gets(ITEM1 + 41 * std::size_t(i - 1), kItemCap) : std::string();
  }
  void setitem(int i, const std::string& s) {
    if (i >= 1 && i <= kItems) sets(ITEM1 + 41 * std::size_t(i - 1), kItemCap, s);
  }
  int16 itemcount() const { return geti(ITEMCOUNT); }
  int16 startpos() const { return geti(STARTPOS); }
  int16 curntpos() const { return geti(CURNTPOS); }
  int16 bartype() const { return geti(BARTYPE); }
  int16 hlfore() const { return geti(HLFORE); }
  int16 hlback() const { return geti(HLBACK); }
  int16 flfore() const { return geti(FLFORE); }
  int16 flback() const { return geti(FLBACK); }
  int16 nofore() const { return geti(NOFORE); }
  int16 noback() const { return geti(NOBACK); }
  int16 flon() const { return geti(FLON); }
  std::string liveitem() const { return gets(LIVEITEM, kLiveCap); }
  std::string procname() const { return gets(PROCNAME, kNameCap); }
  std::string menuname() const { return gets(MENUNAME, kNameCap); }
  std::string filename() const { return gets(FILENAME, kFileCap); }

  void setitemcount(int16 v) { seti(ITEMCOUNT, v); }
  void setstartpos(int16 v) { seti(STARTPOS, v); }
  void setcurntpos(int16 v) { seti(CURNTPOS, v); }
  void setbartype(int16 v) { seti(BARTYPE, v); }
  void setflon(int16 v) { seti(FLON, v); }
  void setliveitem(const std::string& s) { sets(LIVEITEM, kLiveCap, s); }
  void setprocname(const std::string& s) { sets(PROCNAME, kNameCap, s); }
  void setmenuname(const std::string& s) { sets(MENUNAME, kNameCap, s); }
  void setfilename(const std::string& s) { sets(FILENAME, kFileCap, s); }
};
// The forms edit the record as raw bytes through `data()` and `size()`, so it may hold nothing
// besides its 694 bytes.
static_assert(sizeof(MenuParams) == 694);
// 1 + 41 * 15 = 616. A changed capacity stops the build here until the offsets follow; the form
// descriptors repeat the same offsets and have to follow too.
static_assert(MenuParams::ITEM1 + 41 * MenuParams::kItems == MenuParams::ITEMCOUNT);
static_assert(MenuParams::LIVEITEM + MenuParams::kLiveCap + 1 == MenuParams::PROCNAME);
static_assert(MenuParams::PROCNAME + MenuParams::kNameCap + 1 == MenuParams::MENUNAME);
static_assert(MenuParams::MENUNAME + MenuParams::kNameCap + 1 == MenuParams::FILENAME);
static_assert(MenuParams::FILENAME + MenuParams::kFileCap == 694);

struct MenuDesign {
  MenuParams menuparams;
};
// Edited in place: what was typed stays here even when the form is left with an error.
extern MenuDesign md;
