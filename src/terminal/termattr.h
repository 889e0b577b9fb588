// How an attribute byte looks on a terminal: the PC colours mapped onto
// what the terminal has, or a monochrome adapter's renderings.
#pragma once
#include "base/types.h"

// What the terminal offers.
enum class Depth { Mono, Colours8, Colours16, Colours256 };

// Depth for a terminal with `colours` colours (0: none); NO_COLOR makes
// any terminal monochrome.
Depth depthfor(int colours, bool nocolour);

struct TermAttr {
  int fg = -1, bg = -1;  // terminal colour numbers; -1 when monochrome
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool invisible = false;  // draw a blank instead of the character
  bool operator==(const TermAttr&) const = default;
};

// The look of attribute `a`: bits 0-3 foreground, 4-6 background, 7 blink.
TermAttr termattr(byte a, Depth d);

// Nearest entry of the xterm 256-colour cube or grey ramp (16..255) to PC
// colour `pc` (0..15); entries 0..15 are left alone as themes change them.
int xterm256of(int pc);
// The ANSI colour number (0..15) of PC colour `pc`: the PC counts blue as
// bit 0 and red as bit 2, ANSI the other way round.
int ansiof(int pc);
// Red, green and blue of PC colour `pc`, as 0xRRGGBB.
int pcrgb(int pc);

// DECSCUSR style for the emulated cursor shape: a steady block for the
// insert shape (it starts in the upper half of the cell), else a steady
// underline. Steady, because the visibility sequences of many terminals
// switch blinking off again.
inline int cursorstyle(int startline) { return startline <= 4 ? 2 : 4; }
