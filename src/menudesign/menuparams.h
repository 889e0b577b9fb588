// The menu description: a 694-byte record edited by the menu form and the
// two save forms.
#pragma once
#include "shared/byterecord.h"

struct MenuParams : ByteRecord<694> {
  enum : int {
    ITEM1 = 1, ITEMCOUNT = 616, STARTPOS = 618, CURNTPOS = 620, BARTYPE = 622, HLFORE = 624,
    HLBACK = 626, FLFORE = 628, FLBACK = 630, NOFORE = 632, NOBACK = 634, FLON = 636,
    LIVEITEM = 638, PROCNAME = 654, MENUNAME = 670, FILENAME = 686
  };
  static constexpr int kItemCap = 40, kLiveCap = 15, kNameCap = 15, kFileCap = 8;

  // i = 1..15
  std::string item(int i) const { return gets(ITEM1 + 41 * (i - 1), kItemCap); }
  void setitem(int i, const std::string& s) { sets(ITEM1 + 41 * (i - 1), kItemCap, s); }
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
};
static_assert(sizeof(MenuParams) == 694);

struct MenuDesign {
  MenuParams menuparams;
};
extern MenuDesign md;
