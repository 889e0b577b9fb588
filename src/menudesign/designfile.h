// The designs a file holds, numbered from 1 in the file's order: each menu
// program between its two asterisk lines (or, when they are gone, found by
// its procedures), each window of windows.txt (an
// openwin line and its titlewin lines), or each design's section of a unit
// the tool generated. Each design's lines go to the readers of menu
// programs and windows as they are. Pure: text in, designs out.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menudesign/designreader.h"
#include "menudesign/unitmarker.h"

struct DesignSpan {
  bool menu = false;
  const Dialect* dialect = nullptr;  // the language of the design's lines
  std::size_t first = 0, last = 0;  // its lines, 0-based, inclusive
  std::optional<UnitMarker> unit;   // in a generated unit: its section's marker
  bool framed = true;  // a menu's first and last are its asterisk lines, else its own lines
};

struct DesignFile {
  std::vector<std::string_view> lines;
  std::vector<DesignSpan> designs;
  ReadFault fault;            // when there are none: why
  std::string unitsuffix;     // a unit's library suffix, when it names one
  bool unitsuffixfound = false;
};

DesignFile finddesigns(std::string_view text);

// Design `k` (1-based) read; for a design of a unit, as it was saved.
DesignRead readdesignof(const DesignFile& f, std::size_t k);
