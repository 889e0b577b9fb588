// The comment that opens each design's section of a generated unit (Pascal)
// or include file (Basic): the design's name there, what it is, where it was
// read from and the names it was saved with, so that it opens again as the
// design it was.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct UnitMarker {
  std::string name;        // the design's name in the unit
  bool menu = false;       // a menu program, else a window
  int number = 0;          // its number in the file it was read from
  std::string file;        // that file, as named on the command line
  char lang = 'P';         // the language it was saved in, 'P' or 'B'
  std::string procname;    // a menu's record (Pascal) or SUB (Basic)
  std::string menuname;    // a Pascal menu's procedure
};

// The comment line, in the unit's language `unitlang` ('P' braces, 'B' an
// apostrophe).
std::string markerline(const UnitMarker& m, char unitlang);
// The marker a line holds, if it is one; `unitlang` becomes its comment style.
std::optional<UnitMarker> readmarker(std::string_view line, char& unitlang);
