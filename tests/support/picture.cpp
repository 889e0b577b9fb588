#include "support/picture.h"

#include <cstdio>
#include <vector>

#include "base/cp437.h"

std::string picture(const Frame& f, int row, int col, int rows, int cols) {
  std::string out;
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c) appendutf8(out, cp437glyph(f.ch(r, c)));
    out += '\n';
  }
  return out;
}

std::string picture(const Frame& f) { return picture(f, 1, 1, 25, 80); }

std::string attrname(int attr) {
  static const char* const kColour[16] = {
      "black",    "blue",      "green",      "cyan",      "red",      "magenta",
      "brown",    "grey",      "darkgrey",   "lightblue", "lightgreen", "lightcyan",
      "lightred", "lightmagenta", "yellow",  "white"};
  std::string s = std::string(kColour[attr & 15]) + " on " + kColour[(attr >> 4) & 7];
  if (attr & 0x80) s += " blink";
  return s;
}

std::string attrpicture(const Frame& f, int row, int col, int rows, int cols) {
  std::vector<int> seen;  // attributes in the order met; letter 'a' + index
  std::string out;
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c) {
      int a = f.at(r, c);
      std::size_t k = 0;
      while (k < seen.size() && seen[k] != a) ++k;
      if (k == seen.size()) seen.push_back(a);
      // Past 26 attributes the letters go on into the upper case.
      out += k < 26 ? char('a' + k) : k < 52 ? char('A' + k - 26) : '?';
    }
    out += '\n';
  }
  for (std::size_t k = 0; k < seen.size() && k < 52; ++k) {
    char line[64];
    std::snprintf(line, sizeof line, "%c %02X %s\n", k < 26 ? char('a' + k) : char('A' + k - 26),
                  seen[k], attrname(seen[k]).c_str());
    out += line;
  }
  return out;
}
