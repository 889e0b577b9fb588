// Table-driven forms that edit a caller's record in place by byte offset.
#pragma once
#include <cstddef>
#include <string>

#include "base/types.h"

// An 11-character field descriptor: type, offset (3), column (2), row (2),
// width (2), decimals (1).
using fielddesc = std::string;

// Draws the form, then edits fields curfield.. of `datarec` (`recsize`
// bytes). exitcode: 1 past the last field, 0 Esc, else an extended key's
// scan code (59 F1, 60 F2 ...).
void editform(byte* datarec, std::size_t recsize, const fielddesc* fieldlist, int16 fieldcount,
              int16& exitcode, int16& curfield, char formmode, byte editattr, byte normattr);
