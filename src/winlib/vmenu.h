// The vertical pick-list menu.
#pragma once
#include <array>
#include <string>

#include "base/types.h"

struct vmenurec {
  std::array<std::string, 16> item;  // item[1] .. item[15]; item[0] unused
  std::string liveitem;              // "1" live, "0" inactive, per item
  int16 itemcount = 0, startpos = 0, curntpos = 0;
  int16 hlattr = 0, flattr = 0, noattr = 0, bartype = 0;
  bool flon = false;
};

void makevmenu(vmenurec& m);
