/*
 * Bounds the counts, item numbers, coordinates and stack index that menus work with; the helpers
 * depend only on their arguments, except topwindow, which reads the shared window stack.
 */
#include "winlib/menuitems.h"

#include "winlib/winlibstate.h"

int menucount(int16 itemcount) {
  if (itemcount < 1) return 0;
  return itemcount > kMaxMenuItems ? kMaxMenuItems : itemcount;
}

char menuflag(const std::string& liveitem, int i) {
  // An i of 0 must be caught here: it would pass the size test, and i - 1 would then wrap to a
  // huge index.
  if (i < 1 || std::size_t(i) > liveitem.size()) return '0';
  return liveitem[std::size_t(i) - 1];
}

int itemlen(const std::string& item) { return item.size() > 255 ? 255 : int(item.size()); }

namespace {
char upcase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
}  // namespace

bool firstletter(const std::string& item, char key) {
  return !item.empty() && upcase(item[0]) == upcase(key);
}

int wrapitem(int k, int n) {
  if (k > n) return 1;
  if (k < 1) return n;
  return k;
}

int16 clamp16(long v) { return int16(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

const winrec& topwindow() {
  int top = wl.wintop;
  if (top < 0) top = 0;
  if (top > 30) top = 30;
  return wl.winstack[top];
}
