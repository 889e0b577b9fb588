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
  if (last == lines.size()) {
    d.ok = readwindows(lines, d.win, d.dialect, d.fault);
    return d;
  }
  std::size_t first = last;
  for (std::size_t i = last; i-- > 0;)
    if (frameline(lines[i]) == lang) {
      first = i;
      break;
    }
  if (first == last) {
    d.fault = {int(last) + 1, std::string("expected a menu program between two asterisk lines; ") +
                                  "this is the only one"};
    return d;
  }
  MenuProgram p;
  d.menu = true;
  d.dialect = lang;
  d.ok = readmenuprogram(lines, first, last, *lang, p, d.fault);
  if (d.ok) {
    d.menuparams = p.menu;
    d.win = p.win;
    d.suffix = p.suffix;
    d.suffixfound = p.suffixfound;
  }
  return d;
}
