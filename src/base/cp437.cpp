#include "base/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Indexed by the byte itself, sixteen to a row, so an entry's position is its code: the third
// entry of the 0x80 row, é, is 0x82. Inserting or dropping one would shift all that follow.
constexpr char32_t kGlyph[256] = {
    // 0x00: pictures of the control positions
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20: ASCII
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80: letters, currency, Greek, lines and blocks
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' '};

// Alternate-set letters (terminfo acsc) and ASCII stand-ins, byte by byte.
// Double lines fall back to single ones; that is all plain drawing has.
constexpr PlainGlyph kPlain[256] = {
    {0, ' '}, {0, '@'}, {0, '@'}, {0, 'v'}, {'`', '*'}, {0, '*'}, {0, '*'}, {'~', 'o'},
    {0, 'o'}, {0, 'o'}, {0, 'o'}, {0, '*'}, {0, '*'}, {0, '*'}, {0, '*'}, {0, '*'},
    {'+', '>'}, {',', '<'}, {0, '|'}, {0, '!'}, {0, 'P'}, {0, 'S'}, {0, '_'}, {0, '|'},
    {'-', '^'}, {'.', 'v'}, {'+', '>'}, {',', '<'}, {0, 'L'}, {0, '-'}, {'-', '^'}, {'.', 'v'},
    // 0x20 to 0x7E are themselves (filled in below), 0x7F the house
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {0, '^'},
    // 0x80
    {0, 'C'}, {0, 'u'}, {0, 'e'}, {0, 'a'}, {0, 'a'}, {0, 'a'}, {0, 'a'}, {0, 'c'},
    {0, 'e'}, {0, 'e'}, {0, 'e'}, {0, 'i'}, {0, 'i'}, {0, 'i'}, {0, 'A'}, {0, 'A'},
    {0, 'E'}, {0, 'a'}, {0, 'A'}, {0, 'o'}, {0, 'o'}, {0, 'o'}, {0, 'u'}, {0, 'u'},
    {0, 'y'}, {0, 'O'}, {0, 'U'}, {0, 'c'}, {'}', 'L'}, {0, 'Y'}, {0, 'P'}, {0, 'f'},
    {0, 'a'}, {0, 'i'}, {0, 'o'}, {0, 'u'}, {0, 'n'}, {0, 'N'}, {0, 'a'}, {0, 'o'},
    {0, '?'}, {0, '-'}, {0, '-'}, {0, '%'}, {0, '%'}, {0, '!'}, {0, '<'}, {0, '>'},
    // 0xB0: shades, lines
    {'h', '#'}, {'a', '#'}, {'a', '#'}, {'x', '|'}, {'u', '+'}, {'u', '+'}, {'u', '+'}, {'k', '+'},
    {'k', '+'}, {'u', '+'}, {'x', '|'}, {'k', '+'}, {'j', '+'}, {'j', '+'}, {'j', '+'}, {'k', '+'},
    {'m', '+'}, {'v', '+'}, {'w', '+'}, {'t', '+'}, {'q', '-'}, {'n', '+'}, {'t', '+'}, {'t', '+'},
    {'m', '+'}, {'l', '+'}, {'v', '+'}, {'w', '+'}, {'t', '+'}, {'q', '='}, {'n', '+'}, {'v', '+'},
    {'v', '+'}, {'w', '+'}, {'w', '+'}, {'m', '+'}, {'m', '+'}, {'l', '+'}, {'l', '+'}, {'n', '+'},
    {'n', '+'}, {'j', '+'}, {'l', '+'}, {'0', '#'}, {'0', '#'}, {'0', '#'}, {'0', '#'}, {'0', '#'},
    // 0xE0: Greek and mathematics
    {0, 'a'}, {0, 'B'}, {0, 'G'}, {'{', 'n'}, {0, 'S'}, {0, 's'}, {0, 'u'}, {0, 't'},
    {0, 'F'}, {0, 'O'}, {0, 'O'}, {0, 'd'}, {0, '8'}, {0, 'f'}, {0, 'e'}, {0, 'n'},
    {0, '='}, {'g', '+'}, {'z', '>'}, {'y', '<'}, {0, '('}, {0, ')'}, {0, '/'}, {0, '~'},
    {'f', 'o'}, {'~', '.'}, {0, '.'}, {0, 'v'}, {0, 'n'}, {0, '2'}, {0, '#'}, {0, ' '}};

// Other spellings of characters the table shows under a neighbour's code.
constexpr std::pair<char32_t, byte> kAliases[] = {
    {U'\u00A0', 255},  // no-break space
    {U'β', 225},       {U'μ', 230}, {U'Ω', 234}, {U'ϕ', 237}, {U'∅', 237},
    {U'∈', 238},       {U'ϵ', 238}, {U'∑', 228},
};

}  // namespace

// Total over all bytes: control codes give their pictures, and 0 gives a space, so no raw control
// character comes out.
char32_t cp437glyph(byte b) { return kGlyph[b]; }

// The first field is the alternate-set letter, 0 when there is none; the second is the ASCII
// fallback. For example 0xC9 (╔) gives 'l' and '+', the same as 0xDA (┌).
PlainGlyph cp437plain(byte b) {
  // Must come before the table lookup, because the table's entries for this range are empty and
  // would give a zero character.
  if (b >= 0x20 && b < 0x7F) return {0, char(b)};
  return kPlain[b];
}

// Returns nullopt for a character without a byte. The pictures of 0x01 to 0x1F and the house at
// 0x7F are displayed but not accepted back, so § gives nullopt although byte 0x15 shows it.
std::optional<byte> cp437fromunicode(char32_t u) {
  if (u >= 0x20 && u < 0x7F) return byte(u);
  if (u < 0xA0) return std::nullopt;  // controls, and what no keyboard sends
  // Starts at 0x80 because ASCII is already answered above. Byte 255 is left out here and reached
  // through the no-break space alias instead.
  for (int b = 0x80; b < 0x100; ++b)
    if (kGlyph[b] == u && b != 255) return byte(b);
  // Tried only after the table, so a character with its own entry keeps that byte. Greek β has
  // none and becomes 225, the place of ß.
  for (auto [alias, b] : kAliases)
    if (alias == u) return b;
  return std::nullopt;
}

// Appends one to four bytes and leaves what is already in the string. The value has to be a valid
// code point, since the ranges only choose the length. Characters from the glyph table need at
// most three bytes.
void appendutf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    // The lead byte carries the high bits, each later byte six more: é (0xE9) becomes C3 A9.
    out += char(0xC0 | (u >> 6));
    out += char(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    // For example █ (0x2588) becomes E2 96 88.
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xF0 | (u >> 18));
    out += char(0x80 | ((u >> 12) & 0x3F));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}
