// Console output of field text that shows every byte as its glyph.
#pragma once
#include <string>

#include "base/types.h"

// Like the console's Write of one character, at the cursor in TextAttr with
// the cursor moving on, except that the codes Write acts on (7 bell, 8 back,
// 10 line feed, 13 return) land in the cell as their glyphs too.
void writecell(byte c);
void writecells(const std::string& s);
// An integer right-aligned in `width` cells (wider when it needs more).
std::string padint(long v, int width);
