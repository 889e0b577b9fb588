#include "terminal/termattr.h"

#include <array>

namespace {

constexpr int kPcRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                            0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                            0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

int xtermrgb(int i) {  // i in 16..255
  if (i >= 232) {
    int g = 8 + 10 * (i - 232);
    return g << 16 | g << 8 | g;
  }
  static constexpr int kLevel[6] = {0, 95, 135, 175, 215, 255};
  int n = i - 16;
  return kLevel[n / 36] << 16 | kLevel[n / 6 % 6] << 8 | kLevel[n % 6];
}

long distance(int a, int b) {
  long dr = (a >> 16 & 0xFF) - (b >> 16 & 0xFF);
  long dg = (a >> 8 & 0xFF) - (b >> 8 & 0xFF);
  long db = (a & 0xFF) - (b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

// A monochrome adapter: black on black hides the character, black on light
// grey is reverse video, foreground 1 underlines; the intensity bit
// brightens and bit 7 blinks whatever was chosen.
TermAttr monostyle(byte a) {
  TermAttr s;
  int fg = a & 7, bg = (a >> 4) & 7;
  s.blink = (a & 0x80) != 0;
  if (fg == 0 && bg == 0) {
    s.invisible = true;
    s.blink = false;
    return s;
  }
  s.bold = (a & 0x08) != 0;
  if (fg == 0 && bg == 7)
    s.reverse = true;
  else if (fg == 1)
    s.underline = true;
  return s;
}

}  // namespace

Depth depthfor(int colours, bool nocolour) {
  if (nocolour || colours < 8) return Depth::Mono;
  if (colours >= 256) return Depth::Colours256;
  if (colours >= 16) return Depth::Colours16;
  return Depth::Colours8;
}

int pcrgb(int pc) { return kPcRgb[pc & 15]; }

int ansiof(int pc) {
  int base = (pc & 1) << 2 | (pc & 2) | (pc & 4) >> 2;
  return base | (pc & 8);
}

int xterm256of(int pc) {
  // Searched once for all sixteen colours.
  static const auto table = [] {
    std::array<int, 16> t{};
    for (int c = 0; c < 16; ++c) {
      int want = pcrgb(c), best = 16;
      for (int i = 17; i < 256; ++i)
        if (distance(xtermrgb(i), want) < distance(xtermrgb(best), want)) best = i;
      t[std::size_t(c)] = best;
    }
    return t;
  }();
  return table[std::size_t(pc & 15)];
}

TermAttr termattr(byte a, Depth d) {
  if (d == Depth::Mono) return monostyle(a);
  TermAttr s;
  int fg = a & 15, bg = (a >> 4) & 7;
  s.blink = (a & 0x80) != 0;
  switch (d) {
    case Depth::Colours256:
      s.fg = xterm256of(fg);
      s.bg = xterm256of(bg);
      break;
    case Depth::Colours16:
      s.fg = ansiof(fg);
      s.bg = ansiof(bg);
      break;
    default:  // eight colours: the bright half by bold, as such terminals show it
      s.fg = ansiof(fg & 7);
      s.bg = ansiof(bg);
      s.bold = (fg & 8) != 0;
      break;
  }
  return s;
}
