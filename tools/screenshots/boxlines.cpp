#include "boxlines.h"

namespace {

// Arms as "up down left right" digits, U+2500 onwards.
struct BoxChar {
  char32_t u;
  const char* arms;
};
constexpr BoxChar kBox[] = {
    {0x2500, "0011"}, {0x2502, "1100"}, {0x250C, "0101"}, {0x2510, "0110"}, {0x2514, "1001"},
    {0x2518, "1010"}, {0x251C, "1101"}, {0x2524, "1110"}, {0x252C, "0111"}, {0x2534, "1011"},
    {0x253C, "1111"}, {0x2550, "0022"}, {0x2551, "2200"}, {0x2552, "0102"}, {0x2553, "0201"},
    {0x2554, "0202"}, {0x2555, "0120"}, {0x2556, "0210"}, {0x2557, "0220"}, {0x2558, "1002"},
    {0x2559, "2001"}, {0x255A, "2002"}, {0x255B, "1020"}, {0x255C, "2010"}, {0x255D, "2020"},
    {0x255E, "1102"}, {0x255F, "2201"}, {0x2560, "2202"}, {0x2561, "1120"}, {0x2562, "2210"},
    {0x2563, "2220"}, {0x2564, "0122"}, {0x2565, "0211"}, {0x2566, "0222"}, {0x2567, "1022"},
    {0x2568, "2011"}, {0x2569, "2022"}, {0x256A, "1122"}, {0x256B, "2211"}, {0x256C, "2222"},
};

// Where a line of an arm stops, as a distance from the centre towards the
// arm (negative: past the centre). `side` is the arm across the line on
// its own side, `other` the one on the far side, `opposite` the arm that
// goes on the other way.
double doublestop(int side, int other, int opposite, double gap) {
  if (side) return side == 2 ? gap : 0;  // meet the near line of that arm
  if (opposite) return 0;                // run straight on into it
  return other == 2 ? -gap : 0;          // turn the corner on the far line
}
double singlestop(int across1, int across2, int opposite, double gap) {
  if (opposite) return 0;
  if (across1 == 2 && across2 == 2) return gap;   // a double line runs past: stop at it
  if (across1 == 2 || across2 == 2) return -gap;  // a double corner: reach both lines
  return 0;
}

}  // namespace

std::optional<Arms> boxarms(char32_t u) {
  for (const BoxChar& b : kBox)
    if (b.u == u) return Arms{b.arms[0] - '0', b.arms[1] - '0', b.arms[2] - '0', b.arms[3] - '0'};
  return std::nullopt;
}

int boxstrokes(const Arms& a, double x, double y, double w, double h, double gap, Stroke out[8]) {
  // Pixel centres, so that one-pixel lines stay sharp.
  const double cx = x + double(int(w / 2)) + 0.5, cy = y + double(int(h / 2)) + 0.5;
  int n = 0;
  // Vertical arms: dir -1 up, +1 down; the edge they run to.
  auto vertical = [&](int arm, int opposite, int dir) {
    if (!arm) return;
    double edge = dir < 0 ? y : y + h;
    if (arm == 1) {
      double stop = singlestop(a.left, a.right, opposite, gap);
      out[n++] = {cx, cy + dir * stop, cx, edge};
      return;
    }
    out[n++] = {cx - gap, cy + dir * doublestop(a.left, a.right, opposite, gap), cx - gap, edge};
    out[n++] = {cx + gap, cy + dir * doublestop(a.right, a.left, opposite, gap), cx + gap, edge};
  };
  auto horizontal = [&](int arm, int opposite, int dir) {
    if (!arm) return;
    double edge = dir < 0 ? x : x + w;
    if (arm == 1) {
      double stop = singlestop(a.up, a.down, opposite, gap);
      out[n++] = {cx + dir * stop, cy, edge, cy};
      return;
    }
    out[n++] = {cx + dir * doublestop(a.up, a.down, opposite, gap), cy - gap, edge, cy - gap};
    out[n++] = {cx + dir * doublestop(a.down, a.up, opposite, gap), cy + gap, edge, cy + gap};
  };
  vertical(a.up, a.down, -1);
  vertical(a.down, a.up, +1);
  horizontal(a.left, a.right, -1);
  horizontal(a.right, a.left, +1);
  return n;
}
