#include "forms/fieldkinds.h"

#include <string>

#include "forms/cellwrite.h"
#include "forms/fieldspec.h"
#include "console/console.h"
#include "console/crt.h"
#include "console/numtext.h"
#include "console/real48.h"

namespace {

// Numbers in the record are little-endian, as on the PC.
int16 loadint16(const byte* p) { return int16(word(p[0] | (p[1] << 8))); }
void storeint16(byte* p, int16 v) {
  p[0] = byte(word(v) & 0xFF);
  p[1] = byte(word(v) >> 8);
}

long onebyte(int) { return 1; }
long twobytes(int) { return 2; }
long sixbytes(int) { return 6; }
// Edited strings come back `width` characters long, after their length byte.
long lengthandwidth(int width) { return long(width) + 1; }
long nobytes(int) { return 0; }

// 'B': an unsigned byte, edited as an integer and kept to its low 8 bits.
void drawbyte(const fieldspec& f, const byte* rec, std::size_t) {
  Write(padint(rec[f.offset], f.width));
}
void loadbyte(const fieldspec& f, const byte* rec, std::size_t, editvalue& v) {
  v.i = rec[f.offset];
}
void storebyte(const fieldspec& f, byte* rec, const editvalue& v) {
  rec[f.offset] = byte(word(v.i) & 0xFF);
}

// 'C': one character, edited as a one-character text.
void drawchar(const fieldspec& f, const byte* rec, std::size_t) { writecell(rec[f.offset]); }
void loadchar(const fieldspec& f, const byte* rec, std::size_t, editvalue& v) {
  v.s = std::string(1, char(rec[f.offset]));
}
void storechar(const fieldspec& f, byte* rec, const editvalue& v) {
  rec[f.offset] = v.s.empty() ? byte(' ') : byte(v.s[0]);
}

// 'I': a signed 16-bit integer.
void drawint(const fieldspec& f, const byte* rec, std::size_t) {
  Write(padint(loadint16(rec + f.offset), f.width));
}
void loadint(const fieldspec& f, const byte* rec, std::size_t, editvalue& v) {
  v.i = loadint16(rec + f.offset);
}
void storeint(const fieldspec& f, byte* rec, const editvalue& v) {
  storeint16(rec + f.offset, v.i);
}

// 'M': a string shown over blanks the width of the field, never edited.
// Only its length byte need lie in the record; the text is cut at its end.
void drawmessage(const fieldspec& f, const byte* rec, std::size_t recsize) {
  Write(std::string(std::size_t(f.width), ' '));
  GotoXY(f.col, f.row);
  writecells(readstring(rec, recsize, f.offset));
}

// 'R': the runtime's 6-byte real.
void drawreal(const fieldspec& f, const byte* rec, std::size_t) {
  Write(realstr(real48todouble(loadreal48(rec + f.offset)), f.width, f.decimals));
}
void loadreal(const fieldspec& f, const byte* rec, std::size_t, editvalue& v) {
  v.r = loadreal48(rec + f.offset);
}
void storereal(const fieldspec& f, byte* rec, const editvalue& v) {
  storereal48(rec + f.offset, v.r);
}

// 'S': a string, its length byte and its characters.
void drawstring(const fieldspec& f, const byte* rec, std::size_t recsize) {
  writecells(readstring(rec, recsize, f.offset));
}
void loadstring(const fieldspec& f, const byte* rec, std::size_t recsize, editvalue& v) {
  v.s = readstring(rec, recsize, f.offset);
}
void storestring(const fieldspec& f, byte* rec, const editvalue& v) {
  // Exactly `width` characters, which the record has room for.
  byte* p = rec + f.offset;
  p[0] = byte(v.s.size());
  for (std::size_t k = 0; k < v.s.size(); ++k) p[1 + k] = byte(v.s[k]);
}

constexpr fieldkind kKinds[] = {
    {'B', 'I', onebyte, drawbyte, loadbyte, storebyte},
    {'C', 'S', onebyte, drawchar, loadchar, storechar},
    {'D', 0, nobytes, nullptr, nullptr, nullptr},
    {'I', 'I', twobytes, drawint, loadint, storeint},
    {'M', 0, onebyte, drawmessage, nullptr, nullptr},
    {'R', 'R', sixbytes, drawreal, loadreal, storereal},
    {'S', 'S', lengthandwidth, drawstring, loadstring, storestring},
};

}  // namespace

const fieldkind* findkind(char letter) {
  for (const fieldkind& k : kKinds)
    if (k.letter == letter) return &k;
  return nullptr;
}

const fieldkind& nofield() { return *findkind('D'); }
