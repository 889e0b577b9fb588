#include "menudesign/designfile.h"

#include "menudesign/menureader.h"
#include "menudesign/unitwriter.h"
#include "windesign/winreader.h"

namespace {

using Lines = std::vector<std::string_view>;

// The library a unit names: "uses ZOK73;" in Pascal, "Include ZUV73.INC"
// in a Basic include file's header (libraryhead).
void unitsuffix(const Lines& lines, std::size_t end, const Dialect& d, DesignFile& f) {
  for (std::size_t i = 0; i < end && !f.unitsuffixfound; ++i) {
    std::string_view l = lines[i];
    const std::string head = libraryhead(d);
    std::size_t at = findletters(l, head);
    if (at == std::string_view::npos) continue;
    at += head.size();
    std::size_t stop = *d.libext ? findletters(l, d.libext, at) : l.find(';', at);
    if (stop == std::string_view::npos) continue;
    f.unitsuffix = std::string(l.substr(at, stop - at));
    f.unitsuffixfound = true;
  }
}

// The sections of a generated unit, each from its asterisk line with a
// marker under it to the next asterisk line.
bool unitsections(DesignFile& f) {
  const Lines& lines = f.lines;
  bool unit = false;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const Dialect* lang = frameline(lines[i]);
    if (lang == nullptr) continue;
    std::optional<UnitMarker> m = readmarker(lines[i + 1], *lang);
    if (!m) continue;
    if (!unit) unitsuffix(lines, i, *lang, f);
    unit = true;
    std::size_t j = i + 2;
    while (j < lines.size() && frameline(lines[j]) != lang) ++j;
    if (j == lines.size()) {
      f.designs.clear();
      f.fault = {int(i) + 2, "design " + m->name + " has no asterisk line to end it"};
      return true;
    }
    f.designs.push_back({m->menu, lang, i, j, m, true});
    i = j;
  }
  return unit;
}

// A program found by its procedures: the language in which its Initmenu
// comes last in the file, and the lines of its statements (0-based).
struct Found {
  const Dialect* lang = nullptr;
  int line = 0;  // of its Initmenu (1-based)
  std::size_t first = 0, last = 0;
};

int lastlineof(const Statement& st) { return st.nstarts ? st.starts[st.nstarts - 1].line : 0; }

Found byprocedures(const Lines& lines) {
  Found best;
  for (const Dialect* d : dialects()) {
    const Statements all = statements(lines, 0, lines.size(), d->grammar);
    std::size_t first = 0, last = 0;
    if (!findprogram(all, d->grammar, first, last)) continue;
    // Where it lies: the line of its last statement, the later program wins.
    const int initline = all[last - 1].line();
    if (initline <= best.line) continue;
    best.lang = d;
    best.line = initline;
    best.first = std::size_t(all[first].line() - 1);
    best.last = std::size_t(lastlineof(all[last - 1]) - 1);
  }
  return best;
}

// Menu programs: the last asterisk line with the one of the same language
// before it, as --open has always read the last, and so on up the file.
void programs(DesignFile& f) {
  const Lines& lines = f.lines;
  std::vector<DesignSpan> found;
  std::size_t k = lines.size();
  while (k-- > 0) {
    const Dialect* lang = frameline(lines[k]);
    if (lang == nullptr) continue;
    std::size_t p = k;
    while (p-- > 0 && frameline(lines[p]) != lang) {}
    if (p == std::size_t(-1)) {
      if (found.empty())
        f.fault = {int(k) + 1, std::string("expected a menu program between two asterisk lines; ") +
                                   "this is the only one"};
      break;
    }
    found.push_back({true, lang, p, k, std::nullopt, true});
    k = p;
  }
  f.designs.assign(found.rbegin(), found.rend());
}

// Windows: each openwin statement with the titlewin statements up to the
// next one.
void windows(DesignFile& f) {
  for (const OpenwinAt& w : findopenwins(f.lines)) {
    if (!f.designs.empty()) f.designs.back().last = w.line - 1;
    f.designs.push_back({false, dialectof(w.lang), w.line, f.lines.size() - 1, std::nullopt});
  }
  if (f.designs.empty())
    f.fault = {0, "no design in it: expected a menu program between two asterisk lines, or "
                  "Openwin statements"};
}

}  // namespace

DesignFile finddesigns(std::string_view text) {
  DesignFile f;
  f.lines = splitlines(text);
  if (unitsections(f)) return f;
  std::size_t lastframe = f.lines.size();
  for (std::size_t i = 0; i < f.lines.size(); ++i)
    if (frameline(f.lines[i]) != nullptr) lastframe = i;
  // A menu program is found by its procedures too, when its asterisk lines
  // are gone or it follows the last of them; it is never taken for a file
  // of window statements.
  const Found found = byprocedures(f.lines);
  if (lastframe < f.lines.size()) programs(f);
  const bool framed = !f.designs.empty();
  if (found.lang && (!framed || found.line > int(lastframe) + 1)) {
    f.fault = {};
    f.designs.push_back({true, found.lang, found.first, found.last, std::nullopt, false});
  } else if (lastframe == f.lines.size()) {
    windows(f);
  }
  return f;
}

DesignRead readdesignof(const DesignFile& f, std::size_t k) {
  DesignRead d;
  const DesignSpan& s = f.designs.at(k - 1);
  d.menu = s.menu;
  d.dialect = s.dialect;
  if (!s.menu) {
    // The window reader takes the last openwin of the lines it is given:
    // the block's own (a unit's section holds one); its line numbers then
    // count from the block's first line.
    const Lines block(f.lines.begin() + std::ptrdiff_t(s.first),
                      f.lines.begin() + std::ptrdiff_t(s.last) + 1);
    Grammar grammar = Grammar::Pascal;
    d.ok = readwindows(block, d.win, grammar, d.fault);
    d.dialect = dialectof(grammar);
    if (!d.ok && d.fault.line > 0) d.fault.line += int(s.first);
  } else {
    MenuProgram p;
    MenuShape shape;
    std::string init;
    if (s.unit) {
      init = unitinitname(s.unit->name);
      shape = {init, false, !s.dialect->menurecord};
    }
    const Grammar g = s.dialect->grammar;
    if (s.framed) {
      d.ok = readmenuprogram(statements(f.lines, s.first + 1, s.last, g), g, int(s.first) + 1,
                             int(s.last) + 1, p, d.fault, shape);
    } else {
      // Found by its procedures: its statements found again in its lines.
      const Statements all = statements(f.lines, s.first, s.last + 1, g);
      std::size_t from = 0, to = all.size();
      findprogram(all, g, from, to);
      d.ok = readmenuprogram(all.slice(from, to), g, int(s.first) + 1, int(s.last) + 1, p, d.fault,
                             shape);
    }
    if (d.ok) {
      d.menuparams = p.menu;
      d.win = p.win;
      d.suffix = p.suffix;
      d.suffixfound = p.suffixfound;
    }
  }
  if (d.ok && s.unit) {
    // The unit's own names stand for the design's; it opens as it was saved.
    d.dialect = s.unit->dialect;
    d.menuparams.setprocname(s.unit->procname);
    d.menuparams.setmenuname(s.unit->menuname);
    d.suffix = f.unitsuffix;
    d.suffixfound = f.unitsuffixfound;
  }
  return d;
}
