/*
 * Prints a whole Frame by walking its character and attribute pictures in step, one row of each
 * per output line, and a Key through keyname.
 */
#include "support/printers.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "support/headless/keynames.h"
#include "support/picture.h"

// The frame's cursor counts from 0 and the pictures from 1, so both cursor numbers are printed one
// higher.
void PrintTo(const Frame& f, std::ostream* os) {
  // The rows between bars, so that trailing blanks show; then the
  // attributes, the cursor and the adapter.
  *os << "\n";
  std::string chars = picture(f), attrs = attrpicture(f, 1, 1, 25, 80);
  std::size_t a = 0, b = 0;
  for (int r = 1; r <= 25; ++r) {
    std::size_t ea = chars.find('\n', a), eb = attrs.find('\n', b);
    char num[8];
    std::snprintf(num, sizeof num, "%2d|", r);
    *os << num << chars.substr(a, ea - a) << "|  " << attrs.substr(b, eb - b) << "\n";
    // Steps over the newline; after 25 rows b stands at the legend.
    a = ea + 1;
    b = eb + 1;
  }
  *os << attrs.substr(b);
  *os << "cursor " << (f.cursorvisible ? "shown" : "hidden") << " at row " << f.cursorrow + 1
      << ", column " << f.cursorcol + 1 << ", scan lines " << f.cursorstart << "-" << f.cursorend
      << (f.mono ? ", mono" : ", colour") << "\n";
}

void PrintTo(const Key& k, std::ostream* os) { *os << keyname(k); }
