/*
 * Turns the text of openwin and titlewin calls back into a WinParams record. The lines are cut
 * into runs of one language and each run into statements; the last openwin found selects the
 * window, and the titlewin statements behind it in its run supply the titles. A LineScan is passed
 * along by reference and moves forward as words and signs are matched, so searches that may fail
 * work on a copy. Readers stop at the first problem, describe it in a ReadFault and return false.
 */
#include "windesign/winreader.h"

namespace {

// Past the words up to and with `last` ("do", "then", "of"), outside
// parentheses and texts; false with the scan unmoved when it is not there.
bool skipto(LineScan& s, std::string_view last) {
  LineScan t = s;
  int depth = 0;
  while (!t.atend()) {
    const char c = t.text[t.pos];
    // A doubled quote needs no case of its own: 'it''s' is passed as two texts back to back. A
    // text that is never closed runs to the end, so the search fails.
    if (c == '\'') {
      std::size_t close = t.text.find('\'', t.pos + 1);
      t.pos = close == std::string_view::npos ? t.text.size() : close + 1;
    } else if (c == '(' || c == '[') {
      ++depth, ++t.pos;
    } else if (c == ')' || c == ']') {
      // The depth may drop below zero; the test below accepts that, so a closing bracket without
      // its opener does not end the search.
      --depth, ++t.pos;
    } else if (depth <= 0 && isnamechar(c) && (t.pos == 0 || !isnamechar(t.text[t.pos - 1])) &&
               t.keyword(last)) {
      // Reached only when the word starts at a name boundary, so the "do" inside "undo" does not
      // count. The copy already stands behind the word, and the caller's scan takes that place.
      s = t;
      return true;
    } else {
      ++t.pos;
    }
  }
  return false;
}

// The name must be followed by an opening parenthesis, so a mere mention of it is not a call. The
// scan is local, which is why the readers pass the heads and the name again.
bool callof(const Statement& st, Grammar lang, std::string_view name) {
  LineScan s(st);
  skipheads(s, lang);
  if (!prefixed(s, *dialectof(lang))) return false;
  return s.keyword(name) && s.sym('(');
}

}  // namespace

bool prefixed(LineScan& s, const Dialect& d) {
  // The generator joins the prefix directly to the name, so it carries its own blank; trimming
  // leaves the bare word to match.
  const std::string_view lead = trimblanks(d.prefix);
  return lead.empty() || s.keyword(lead);
}

void skipheads(LineScan& s, Grammar lang) {
  if (lang == Grammar::Basic) return;
  // Each pass takes one head, so nested ones peel off in turn: "begin if a then openwin(" loses
  // "begin", then "if a then", and the third pass finds nothing and returns with the scan on
  // openwin.
  for (;;) {
    if (s.keyword("begin") || s.keyword("end") || s.keyword("else") || s.keyword("repeat") ||
        s.keyword("otherwise"))
      continue;
    LineScan t = s;
    if ((t.keyword("with") || t.keyword("while") || t.keyword("for")) && skipto(t, "do")) {
      s = t;
      continue;
    }
    // A fresh copy is needed, since the attempt above may have moved past "while" without finding
    // its "do".
    t = s;
    if (t.keyword("if") && skipto(t, "then")) {
      s = t;
      continue;
    }
    t = s;
    if (t.keyword("case") && skipto(t, "of")) {
      s = t;
      continue;
    }
    return;
  }
}

bool isopenwin(const Statement& st, Grammar lang) { return callof(st, lang, "openwin"); }
bool istitlewin(const Statement& st, Grammar lang) { return callof(st, lang, "titlewin"); }

// Expects a statement that isopenwin accepted, so the results of matching the leading words are
// ignored. Values go into the record as they are read: after a failure the earlier ones are
// already stored. The screen background is not touched.
bool readopenwin(const Statement& st, Grammar lang, WinParams& p, ReadFault& fault) {
  LineScan s(st);
  skipheads(s, lang);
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
  // The order is that of the arguments winstatements writes, ten values filling thirteen fields.
  // The chain stops at the first failure, so the fault tells of the leftmost problem.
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
  return statementends(s, lang, "openwin(...)", fault);
}

// Everything is held in locals until the whole statement has been read, so a failed one leaves the
// record as it was.
bool readtitlewin(const Statement& st, Grammar lang, WinParams& p, ReadFault& fault) {
  LineScan s(st);
  skipheads(s, lang);
  s.keyword("call");
  s.keyword("titlewin");
  s.sym('(');
  int16 k = 0, fore = 0, back = 0;
  // Taken before the number is read, so that a range fault points at the number and not behind it.
  const int at = s.where();
  if (!readnumber(s, 3, "titlewin's position", k, fault)) return false;
  if (k < 1 || k > 6) {
    fault = {at, "titlewin's position is " + std::to_string(k) + ", expected 1 to 6"};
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
  if (!readquoted(s, lang, WinParams::kTitleCap, name, text, fault)) return false;
  if (!s.sym(')')) {
    fault = expected(s, ") after the text of " + name);
    return false;
  }
  if (!statementends(s, lang, "titlewin(...)", fault)) return false;
  p.settitle(k, text);
  p.settitlefore(k, fore);
  p.settitleback(k, back);
  return true;
}

namespace {

// A line of Basic in windows.txt: one that begins with CALL, a comment of
// Basic's, or one that a Basic line before it carries on with " _".
bool basicline(std::string_view line, bool carried) {
  // A carried line is Basic whatever it begins with, as it may hold nothing but the remaining
  // arguments.
  LineScan s(line, 0);
  s.blanks();
  return carried || s.keyword("call") || s.keyword("rem") || s.sym('\'');
}

bool carrieson(std::string_view line) {
  std::string_view t = trimblanks(line);
  // The blank before the underscore is required, so a line ending in a name such as "total_" is
  // not carried on.
  return t.size() >= 2 && t.back() == '_' && (t[t.size() - 2] == ' ' || t[t.size() - 2] == '\t');
}

// The end of the run of lines in one language that starts at `from` (a
// Basic line carried on by " _" stays in its run), and that language.
std::size_t languagerun(const std::vector<std::string_view>& lines, std::size_t from, Grammar& lang) {
  const bool basic = basicline(lines[from], false);
  // A run holds at least its first line, so callers that continue from the returned end always
  // advance.
  std::size_t to = from + 1;
  bool carried = basic && carrieson(lines[from]);
  // `carried` describes the line before: after "CALL openwin(5, _" a line "10,8,40," stays in the
  // Basic run. In a Pascal run it remains false.
  while (to < lines.size() && basicline(lines[to], carried) == basic) {
    carried = basic && carrieson(lines[to]);
    ++to;
  }
  lang = basic ? Grammar::Basic : Grammar::Pascal;
  return to;
}

}  // namespace

std::vector<OpenwinAt> findopenwins(const std::vector<std::string_view>& lines) {
  // The runs of lines in one language, as readwindows takes them.
  std::vector<OpenwinAt> found;
  for (std::size_t from = 0; from < lines.size();) {
    Grammar l = Grammar::Pascal;
    const std::size_t to = languagerun(lines, from, l);
    const Statements sts = statements(lines, from, to, l);
    for (std::size_t i = 0; i < sts.size(); ++i) {
      if (!isopenwin(sts[i], l)) continue;
      // Statement lines count from 1, the result from 0.
      const std::size_t at = std::size_t(sts[i].line() - 1);
      // Runs and statements are taken in order, so comparing with the last entry is enough to drop
      // repeats on one line.
      if (found.empty() || found.back().line != at) found.push_back({at, l});
    }
    from = to;
  }
  return found;
}

bool readwindows(const std::vector<std::string_view>& lines, WinParams& p, Grammar& lang,
                 ReadFault& fault) {
  // Blocks of either language follow one another: each run of lines in one
  // language is read in it, and the last openwin of them all is the window.
  Statements found;
  std::size_t open = 0;
  bool any = false;
  for (std::size_t from = 0; from < lines.size();) {
    Grammar l = Grammar::Pascal;
    const std::size_t to = languagerun(lines, from, l);
    Statements sts = statements(lines, from, to, l);
    // Counting down meets the run's last openwin first; the test before the decrement keeps the
    // unsigned index from wrapping and skips an empty run. A later run with an openwin replaces
    // the choice of an earlier one.
    for (std::size_t i = sts.size(); i-- > 0;)
      if (isopenwin(sts[i], l)) {
        // The statements are moved out of `sts`, so the loop must end here without looking at it
        // again.
        found = std::move(sts);
        open = i;
        lang = l;
        any = true;
        break;
      }
    from = to;
  }
  if (!any) {
    fault = {0, "no design in it: expected a menu program between two asterisk lines, or "
             "Openwin statements"};
    return false;
  }
  // Cleared only once a window is found, so with none the record keeps its contents. Without this,
  // titles that no statement names would survive from the previous window.
  p.clear();
  if (!readopenwin(found[open], lang, p, fault)) return false;
  // No openwin follows `open` in this run, so the titles found here belong to it. If a position
  // occurs twice, the later statement wins.
  for (std::size_t i = open + 1; i < found.size(); ++i)
    if (istitlewin(found[i], lang) && !readtitlewin(found[i], lang, p, fault)) return false;
  return true;
}
