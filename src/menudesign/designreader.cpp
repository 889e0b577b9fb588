#include "menudesign/designreader.h"

#include <vector>

#include "menudesign/menureader.h"
#include "windesign/winreader.h"

const Dialect* frameline(std::string_view line) {
  const std::string_view t = trimblanks(line);
  for (const Dialect* d : dialects()) {
    const std::string_view start = trimblanks(d->framestart), end = trimblanks(d->frameend);
    if (t.size() < start.size() + end.size() || !t.starts_with(start) || !t.ends_with(end))
      continue;
    const std::string_view stars = trimblanks(t.substr(start.size(), t.size() - start.size() - end.size()));
    if (stars.size() >= 10 && stars.find_first_not_of('*') == std::string_view::npos) return d;
  }
  return nullptr;
}

namespace {

// A program found by its procedures: the language in which its Initmenu
// comes last in the file, and its statements.
struct Found {
  const Dialect* lang = nullptr;
  int line = 0;  // of its last statement
  Statements sts;
  int firstline = 0, lastline = 0;
};

int lastlineof(const Statement& st) { return st.nstarts ? st.starts[st.nstarts - 1].line : 0; }

Found byprocedures(const std::vector<std::string_view>& lines) {
  Found best;
  for (const Dialect* d : dialects()) {
    Statements all = statements(lines, 0, lines.size(), d->grammar);
    std::size_t first = 0, last = 0;
    if (!findprogram(all, d->grammar, first, last)) continue;
    // Where it lies: the line of its last statement, the later program wins.
    const int initline = all[last - 1].line();
    if (initline <= best.line) continue;
    best.lang = d;
    best.line = initline;
    best.firstline = all[first].line();
    best.lastline = lastlineof(all[last - 1]);
    best.sts = all.slice(first, last);
  }
  return best;
}

void take(DesignRead& d, const Dialect& lang, const Statements& sts, int firstline, int lastline) {
  MenuProgram p;
  d.menu = true;
  d.dialect = &lang;
  d.ok = readmenuprogram(sts, lang.grammar, firstline, lastline, p, d.fault);
  if (d.ok) {
    d.menuparams = p.menu;
    d.win = p.win;
    d.suffix = p.suffix;
    d.suffixfound = p.suffixfound;
  }
}

}  // namespace

DesignRead readdesign(std::string_view text) {
  DesignRead d;
  const std::vector<std::string_view> lines = splitlines(text);
  // The last frame line, and the one of the same language before it.
  std::size_t last = lines.size();
  const Dialect* lang = nullptr;
  for (std::size_t i = lines.size(); i-- > 0;)
    if ((lang = frameline(lines[i])) != nullptr) {
      last = i;
      break;
    }
  std::size_t first = last;
  for (std::size_t i = last; i-- > 0 && last < lines.size();)
    if (frameline(lines[i]) == lang) {
      first = i;
      break;
    }
  // A menu program is found by its procedures too, when its asterisk lines
  // are gone or it follows the last of them; it is never taken for a file
  // of window statements.
  const Found found = byprocedures(lines);
  const bool framed = first < last;
  if (found.lang && (!framed || found.line > int(last) + 1)) {
    take(d, *found.lang, found.sts, found.firstline, found.lastline);
    return d;
  }
  if (framed) {
    take(d, *lang, statements(lines, first + 1, last, lang->grammar), int(first) + 1, int(last) + 1);
    return d;
  }
  if (last < lines.size()) {
    d.fault = {int(last) + 1, std::string("expected a menu program between two asterisk lines; ") +
                                  "this is the only one"};
    return d;
  }
  char grammar = 0;
  d.ok = readwindows(lines, d.win, grammar, d.fault);
  for (const Dialect* l : dialects())
    if (l->grammar == grammar) d.dialect = l;
  return d;
}
