#include "windesign/winreader.h"

namespace {

bool startswith(std::string_view line, std::string_view name) {
  LineScan s(line, 0);
  s.keyword("call");
  return s.keyword(name) && s.sym('(');
}

}  // namespace

bool isopenwin(std::string_view line) { return startswith(line, "openwin"); }
bool istitlewin(std::string_view line) { return startswith(line, "titlewin"); }
const Dialect& statementdialect(std::string_view line) {
  const Dialect* bare = nullptr;
  for (const Dialect* d : dialects()) {
    const std::string_view prefix = trimblanks(d->prefix);
    if (prefix.empty()) {
      if (!bare) bare = d;
    } else if (LineScan(line, 0).keyword(prefix)) {
      return *d;
    }
  }
  return bare ? *bare : *dialects().front();
}

bool readopenwin(std::string_view line, int lineno, WinParams& p, ReadFault& fault) {
  LineScan s(line, lineno);
  s.keyword("call");
  s.keyword("openwin");
  s.sym('(');
  auto num = [&](std::size_t offset, const char* name) {
    int16 v = 0;
    if (!readnumber(s, 3, std::string("openwin's ") + name, v, fault)) return false;
    p.seti(offset, v);
    return true;
  };
  auto attr = [&](std::size_t fore, std::size_t back, const char* name) {
    int16 f = 0, b = 0;
    if (!readattr(s, std::string("openwin's ") + name, f, b, fault)) return false;
    p.seti(fore, f);
    p.seti(back, b);
    return true;
  };
  auto comma = [&] {
    if (s.sym(',')) return true;
    fault = expected(s, "a comma between openwin's values");
    return false;
  };
  bool ok = num(WinParams::ROW, "row") && comma() && num(WinParams::COL, "col") && comma() &&
            num(WinParams::ROWS, "rows") && comma() && num(WinParams::COLS, "cols") && comma() &&
            attr(WinParams::TEXTFORE, WinParams::TEXTBACK, "text attribute") && comma() &&
            attr(WinParams::BORDERFORE, WinParams::BORDERBACK, "border attribute") && comma() &&
            num(WinParams::BORDERTYPE, "border type") && comma() &&
            attr(WinParams::SHADOWFORE, WinParams::SHADOWBACK, "shadow attribute") && comma() &&
            num(WinParams::SHADOWTYPE, "shadow type") && comma() && num(WinParams::ZOOM, "zoom");
  if (!ok) return false;
  if (!s.sym(')')) {
    fault = expected(s, ") after openwin's ten values");
    return false;
  }
  return true;
}

bool readtitlewin(std::string_view line, int lineno, const Dialect& d, WinParams& p,
                  ReadFault& fault) {
  LineScan s(line, lineno);
  s.keyword("call");
  s.keyword("titlewin");
  s.sym('(');
  int16 k = 0, fore = 0, back = 0;
  if (!readnumber(s, 3, "titlewin's position", k, fault)) return false;
  if (k < 1 || k > 6) {
    fault = {lineno, "titlewin's position is " + std::to_string(k) + ", expected 1 to 6"};
    return false;
  }
  const std::string name = "title " + std::to_string(k);
  if (!s.sym(',')) {
    fault = expected(s, "a comma after titlewin's position");
    return false;
  }
  if (!readattr(s, name, fore, back, fault)) return false;
  if (!s.sym(',')) {
    fault = expected(s, "a comma before the text of " + name);
    return false;
  }
  std::string text;
  if (!readquoted(s, d.quote, WinParams::kTitleCap, name, text, fault)) return false;
  if (!s.sym(')')) {
    fault = expected(s, ") after the text of " + name);
    return false;
  }
  p.settitle(k, text);
  p.settitlefore(k, fore);
  p.settitleback(k, back);
  return true;
}

bool readwindows(const std::vector<std::string_view>& lines, WinParams& p, const Dialect*& dialect,
                 ReadFault& fault) {
  std::size_t open = lines.size();
  for (std::size_t i = lines.size(); i-- > 0;)
    if (isopenwin(lines[i])) {
      open = i;
      break;
    }
  if (open == lines.size()) {
    fault = {0, "no design in it: expected a menu program between two asterisk lines, or "
             "Openwin statements"};
    return false;
  }
  p.clear();
  const Dialect& d = statementdialect(lines[open]);
  dialect = &d;
  if (!readopenwin(lines[open], int(open) + 1, p, fault)) return false;
  for (std::size_t i = open + 1; i < lines.size(); ++i)
    if (istitlewin(lines[i]) && !readtitlewin(lines[i], int(i) + 1, d, p, fault)) return false;
  return true;
}
