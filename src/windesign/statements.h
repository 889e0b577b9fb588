// A source text cut into statements as Pascal or Basic reads it, so that
// the readers of the files the tool writes need not care how a person laid
// the code out: comments go (Pascal { }, (* *) and //; Basic ' and REM),
// a Pascal statement ends at ';' (or at "end.") whatever lines it spans, a
// Basic one at ':' or at the line's end (a line ending in " _" goes on),
// and texts between quotes are kept whole, comment marks and separators in
// them included.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/grammar.h"

// Where a file line (1-based) begins in a statement's text.
struct LineStart {
  std::uint32_t at;
  std::int32_t line;
};

// One statement: a view into the Statements it came from, valid while
// they are.
struct Statement {
  std::string_view text;  // line breaks and comments each as one blank
  const LineStart* starts = nullptr;  // in order, at least one
  std::size_t nstarts = 0;
  int line() const { return nstarts == 0 ? 0 : starts[0].line; }
  // The file line that `pos` of the text came from.
  int lineat(std::size_t pos) const;
};

// The statements of some lines, kept compact (a file of many short lines
// costs a few words a statement), or a run of them. Copies share the text.
class Statements {
 public:
  std::size_t size() const { return to_ - from_; }
  Statement operator[](std::size_t i) const;
  // Statements [from, to) of these.
  Statements slice(std::size_t from, std::size_t to) const;

 private:
  friend struct Gather;
  friend Statements statements(const std::vector<std::string_view>&, std::size_t, std::size_t, Grammar);
  struct Rec {
    std::uint32_t start, len, firststart;  // in text and starts
  };
  struct Store {
    std::string text;
    std::vector<Rec> recs;
    std::vector<LineStart> starts;
  };
  std::shared_ptr<const Store> store_;
  std::size_t from_ = 0, to_ = 0;
};

// The statements of lines[from..to) (0-based), cut as `lang` cuts them; blank
// statements are left out.
Statements statements(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to,
                      Grammar lang);
