// The comment that opens each design's section of a generated unit (Pascal)
// or include file (Basic): the design's name there, what it is, where it was
// read from and the names it was saved with, so that it opens again as the
// design it was.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "shared/dialect.h"

struct UnitMarker {
  std::string name;        // the design's name in the unit
  bool menu = false;       // a menu program, else a window
  int number = 0;          // its number in the file it was read from
  std::string file;        // that file, as named on the command line
  const Dialect* dialect = &kPascalDialect;  // the language it was saved in
  std::string procname;    // a menu's record (Pascal) or SUB (Basic)
  std::string menuname;    // a Pascal menu's procedure
};

// The comment line, in the unit's language `unit`.
std::string markerline(const UnitMarker& m, const Dialect& unit);
// The marker a line of a unit in the language `unit` holds, if it is one.
std::optional<UnitMarker> readmarker(std::string_view line, const Dialect& unit);
