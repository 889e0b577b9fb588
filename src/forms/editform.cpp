/*
 * Draws a form over a caller's record and edits its fields in place. Descriptors are first parsed
 * into bounds-checked fieldspecs, whose offsets drawing and editing then use to reach the record.
 * An edited field is decoded into an editvalue, passed to editfield and stored back as soon as
 * that returns, so even Esc keeps what was typed. The returned key code picks the next field or
 * ends the loop.
 */
#include "forms/editform.h"

#include <vector>

#include "forms/cellwrite.h"
#include "forms/editfield.h"
#include "forms/fieldspec.h"
#include "base/keycodes.h"
#include "console/console.h"
#include "console/crt.h"
#include "console/numtext.h"
#include "console/real48.h"

namespace {

// Low byte first, whatever the host's order: bytes 44, 1 give 300.
int16 loadint16(const byte* p) { return int16(word(p[0] | (p[1] << 8))); }
void storeint16(byte* p, int16 v) {
  p[0] = byte(word(v) & 0xFF);
  p[1] = byte(word(v) >> 8);
}

void drawfield(const fieldspec& f, const byte* rec, std::size_t recsize) {
  const byte* p = rec + f.offset;
  GotoXY(f.col, f.row);
  switch (f.type) {
    case 'B': Write(padint(p[0], f.width)); break;
    case 'C': writecell(p[0]); break;
    case 'I': Write(padint(loadint16(p), f.width)); break;
    case 'M':
      // Blank the full width first, since the string may be shorter than its field.
      Write(std::string(std::size_t(f.width), ' '));
      GotoXY(f.col, f.row);
      writecells(readstring(rec, recsize, f.offset));
      break;
    case 'R': Write(realstr(real48todouble(loadreal48(p)), f.width, f.decimals)); break;
    case 'S': writecells(readstring(rec, recsize, f.offset)); break;
    default: break;
  }
}

// Edit one field in place; returns editfield's exit code.
int16 editone(const fieldspec& f, byte* rec, std::size_t recsize, byte editattr,
              byte normattr) {
  byte* p = rec + f.offset;
  editvalue v;
  char as = f.type;
  switch (f.type) {
    case 'B': v.i = p[0]; as = 'I'; break;
    case 'C': v.s = std::string(1, char(p[0])); as = 'S'; break;
    case 'I': v.i = loadint16(p); break;
    case 'R': v.r = loadreal48(p); break;
    default: v.s = readstring(rec, recsize, f.offset); break;  // 'S'
  }
  GotoXY(f.col, f.row);
  int16 code = 0;
  editfield(v, as, f.width, f.decimals, code, editattr, normattr);
  switch (f.type) {
    // Only the low byte is kept: 300 is stored as 44, -1 as 255.
    case 'B': p[0] = byte(word(v.i) & 0xFF); break;
    case 'C': p[0] = v.s.empty() ? byte(' ') : byte(v.s[0]); break;
    case 'I': storeint16(p, v.i); break;
    case 'R': storereal48(p, v.r); break;
    default: {  // 'S': exactly `width` characters, which the record has room for
      p[0] = byte(v.s.size());
      for (std::size_t k = 0; k < v.s.size(); ++k) p[1 + k] = byte(v.s[k]);
    }
  }
  return code;
}

}  // namespace

void editform(byte* datarec, std::size_t recsize, const fielddesc* fieldlist, int16 fieldcount,
              int16& exitcode, int16& curfield, char formmode, byte editattr, byte normattr) {
  const int n = fieldcount;
  std::vector<fieldspec> fields;
  for (int k = 0; k < n; ++k) fields.push_back(parsefield(fieldlist[k], recsize));
  auto field = [&](int f) -> const fieldspec& { return fields[std::size_t(f - 1)]; };

  settextattr(normattr);
  for (int f = 1; f <= n; ++f)
    if (field(f).type != 'D') drawfield(field(f), datarec, recsize);
  // Display only: exitcode and curfield stay as the caller set them.
  if (formmode == 'D' || formmode == 'M') return;

  // A start below field 1 would address no descriptor: start at field 1.
  int f = curfield < 1 ? 1 : curfield;
  while (f <= n) {
    if (field(f).displayonly()) {
      ++f;
      continue;
    }
    int16 code = editone(field(f), datarec, recsize, editattr, normattr);
    exitcode = code;
    curfield = int16(f);
    // Going back past display-only fields may run off the top; then f restarts at 1 and the main
    // loop skips forward to the first editable field.
    auto backskip = [&] {
      while (f >= 1 && field(f).displayonly()) --f;
      if (f <= 0) f = 1;
    };
    switch (code) {
      case 1:
      case 2:
      case scancode::kDown:
        ++f;
        // Lasts only when no editable field follows; otherwise the next edit overwrites it.
        exitcode = 1;
        break;
      case scancode::kHome: f = 1; break;
      case scancode::kUp: --f; backskip(); break;
      case scancode::kEnd: f = n; backskip(); break;
      // Esc or an unhandled key leaves the loop with its code still in exitcode.
      default: f = n + 1;
    }
  }
}
