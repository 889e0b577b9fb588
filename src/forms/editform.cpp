/*
 * Draws a form from its descriptors, then edits the caller's record one field at a time. Each pass
 * loads a field into an editvalue, hands it to editfield and stores the result, and the key that
 * ended the edit picks the next field or leaves the form. All descriptors are parsed before
 * anything is drawn.
 */
#include "forms/editform.h"

#include <vector>

#include "forms/editfield.h"
#include "forms/fieldspec.h"
#include "base/keycodes.h"
#include "console/console.h"
#include "console/crt.h"

namespace {

void drawfield(const fieldspec& f, const byte* rec, std::size_t recsize) {
  GotoXY(f.col, f.row);
  f.kind->draw(f, rec, recsize);
}

// Edit one field in place; returns editfield's exit code.
int16 editone(const fieldspec& f, byte* rec, std::size_t recsize, byte editattr,
              byte normattr) {
  editvalue v;
  f.kind->load(f, rec, recsize, v);
  GotoXY(f.col, f.row);
  int16 code = 0;
  editfield(v, f.kind->editas, f.width, f.decimals, code, editattr, normattr);
  // Stored whatever key ended the edit, so Esc keeps the typed value too.
  f.kind->store(f, rec, v);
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
    if (field(f).kind->drawn()) drawfield(field(f), datarec, recsize);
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
    // Walks back over display-only fields; when no earlier field can be edited it stops at 1, and
    // the loop's own skip moves forward again.
    auto backskip = [&] {
      while (f >= 1 && field(f).displayonly()) --f;
      if (f <= 0) f = 1;
    };
    switch (code) {
      case 1:
      case 2:
      case scancode::kDown:
        ++f;
        exitcode = 1;
        break;
      case scancode::kHome: f = 1; break;
      case scancode::kUp: --f; backskip(); break;
      case scancode::kEnd: f = n; backskip(); break;
      // Esc (0) and any unlisted scan code end the loop, with exitcode as editfield gave it.
      default: f = n + 1;
    }
  }
}
