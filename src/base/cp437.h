// Code page 437 on a modern terminal: the glyph of every screen byte, a
// plain-drawing stand-in for terminals without UTF-8, and the way back
// from a typed Unicode character to its byte.
#pragma once
#include <optional>
#include <string>

#include "base/types.h"

// The Unicode glyph a PC shows for `b`. Codes 0 to 31 and 127 are their
// pictures (smileys, card suits, arrows ...), never control codes; 0 and
// 255 are blanks.
char32_t cp437glyph(byte b);

// Stand-in for `b` where UTF-8 cannot be used: a line-drawing character of
// the terminal's alternate set (its terminfo letter, e.g. 'q' for a
// horizontal line), or 0 when there is none. `ascii` always holds a
// printable ASCII character, used when the alternate set is missing too.
struct PlainGlyph {
  char acs;
  char ascii;
};
PlainGlyph cp437plain(byte b);

// The code page 437 byte of a typed character, where it has one. Control
// positions (0 to 31, 127) are never produced: their pictures are not keys.
std::optional<byte> cp437fromunicode(char32_t u);

// Append the UTF-8 encoding of `u` to `out`.
void appendutf8(std::string& out, char32_t u);
