#include "menudesign/menurules.h"

#include "windesign/winrules.h"

int16 menuerror(const MenuParams& p) {
  // Every rule is tested; each failure overwrites the one before. Positions
  // are compared with the count as typed, even when the count is invalid.
  const int count = p.itemcount(), start = p.startpos(), curnt = p.curntpos();
  const int bar = p.bartype(), flon = p.flon();
  int16 err = 0;
  if (start <= 0 || start > count) err = 9;
  if (count <= 0 || count > 15) err = 10;
  if (curnt < 0 || curnt > count) err = 11;
  if (bar < 0 || bar > 3) err = 12;
  if (flon < 0 || flon > 1) err = 13;
  // The form stores the field padded with blanks: blanks alone are as null
  // as nothing, and would be saved as a menu with no live item.
  if (trimtrail(p.liveitem()).empty()) err = 14;
  return err;
}

void cleanupmenu(MenuParams& p) {
  for (int i = 1; i <= p.itemcount() && i <= MenuParams::kItems; ++i)
    p.setitem(i, trimtrail(p.item(i)));
  p.setliveitem(trimtrail(p.liveitem()));
}
