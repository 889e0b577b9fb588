/*
 * Turns the text of one statement into typed values, or into a fault that says where reading
 * stopped and why. A LineScan carries the position: its small methods skip blanks first and step
 * past only what matched, and readnumber, readquoted and readattr are built from them. The larger
 * readers return false with `fault` filled at the first mismatch, so a caller stops there and
 * reports it. Where a piece may turn out not to fit, the code tries it on a copy of the scan and
 * assigns the copy back on success.
 */
#include "windesign/stmtscan.h"

#include "forms/numconv.h"
#include "shared/dialect.h"

namespace {

bool isblank(char c) { return c == ' ' || c == '\t'; }
bool isidentchar(char c) { return isnamechar(c); }
char fold(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

// What a fault shows of a piece of the file: at most 24 characters, and
// only printable ASCII, since it goes to standard error: a control code
// (C0, DEL, the 8-bit ones from 0x80 to 0x9F) or a byte of another code
// page would act on, or garble, the user's terminal.
constexpr std::size_t kShown = 24;

// Cut first, then marked: 24 characters are shown whole, while 25 give the first 24 and "...", so
// a shown piece is never longer than 27.
std::string shownpiece(std::string_view s) {
  std::string t(s.substr(0, kShown));
  for (char& c : t)
    if (byte(c) < 32 || byte(c) > 126) c = '?';
  if (s.size() > kShown) t += "...";
  return t;
}

// ... and of the text found where something else was expected, quoted.
std::string shownfound(std::string_view s) {
  s = trimblanks(s);
  if (s.empty()) return "the end of the line";
  return "\"" + shownpiece(s) + "\"";
}

// The sign takes one of the places, so the low end has one digit fewer than the high one: width 3
// runs lo through -1, -9, -99 and hi through 9, 99, 999. Width 1 has no room for a sign and starts
// at 0.
std::string fieldrange(int width) {
  int16 lo = width <= 1 ? 0 : int16(-1);
  for (int k = 1; k < width; ++k) lo = int16(k == 1 ? -9 : lo * 10 - 9);
  int hi = 9;
  for (int k = 1; k < width; ++k) hi = hi * 10 + 9;
  return std::to_string(width) + " places, " + std::to_string(lo) + " to " + std::to_string(hi);
}

// Sign and decimal digits only: a number too large for textint's 32 bits
// is then out of range rather than not a number.
bool decimalshape(std::string_view t) {
  std::size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  // Refuses an empty text and a sign standing alone.
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

}  // namespace

// The lines are views into `text`, so its characters must outlive them. Empty lines are kept,
// since a line's index gives its number in faults, but a break at the very end adds no empty line
// after it: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> splitlines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (!text.empty() && text.back() == char(26)) text.remove_suffix(1);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

std::string_view trimblanks(std::string_view s) {
  while (!s.empty() && isblank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isblank(s.back())) s.remove_suffix(1);
  return s;
}

bool sameletters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

bool isnamechar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// An empty `w` is found at `from` itself; a `from` beyond the end gives npos.
std::size_t findletters(std::string_view s, std::string_view w, std::size_t from) {
  for (std::size_t i = from; i + w.size() <= s.size(); ++i)
    if (sameletters(s.substr(i, w.size()), w)) return i;
  return std::string_view::npos;
}

void LineScan::blanks() {
  while (pos < text.size() && isblank(text[pos])) ++pos;
}

bool LineScan::keyword(std::string_view w) {
  blanks();
  // `pos` never passes the end of the text, so this unsigned subtraction cannot wrap.
  if (text.size() - pos < w.size() || !sameletters(text.substr(pos, w.size()), w)) return false;
  std::size_t after = pos + w.size();
  // "attr" is not found in "attribute", but a word ending in a sign, as "chr$" does, needs no
  // boundary after it.
  if (after < text.size() && isidentchar(text[after]) && isidentchar(w.back())) return false;
  pos = after;
  return true;
}

bool LineScan::sym(char c) {
  blanks();
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

bool LineScan::atend() {
  blanks();
  return pos >= text.size();
}

// The stop character is left unread for the next sym(); the result is empty when a stop or the end
// comes first.
std::string_view LineScan::token(std::string_view stops) {
  blanks();
  std::size_t start = pos;
  while (pos < text.size() && !isblank(text[pos]) && stops.find(text[pos]) == std::string_view::npos)
    ++pos;
  return text.substr(start, pos - start);
}

std::string_view LineScan::rest() const { return trimblanks(text.substr(pos)); }

int LineScan::where() {
  blanks();
  return st.nstarts ? st.lineat(pos) : line;
}

// Works on a copy because where() skips blanks, and the caller's scan must stay where it was.
ReadFault expected(const LineScan& s, const std::string& what) {
  LineScan at = s;
  return {at.where(), "expected " + what + ", found " + shownfound(s.text.substr(s.pos))};
}

bool statementends(LineScan& s, Grammar lang, const std::string& what, ReadFault& fault) {
  if (s.atend()) return true;
  fault = expected(s, (lang == Grammar::Basic ? "the end of the statement after " : "; after ") + what);
  return false;
}

bool readnumber(LineScan& s, int width, const std::string& name, int16& out, ReadFault& fault) {
  // token() moves `s` past the number, so faults are placed from this copy, at the number's start.
  LineScan before = s;
  before.blanks();
  std::string_view t = s.token(",)];:");
  if (t.empty()) {
    fault = expected(before, "a number for " + name);
    return false;
  }
  intconv c = textint(std::string(t));
  // "12x" is no number, but 99999999999 has the shape of one and goes on to the range fault below.
  if (!c.ok && !decimalshape(t)) {
    fault = expected(before, "a number for " + name);
    return false;
  }
  if (!c.ok || c.value < -32768 || c.value > 32767) {
    fault = {before.where(), name + " is " + shownpiece(t) +
                                 ", which is not a 16-bit integer (-32768 to 32767)"};
    return false;
  }
  // Characters are counted, not the value's size: "-100" takes 4 places and is refused at width 3,
  // though 100 is taken.
  if (int(t.size()) > width) {
    fault = {before.where(), name + " is " + shownpiece(t) + ", more than its field holds (" +
                                 fieldrange(width) + ")"};
    return false;
  }
  out = int16(c.value);
  return true;
}

namespace {

// A character code after # (Pascal) or in CHR$( ) (Basic): decimal, or
// hexadecimal after '$', 0 to 255.
bool charcode(LineScan& s, char& c) {
  std::size_t p = s.pos;
  int base = 10;
  if (p < s.text.size() && s.text[p] == '$') base = 16, ++p;
  int v = 0, digits = 0;
  // Four digits at most keep `v` small; a fifth is then caught below as a name character. "$27"
  // gives 2 * 16 + 7 = 39, while "1234" fails for being over 255.
  for (; p < s.text.size() && digits < 4; ++p, ++digits) {
    char d = s.text[p];
    int k = d >= '0' && d <= '9' ? d - '0'
            : base == 16 && fold(d) >= 'A' && fold(d) <= 'F' ? fold(d) - 'A' + 10
                                                             : -1;
    if (k < 0) break;
    v = v * base + k;
  }
  if (digits == 0 || v > 255 || (p < s.text.size() && isidentchar(s.text[p]))) return false;
  c = char(v);
  s.pos = p;
  return true;
}

// One piece of a text: between quotes (Pascal doubling the apostrophe
// inside), or a character code. False with the scan unmoved when none
// stands there; a fault when a quote is not closed.
bool textpiece(LineScan& s, Grammar lang, const std::string& name, std::string& out, bool& ok,
               ReadFault& fault) {
  ok = true;
  s.blanks();
  const char q = dialectof(lang)->quote;
  if (s.pos < s.text.size() && s.text[s.pos] == q) {
    const int line = s.where();
    for (std::size_t p = s.pos + 1;; ++p) {
      // A Pascal statement joins its lines with blanks, so a quote left open would swallow the
      // next line; the change of line number shows it. A Basic text left open runs to the end of
      // its statement instead.
      if (p >= s.text.size() || (lang != Grammar::Basic && s.st.nstarts && s.st.lineat(p) != line)) {
        fault = {line, std::string("expected the closing ") + q + " of " + name};
        ok = false;
        return true;
      }
      if (s.text[p] != q) {
        // 'Don''t' reads as Don't. In Basic a second quote closes the text, so a quote inside one
        // is written with CHR$(34).
        out += s.text[p];
      } else if (lang != Grammar::Basic && p + 1 < s.text.size() && s.text[p + 1] == q) {
        out += q;
        ++p;
      } else {
        s.pos = p + 1;
        return true;
      }
    }
  }
  // `s` takes over the copy only once the whole code has matched, so a "#" or "CHR$(" without a
  // valid code leaves it in place.
  LineScan t = s;
  char c = 0;
  if (lang == Grammar::Basic ? t.keyword("chr$") && t.sym('(') && (t.blanks(), charcode(t, c)) && t.sym(')')
                  : t.sym('#') && charcode(t, c)) {
    out += c;
    s = t;
    return true;
  }
  return false;
}

}  // namespace

bool readquoted(LineScan& s, Grammar lang, int cap, const std::string& name, std::string& out,
                ReadFault& fault) {
  const char q = dialectof(lang)->quote;
  const int line = s.where();
  std::string text;
  bool ok = true;
  if (!textpiece(s, lang, name, text, ok, fault)) {
    fault = expected(s, std::string("the text of ") + name + " between " + q + " and " + q);
    return false;
  }
  if (!ok) return false;
  // A text of exactly `cap` characters still looks for another piece, since that one would make it
  // too long. With cap 5, 'Don'#39't' grows through 3, 4 and 5 characters, finds no more and
  // passes.
  while (int(text.size()) <= cap) {  // a text already too long need not be read on
    LineScan t = s;
    if (lang == Grammar::Basic && !t.sym('+')) break;
    if (!textpiece(t, lang, name, text, ok, fault)) {
      if (lang != Grammar::Basic) break;
      fault = expected(t, std::string("a text between ") + q + " and " + q + " or CHR$(34) after +");
      return false;
    }
    if (!ok) return false;
    s = t;
  }
  if (int(text.size()) > cap) {
    // Read no further than needed; a piece left over makes it longer still.
    LineScan t = s;
    std::string rest;
    // Only whether a piece follows matters here: a fault it sets is replaced by the length fault.
    const bool more = (lang != Grammar::Basic || t.sym('+')) && textpiece(t, lang, name, rest, ok, fault);
    fault = {line, name + " is " + (more ? "more than " : "") + std::to_string(text.size()) +
                       " characters long, more than its field holds (" + std::to_string(cap) + ")"};
    return false;
  }
  out = text;
  return true;
}

// `fore` is already stored when the background turns out wrong, so after a false neither value
// should be relied on.
bool readattr(LineScan& s, const std::string& name, int16& fore, int16& back, ReadFault& fault) {
  if (!s.keyword("attr") && !s.keyword("fnattr")) {
    fault = expected(s, "attr(fore,back) for " + name);
    return false;
  }
  if (!s.sym('(')) {
    fault = expected(s, "( after attr for " + name);
    return false;
  }
  if (!readnumber(s, 3, name + "'s foreground", fore, fault)) return false;
  if (!s.sym(',')) {
    fault = expected(s, "a comma between the colours of " + name);
    return false;
  }
  if (!readnumber(s, 3, name + "'s background", back, fault)) return false;
  if (!s.sym(')')) {
    fault = expected(s, ") after the colours of " + name);
    return false;
  }
  return true;
}
