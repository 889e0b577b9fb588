/*
 * Turns a region of a frame into text, one line per screen row, and compares two such texts for
 * the picture macros. Characters become UTF-8 glyphs and attributes become letters explained by a
 * legend. The comparison splits both texts into lines and pads by glyphs rather than bytes, since
 * a box-drawing character takes several bytes but one column.
 */
#include "support/picture.h"

#include <algorithm>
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
  // Bits 0 to 3 are the foreground, 4 to 6 the background, 7 the blink: 0x9E gives "yellow on blue
  // blink".
  std::string s = std::string(kColour[attr & 15]) + " on " + kColour[(attr >> 4) & 7];
  if (attr & 0x80) s += " blink";
  return s;
}

std::string attrpicture(const Frame& f, int row, int col, int rows, int cols) {
  std::vector<int> seen;  // attributes in the order met; letter 'a' + index
  std::string out;
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c) {
      int a = f.attrib(r, c);
      std::size_t k = 0;
      while (k < seen.size() && seen[k] != a) ++k;
      // A new attribute lands at index k, so k names its letter whether it was found or just
      // added.
      if (k == seen.size()) seen.push_back(a);
      // Past 26 attributes the letters go on into the upper case.
      out += k < 26 ? char('a' + k) : k < 52 ? char('A' + k - 26) : '?';
    }
    out += '\n';
  }
  // Attributes past the 52nd all show as '?' and get no legend line.
  for (std::size_t k = 0; k < seen.size() && k < 52; ++k) {
    char line[64];
    std::snprintf(line, sizeof line, "%c %02X %s\n", k < 26 ? char('a' + k) : char('A' + k - 26),
                  seen[k], attrname(seen[k]).c_str());
    out += line;
  }
  return out;
}

namespace {

std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < s.size()) {
    std::size_t nl = s.find('\n', at);
    // An unended last line still counts, so "a\nb" and "a\nb\n" both give two lines.
    if (nl == std::string::npos) nl = s.size();
    out.push_back(s.substr(at, nl - at));
    at = nl + 1;
  }
  return out;
}

int glyphs(const std::string& s) {
  int n = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so a three-byte box character counts once.
  for (byte b : bytesof(s)) n += (b & 0xC0) != 0x80;
  return n;
}

}  // namespace

::testing::AssertionResult samepicture(const char* seenexpr, const char* wantexpr,
                                       const std::string& seen, const std::string& want) {
  if (seen == want) return ::testing::AssertionSuccess();
  std::vector<std::string> a = lines(seen), b = lines(want);
  // Starts at the length of the "seen" heading, so width - 4 below cannot go negative.
  int width = 4;
  for (const std::string& l : a) width = std::max(width, glyphs(l));
  (void)wantexpr;  // the expected picture is printed beside, in full
  std::string out = std::string(seenexpr) + " differs from the expected picture:\n";
  out += "    |seen" + std::string(std::size_t(width - 4), ' ') + "| expected (each line ends at |)\n";
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    std::string l = i < a.size() ? a[i] : "", r = i < b.size() ? b[i] : "";
    // The index checks keep a missing line, held as "", from matching an empty one.
    bool same = i < a.size() && i < b.size() && l == r;
    char num[32];
    std::snprintf(num, sizeof num, "%3d%c|", int(i + 1), same ? ' ' : '>');
    out += num + l + std::string(std::size_t(width - glyphs(l)), ' ') + "| ";
    out += i < b.size() ? r + "|\n" : "(no such line)\n";
  }
  // When only the last newline differs no row is marked, and these notes alone tell why it failed.
  if (!seen.empty() && seen.back() != '\n') out += "(the seen picture lacks its last newline)\n";
  if (!want.empty() && want.back() != '\n') out += "(the expected picture lacks its last newline)\n";
  return ::testing::AssertionFailure() << out;
}
