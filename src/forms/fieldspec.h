// One field descriptor taken apart, and the record bytes it may touch.
#pragma once
#include <cstddef>
#include <string>

#include "forms/editform.h"
#include "forms/fieldkinds.h"
#include "base/types.h"

struct fieldspec {
  const fieldkind* kind = &nofield();  // never null
  std::size_t offset = 0;  // 0-based index of the value in the record
  byte col = 0, row = 0;   // relative to the text window
  int16 width = 0;
  int16 decimals = 0;
  bool displayonly() const { return kind->displayonly(); }
};

// Characters as the descriptor gives them (a digit is its code minus 48).
// A descriptor that is not 11 characters long, has an unknown type letter,
// a width outside 1..80, or a value that would reach outside the record's
// `recsize` bytes comes back as type 'D': it is neither drawn nor edited and
// nothing of the record is read or written for it.
fieldspec parsefield(const fielddesc& d, std::size_t recsize);

// The string stored at `off` (length byte, then characters), cut at the end
// of the record.
std::string readstring(const byte* rec, std::size_t recsize, std::size_t off);
