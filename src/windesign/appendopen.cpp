#include "windesign/appendopen.h"

void openappend(TextFile& f, const std::string& name) {
  // Created when missing, never emptied: two instances saving at once
  // both append (a create that truncated could erase the other's block).
  Assign(f, name);
  AppendNew(f);
}
