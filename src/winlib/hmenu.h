// The horizontal menu bar.
#pragma once
#include <array>
#include <string>

#include "base/types.h"

struct hmenurec {
  std::array<std::string, 16> item;  // item[1] .. item[15]; item[0] unused
  std::string liveitem;              // "1": the item owns a pull-down
  int16 itemcount = 0, startpos = 0, curntpos = 0;
  int16 hlattr = 0, flattr = 0, spacing = 0, menurow = 0;
  bool flon = false;
};

void makehmenu(hmenurec& m);
// The bar as makehmenu shows it before its first key, with no key read:
// for a screen that must look whole while something else runs over it.
void showhmenu(hmenurec& m);
