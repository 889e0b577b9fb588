// Item bookkeeping shared by the vertical menu and the menu bar. Both take
// their records as the caller filled them, so every look-up here stays
// inside the record and the window stack whatever the counts say.
#pragma once
#include <string>

#include "base/types.h"
#include "winlib/winrec.h"

constexpr int kMaxMenuItems = 15;

// The number of items a menu really has: a count below 1 means none, a
// count above 15 is held to the 15 items a record can carry.
int menucount(int16 itemcount);

// Item i's flag; a flag missing from a short `liveitem` (or any i outside
// the string) reads as "0".
char menuflag(const std::string& liveitem, int i);

// Length of an item as the screen shows it (writeat stops at 255).
int itemlen(const std::string& item);

// Does the item's first character answer the key? Letters a-z match either
// case, everything else only itself; an empty item has no first letter.
bool firstletter(const std::string& item, char key);

// Wrap an item number that left 1..n back in: above n is 1, below 1 is n.
int wrapitem(int k, int n);

// A screen coordinate worked out in a wider type, held to 16 bits without
// wrapping round onto the screen.
int16 clamp16(long v);

// The top window of the stack (the screen entry when none is open).
const winrec& topwindow();
