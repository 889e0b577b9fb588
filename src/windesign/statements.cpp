#include "windesign/statements.h"

#include <algorithm>
#include <iterator>

namespace {

bool isblankchar(char c) { return c == ' ' || c == '\t'; }
bool isword(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

}  // namespace

// The statement being gathered, straight into the store of them all.
struct Gather {
  using Store = Statements::Store;
  std::shared_ptr<Store> store = std::make_shared<Store>();
  std::string& text = store->text;
  std::size_t start = 0, firststart = 0;  // of the statement being gathered
  bool blank = true;                      // nothing but blanks in it yet

  std::string_view cur() const { return std::string_view(text).substr(start); }
  void put(char c, int line) {
    if (blank) {
      if (isblankchar(c)) return;
      start = text.size();
      firststart = store->starts.size();
      store->starts.push_back({0, line});
      blank = false;
    }
    text += c;
  }
  // A new line of the statement begins: one blank for the line break.
  void newline(int line) {
    if (blank) return;
    text += ' ';
    store->starts.push_back({std::uint32_t(text.size() - start), line});
  }
  void trimend() {
    while (text.size() > start && isblankchar(text.back())) text.pop_back();
  }
  void end() {
    if (blank) return;
    trimend();
    const std::size_t len = text.size() - start;
    while (store->starts.size() > firststart + 1 && store->starts.back().at >= len) store->starts.pop_back();
    store->recs.push_back({std::uint32_t(start), std::uint32_t(len), std::uint32_t(firststart)});
    blank = true;
  }
};

namespace {

// The statement so far ends in the word "end".
bool endword(const Gather& g) {
  if (g.blank) return false;
  std::string_view t = g.cur();
  while (!t.empty() && isblankchar(t.back())) t.remove_suffix(1);
  if (t.size() < 3) return false;
  std::string_view w = t.substr(t.size() - 3);
  if (upper(w[0]) != 'E' || upper(w[1]) != 'N' || upper(w[2]) != 'D') return false;
  return t.size() == 3 || !isword(t[t.size() - 4]);
}

void pascal(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to, Gather& g) {
  enum { CODE, BRACE, PARENSTAR } mode = CODE;
  for (std::size_t i = from; i < to; ++i) {
    const std::string_view l = lines[i];
    const int line = int(i) + 1;
    g.newline(line);
    bool text = false;  // inside a quoted text, which ends with its line at the latest
    for (std::size_t j = 0; j < l.size(); ++j) {
      const char c = l[j];
      const char next = j + 1 < l.size() ? l[j + 1] : '\0';
      if (mode == BRACE) {
        if (c == '}') mode = CODE, g.put(' ', line);
      } else if (mode == PARENSTAR) {
        if (c == '*' && next == ')') mode = CODE, g.put(' ', line), ++j;
      } else if (text) {
        g.put(c, line);
        if (c == '\'' && next == '\'') g.put(next, line), ++j;  // a doubled quote stays in
        else if (c == '\'') text = false;
      } else if (c == '{') {
        mode = BRACE;
      } else if (c == '(' && next == '*') {
        mode = PARENSTAR, ++j;
      } else if (c == '/' && next == '/') {
        break;
      } else if (c == ';') {
        g.end();
      } else if (c == '.' && endword(g)) {
        g.put(c, line);  // "end." ends the program, with no ';' after it
        g.end();
      } else {
        if (c == '\'') text = true;
        g.put(c, line);
      }
    }
  }
  g.end();
}

// REM at the start of a statement, as a word of its own.
bool remark(std::string_view l, std::size_t j) {
  if (l.size() - j < 3 || upper(l[j]) != 'R' || upper(l[j + 1]) != 'E' || upper(l[j + 2]) != 'M')
    return false;
  return l.size() - j == 3 || !isword(l[j + 3]);
}

void basic(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to, Gather& g) {
  bool goeson = false;  // the line before ended in " _"
  for (std::size_t i = from; i < to; ++i) {
    const std::string_view l = lines[i];
    const int line = int(i) + 1;
    if (goeson)
      g.newline(line);
    else
      g.end();
    bool text = false;
    for (std::size_t j = 0; j < l.size(); ++j) {
      const char c = l[j];
      if (text) {
        g.put(c, line);
        if (c == '"') text = false;
      } else if (c == '\'' || (g.blank && !isblankchar(c) && remark(l, j))) {
        break;
      } else if (c == ':') {
        g.end();
      } else {
        if (c == '"') text = true;
        g.put(c, line);
      }
    }
    // A "_" after a blank at the end of the line: the statement goes on.
    if (!g.blank) g.trimend();
    std::string_view t = g.blank ? std::string_view() : g.cur();
    goeson = !g.blank && !text && t.size() >= 2 && t.back() == '_' && isblankchar(t[t.size() - 2]);
    if (goeson) g.text.pop_back();
  }
  g.end();
}

}  // namespace

int Statement::lineat(std::size_t pos) const {
  // The last line that begins at or before pos; a search, since a
  // statement may run over very many lines.
  const LineStart* after = std::upper_bound(
      starts, starts + nstarts, pos, [](std::size_t p, const LineStart& l) { return p < l.at; });
  return after == starts ? line() : (after - 1)->line;
}

Statement Statements::operator[](std::size_t i) const {
  const Store& s = *store_;
  const std::size_t k = from_ + i;
  const Rec& r = s.recs[k];
  const std::size_t endstart = k + 1 < s.recs.size() ? s.recs[k + 1].firststart : s.starts.size();
  return {std::string_view(s.text).substr(r.start, r.len), s.starts.data() + r.firststart,
          endstart - r.firststart};
}

Statements Statements::slice(std::size_t from, std::size_t to) const {
  Statements s = *this;
  s.from_ = from_ + (from < size() ? from : size());
  s.to_ = from_ + (to < size() ? to : size());
  if (s.to_ < s.from_) s.to_ = s.from_;
  return s;
}

Statements statements(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to,
                      Grammar lang) {
  Gather g;
  if (to > lines.size()) to = lines.size();
  if (lang == Grammar::Basic)
    basic(lines, from, to, g);
  else
    pascal(lines, from, to, g);
  Statements s;
  s.to_ = g.store->recs.size();
  s.store_ = std::move(g.store);
  return s;
}
