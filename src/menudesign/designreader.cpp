#include "menudesign/designreader.h"

#include <vector>

#include "menudesign/menureader.h"
#include "windesign/winreader.h"

namespace {

// A frame line of a menu program: "{ ***...* }" in Pascal, "'***...*" in
// Basic, blanks around it allowed. 0 when the line is neither.
char frameline(std::string_view line) {
  std::string_view t = trimblanks(line);
  char lang = 0;
  if (t.size() >= 2 && t.front() == '{' && t.back() == '}') {
    lang = 'P';
    t = trimblanks(t.substr(1, t.size() - 2));
  } else if (!t.empty() && t.front() == '\'') {
    lang = 'B';
    t = trimblanks(t.substr(1));
  } else {
    return 0;
  }
  if (t.size() < 10 || t.find_first_not_of('*') != std::string_view::npos) return 0;
  return lang;
}

}  // namespace

DesignRead readdesign(std::string_view text) {
  DesignRead d;
  const std::vector<std::string_view> lines = splitlines(text);
  // The last frame line, and the one of the same language before it.
  std::size_t last = lines.size();
  char lang = 0;
  for (std::size_t i = lines.size(); i-- > 0;)
    if ((lang = frameline(lines[i])) != 0) {
      last = i;
      break;
    }
  if (last == lines.size()) {
    d.ok = readwindows(lines, d.win, d.lang, d.fault);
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
  d.lang = lang;
  d.ok = readmenuprogram(lines, first, last, lang, p, d.fault);
  if (d.ok) {
    d.menuparams = p.menu;
    d.win = p.win;
    d.suffix = p.suffix;
    d.suffixfound = p.suffixfound;
  }
  return d;
}
