#include "windesign/appendopen.h"

#include "shared/sharedstate.h"

namespace {

std::string capitals(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

}  // namespace

std::string openappend(TextFile& f, const std::string& asked) {
  const std::string name = caselessname(asked, sh.openedfile);
  // Created when missing, never emptied: two instances saving at once
  // both append (a create that truncated could erase the other's block).
  Assign(f, name);
  AppendNew(f);
  return name;
}

std::string shownname(const std::string& written) {
  const std::string caps = capitals(written);
  return caps != written && twofiles(caps, written) ? written : caps;
}
