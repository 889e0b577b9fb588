// Attribute bytes onto terminal colours, and a monochrome adapter's looks.
#include "terminal/termattr.h"

#include <gtest/gtest.h>

// The expected values are xterm palette indexes, where a cube entry is 16 + 36r + 6g + b with each
// level 0 to 5. Brown has levels 3, 1, 0, so 16 + 108 + 6 gives 130. The two greys, 7 and 8, come
// from the grey ramp instead, as 248 and 240.
TEST(TermAttr, PcPaletteOn256Colours) {
  // The nearest cube or grey entries; colour 6 is brown (175, 95, 0).
  const int want[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(xterm256of(pc), want[pc]) << "PC colour " << pc;
}

TEST(TermAttr, PcColoursOnAnsiNumbers) {
  // PC numbers keep blue in bit 0 and red in bit 2, ANSI the other way round, so those two bits
  // swap while green and the bright bit stay: 3 (011) becomes 6 (110), and 11 becomes 14.
  const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiof(pc), want[pc]) << "PC colour " << pc;
}

TEST(TermAttr, Depth) {
  EXPECT_EQ(depthfor(256, false), Depth::Colours256);
  EXPECT_EQ(depthfor(16777216, false), Depth::Colours256);
  // A count between two depths falls to the lower one, so 88 colours are used as 16.
  EXPECT_EQ(depthfor(88, false), Depth::Colours16);
  EXPECT_EQ(depthfor(16, false), Depth::Colours16);
  EXPECT_EQ(depthfor(8, false), Depth::Colours8);
  EXPECT_EQ(depthfor(0, false), Depth::Mono);
  EXPECT_EQ(depthfor(2, false), Depth::Mono);
  // The second argument forces Mono however many colours there are.
  EXPECT_EQ(depthfor(256, true), Depth::Mono);
}

TEST(TermAttr, ColourAttributes) {
  struct Case {
    byte a;
    Depth d;
    TermAttr want;
  };
  // Underline, reverse and invisible keep their defaults, so the comparison below covers them too.
  auto st = [](int fg, int bg, bool bold, bool blink) {
    TermAttr s;
    s.fg = fg, s.bg = bg, s.bold = bold, s.blink = blink;
    return s;
  };
  // The low four bits are the foreground, bits 4 to 6 the background and bit 7 blink. At eight
  // colours 0x8C has foreground 12, which becomes ANSI 1 plus bold, on background 0, blinking.
  const Case cases[] = {
      {0x1E, Depth::Colours256, st(227, 19, false, false)},  // yellow on blue
      {0x7F, Depth::Colours256, st(231, 248, false, false)}, // white on light grey
      {0x06, Depth::Colours256, st(130, 16, false, false)},  // brown
      {0x9F, Depth::Colours256, st(231, 19, false, true)},   // blinking white on blue
      {0x1E, Depth::Colours16, st(11, 4, false, false)},
      {0x06, Depth::Colours16, st(3, 0, false, false)},
      {0x4F, Depth::Colours16, st(15, 1, false, false)},
      {0x1E, Depth::Colours8, st(3, 4, true, false)},        // bright half by bold
      {0x17, Depth::Colours8, st(7, 4, false, false)},
      {0x8C, Depth::Colours8, st(1, 0, true, true)},
  };
  for (const Case& c : cases) {
    TermAttr s = termattr(c.a, c.d);
    EXPECT_EQ(s, c.want) << "attribute " << int(c.a) << " fg " << s.fg << " bg " << s.bg << " bold " << s.bold;
  }
}

TEST(TermAttr, MonochromeAdapterLooks) {
  struct Case {
    byte a;
    bool bold, underline, reverse, invisible, blink;
  };
  // Bit 3 gives bold and bit 7 blink, except that the invisible attributes 0x08 and 0x80 show
  // neither. Underline needs background 0: 0x01 has it, 0x17 does not.
  const Case cases[] = {
      {0x07, false, false, false, false, false},  // normal
      {0x0F, true, false, false, false, false},   // intense
      {0x01, false, true, false, false, false},   // underline
      {0x09, true, true, false, false, false},    // intense underline
      {0x70, false, false, true, false, false},   // reverse
      {0x78, true, false, true, false, false},
      {0xF0, false, false, true, false, true},    // blinking reverse
      {0x00, false, false, false, true, false},   // invisible
      {0x08, false, false, false, true, false},
      {0x80, false, false, false, true, false},
      {0x87, false, false, false, false, true},   // blinking normal
      {0x17, false, false, false, false, false},  // a colour pair shows as normal
      {0x1F, true, false, false, false, false},
      {0x7F, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    TermAttr s = termattr(c.a, Depth::Mono);
    // Mono asks for no colour number, so the flags alone carry the look.
    EXPECT_EQ(s.fg, -1);
    EXPECT_EQ(s.bg, -1);
    EXPECT_EQ(s.bold, c.bold) << "attribute " << int(c.a);
    EXPECT_EQ(s.underline, c.underline) << "attribute " << int(c.a);
    EXPECT_EQ(s.reverse, c.reverse) << "attribute " << int(c.a);
    EXPECT_EQ(s.invisible, c.invisible) << "attribute " << int(c.a);
    EXPECT_EQ(s.blink, c.blink) << "attribute " << int(c.a);
  }
}

// The argument is the high byte of the cursor shape, its start line: 0607h passes 6.
TEST(TermAttr, CursorShape) {
  EXPECT_EQ(cursorstyle(4), 2);   // insert shape 0407h: block
  EXPECT_EQ(cursorstyle(0), 2);
  EXPECT_EQ(cursorstyle(6), 4);   // normal 0607h: underline
  EXPECT_EQ(cursorstyle(11), 4);  // monochrome 0B0Ch
}
