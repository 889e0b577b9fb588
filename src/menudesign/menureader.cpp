#include "menudesign/menureader.h"

#include <bitset>

#include "windesign/winreader.h"

namespace {

using Lines = std::vector<std::string_view>;

// The declaration of a procedure (Pascal) or SUB (Basic); its name in `name`.
bool isdecl(const Statement& st, Grammar lang, std::string& name) {
  LineScan s(st);
  if (!s.keyword(dialectof(lang)->procword)) return false;
  name = std::string(s.rest());
  return true;
}

bool isinitmenu(const Statement& st, Grammar lang, std::string_view init = "initmenu") {
  std::string name;
  if (!isdecl(st, lang, name)) return false;
  LineScan s(name, 0);
  return s.keyword(init) && (s.atend() || s.sym('('));
}

bool ismakevmenu(const Statement& st, Grammar lang) {
  LineScan s(st);
  skipheads(s, lang);
  if (!prefixed(s, *dialectof(lang))) return false;
  return s.keyword("makevmenu") && s.sym('(');
}

// "NAME : vmenurec;", perhaps after "var": the Pascal menu record.
bool isrecorddecl(std::string_view line, std::string& name) {
  for (std::size_t at = findletters(line, "vmenurec"); at != std::string_view::npos;
       at = findletters(line, "vmenurec", at + 1)) {
    std::string_view before = trimblanks(line.substr(0, at));
    if (before.empty() || before.back() != ':') continue;
    LineScan s(before.substr(0, before.size() - 1), 0);
    s.keyword("var");
    name = std::string(s.rest());
    return true;
  }
  return false;
}

// The suffix after "ZOK" in a uses clause (Pascal) or between "ZUV" and
// ".INC" on an include line (Basic).
bool findsuffix(std::string_view line, Grammar lang, std::string& suffix) {
  if (lang == Grammar::Basic) {
    if (findletters(line, "$include") == std::string_view::npos) return false;
    std::size_t at = findletters(line, "zuv");
    if (at == std::string_view::npos) return false;
    std::size_t inc = findletters(line, ".inc", at + 3);
    if (inc == std::string_view::npos) return false;
    suffix = std::string(line.substr(at + 3, inc - at - 3));
    return true;
  }
  for (std::size_t at = findletters(line, "zok"); at != std::string_view::npos;
       at = findletters(line, "zok", at + 1)) {
    if (at > 0 && isnamechar(line[at - 1])) continue;
    std::size_t end = at + 3;
    while (end < line.size() && line[end] != ';' && line[end] != ',' && line[end] != ' ' &&
           line[end] != '\t')
      ++end;
    suffix = std::string(line.substr(at + 3, end - at - 3));
    return true;
  }
  return false;
}

// The fields Initmenu sets, in the order a fault about a missing one names them.
enum Field { ITEMCOUNT, STARTPOS, CURNTPOS, LIVEITEM, BARTYPE, FLON, HLATTR, FLATTR, NOATTR,
             // ITEM stays last before kFields: the check for missing assignments stops below it,
             // because items are checked against itemcount instead.
             ITEM, kFields };
// Indexed by Field, so the order must match the enum.
const char* const kFieldNames[kFields] = {"itemcount", "startpos", "curntpos", "liveitem",
                                           "bartype",   "flon",     "hlattr",   "flattr",
                                           "noattr",    "item"};

// Reads Initmenu's assignments, one line at a time.
struct InitReader {
  Grammar lang;
  bool anyprefix;
  MenuProgram& out;
  ReadFault& fault;
  std::bitset<kFields> seen;
  std::bitset<16> items;  // item numbers 1..15 set
  int countline = 0;      // where itemcount is set

  std::string name(Field f) const {
    if (lang == Grammar::Pascal) return kFieldNames[f];
    return std::string(kFieldNames[f]) + (f == LIVEITEM || f == ITEM ? "$" : "");
  }

  // The field the assignment on this line sets; the scan is then past its name.
  bool field(LineScan& s, Field& f) const {
    s.blanks();
    if (lang == Grammar::Pascal) {
      // "with" puts the record's name in front of the fields; a person may too.
      LineScan t = s;
      std::string_view rec = t.token(".:[=;");
      if (!rec.empty() && t.sym('.')) s = t;
    } else {
      s.keyword("let");
      s.blanks();
      if (s.pos >= s.text.size()) return false;
      if (anyprefix) return prefixed(s, f);
      ++s.pos;  // the variables' one-letter prefix
    }
    // In Basic the name follows its prefix directly.
    if (lang == Grammar::Basic && s.pos < s.text.size() && (s.text[s.pos] == ' ' || s.text[s.pos] == '\t'))
      return false;
    for (int k = 0; k < kFields; ++k) {
      LineScan t = s;
      if (t.keyword(name(Field(k)))) {
        s = t;
        f = Field(k);
        return true;
      }
    }
    return false;
  }

  // A shared variable whose name ends in a field's name ("mainitemcount");
  // the longer names are tried first, so "liveitem$" is not taken for "item$".
  bool prefixed(LineScan& s, Field& f) const {
    std::size_t end = s.pos;
    while (end < s.text.size() && (isnamechar(s.text[end]) || s.text[end] == '$')) ++end;
    const std::string_view var = s.text.substr(s.pos, end - s.pos);
    for (int k = 0; k < kFields; ++k) {
      const std::string n = name(Field(k));
      if (var.size() > n.size() && sameletters(var.substr(var.size() - n.size()), n)) {
        s.pos = end;
        f = Field(k);
        return true;
      }
    }
    return false;
  }

  bool assign(LineScan& s, const std::string& what) {
    const char* sign = dialectof(lang)->assign;
    bool ok = true;
    for (const char* c = sign; *c && ok; ++c) ok = s.sym(*c);
    if (!ok) fault = expected(s, std::string(sign) + " after " + what);
    return ok;
  }

  bool number(LineScan& s, std::size_t offset, const std::string& what, int width = 3) {
    int16 v = 0;
    if (!readnumber(s, width, what, v, fault)) return false;
    out.menu.seti(offset, v);
    return true;
  }

  bool attrpair(LineScan& s, std::size_t fore, const std::string& what) {
    int16 f = 0, b = 0;
    if (!readattr(s, what, f, b, fault)) return false;
    out.menu.seti(fore, f);
    out.menu.seti(fore + 2, b);
    return true;
  }

  bool line(const Statement& st) {
    LineScan s(st);
    skipheads(s, lang);
    const int lineno = s.where();
    Field f;
    if (!field(s, f)) return true;  // not one of the menu's assignments
    std::string what = name(f);
    std::string str;
    int16 index = 0;
    if (f == ITEM) {
      const char open = dialectof(lang)->indexopen, close = dialectof(lang)->indexclose;
      if (!s.sym(open)) {
        fault = expected(s, std::string(1, open) + " after " + what);
        return false;
      }
      if (!readnumber(s, 3, what + "'s number", index, fault)) return false;
      if (index < 1 || index > MenuParams::kItems) {
        fault = {lineno, what + open + std::to_string(index) + close +
                             ": a menu holds items 1 to 15"};
        return false;
      }
      if (!s.sym(close)) {
        fault = expected(s, std::string(1, close) + " after " + what + "'s number");
        return false;
      }
      what += open + std::to_string(index) + close;
    }
    if (!assign(s, what)) return false;
    switch (f) {
      case ITEM:
        if (!readquoted(s, lang, MenuParams::kItemCap, what, str, fault)) return false;
        out.menu.setitem(index, str);
        items.set(std::size_t(index));
        break;
      case ITEMCOUNT:
        if (!number(s, MenuParams::ITEMCOUNT, what)) return false;
        countline = lineno;
        break;
      case STARTPOS: if (!number(s, MenuParams::STARTPOS, what)) return false; break;
      case CURNTPOS: if (!number(s, MenuParams::CURNTPOS, what)) return false; break;
      case BARTYPE: if (!number(s, MenuParams::BARTYPE, what)) return false; break;
      case LIVEITEM:
        if (!readquoted(s, lang, MenuParams::kLiveCap, what, str, fault)) return false;
        out.menu.setliveitem(str);
        break;
      case FLON:
        if (lang == Grammar::Basic) {
          if (!number(s, MenuParams::FLON, what, 2)) return false;
        } else if (s.keyword("true")) {
          out.menu.setflon(1);
        } else if (s.keyword("false")) {
          out.menu.setflon(0);
        } else {
          fault = expected(s, "true or false for flon");
          return false;
        }
        break;
      case HLATTR: if (!attrpair(s, MenuParams::HLFORE, what)) return false; break;
      case FLATTR: if (!attrpair(s, MenuParams::FLFORE, what)) return false; break;
      case NOATTR: if (!attrpair(s, MenuParams::NOFORE, what)) return false; break;
      default: break;
    }
    if (!statementends(s, lang, "the value of " + what, fault)) return false;
    seen.set(std::size_t(f));
    return true;
  }
};

// A case arm's number: "  3 : ..." in Pascal, "CASE 3 ..." in Basic.
bool armlabel(const Statement& st, Grammar lang, int& label) {
  LineScan s(st);
  skipheads(s, lang);
  const char* armword = dialectof(lang)->armword;
  if (armword && !s.keyword(armword)) return false;
  std::string_view t = s.token(":");
  if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  if (!armword) {
    if (!s.sym(':')) return false;
    if (s.pos < s.text.size() && s.text[s.pos] == '=') return false;  // an assignment
  }
  label = std::stoi(std::string(t));
  return true;
}

// The numbers of a set as a list: "1 to 4", "1, 2, 4"; `extra` (numbers
// outside 1..15) after them. `count` becomes how many there are.
std::string numberlist(const std::bitset<16>& set, const std::string& extra, int& count) {
  std::vector<int> n;
  for (int i = 1; i <= 15; ++i)
    if (set.test(std::size_t(i))) n.push_back(i);
  count = int(n.size()) + (extra.empty() ? 0 : 1);
  // The numbers are distinct and ascending, so a list that starts at 1 and ends with its own
  // length has no gap: 1, 2, 3, 4 becomes "1 to 4", while 1, 2, 4 is spelled out, as are lists of
  // one or two.
  if (extra.empty() && n.size() > 2 && n.front() == 1 && n.back() == int(n.size()))
    return "1 to " + std::to_string(n.size());
  std::string t;
  for (int v : n) t += (t.empty() ? "" : ", ") + std::to_string(v);
  if (!extra.empty()) t += (t.empty() ? "" : ", ") + extra;
  return t;
}

}  // namespace

bool readmenuprogram(const Statements& sts, Grammar lang, int firstline, int lastline,
                     MenuProgram& out, ReadFault& fault, const MenuShape& shape) {
  out = MenuProgram{};
  const std::string where = "the menu program of lines " + std::to_string(firstline) + " to " +
                            std::to_string(lastline);
  auto missing = [&](const std::string& what, int line) {
    fault = {line, where + " has no " + what};
    return false;
  };
  const char* proc = dialectof(lang)->procword;
  const std::size_t end = sts.size();

  std::size_t init = end;
  for (std::size_t i = 0; i < end; ++i)
    if (isinitmenu(sts[i], lang, shape.init)) {
      init = i;
      break;
    }
  if (init == end)
    return missing(std::string(proc) + " " + (shape.formnames ? "Initmenu" : std::string(shape.init)),
                   firstline);
  std::size_t make = end;
  for (std::size_t i = init + 1; i < end; ++i)
    if (ismakevmenu(sts[i], lang)) {
      make = i;
      break;
    }
  if (make == end)
    return missing(lang == Grammar::Basic ? "CALL Makevmenu(...)" : "makevmenu(...) call", sts[init].line());
  // The menu's own procedure is the one that calls makevmenu.
  std::size_t menuproc = make;
  std::string menuname;
  for (std::size_t i = make; i-- > init + 1;)
    if (isdecl(sts[i], lang, menuname)) {
      menuproc = i;
      break;
    }
  if (menuproc == make)
    return missing(std::string(proc) + " that calls makevmenu", sts[make].line());

  for (std::size_t i = 0; i < init && !out.suffixfound; ++i)
    out.suffixfound = findsuffix(sts[i].text, lang, out.suffix);

  // A name the save form could not hold would not be written back as read.
  auto fits = [&](const std::string& name, const Statement& at, const char* what) {
    if (!shape.formnames || name.size() <= std::size_t(MenuParams::kNameCap)) return true;
    fault = {at.line(), std::string(what) + " is " + std::to_string(name.size()) +
                            " characters long, more than its field holds (15)"};
    return false;
  };
  if (lang == Grammar::Pascal) {
    std::size_t at = init;
    std::string rec;
    for (std::size_t i = 0; i < init && at == init; ++i)
      if (isrecorddecl(sts[i].text, rec)) at = i;
    if (at == init) return missing("menu record (NAME : vmenurec;)", sts[init].line());
    if (!fits(rec, sts[at], "the menu record's name") ||
        !fits(menuname, sts[menuproc], "the menu procedure's name"))
      return false;
    out.menu.setprocname(rec);
    out.menu.setmenuname(menuname);
  } else {
    if (!fits(menuname, sts[menuproc], "the menu SUB's name")) return false;
    out.menu.setprocname(menuname);
  }

  InitReader r{lang, shape.anyprefix, out, fault, {}, {}, 0};
  for (std::size_t i = init + 1; i < menuproc; ++i)
    if (!r.line(sts[i])) return false;
  for (int k = 0; k < ITEM; ++k)
    if (!r.seen.test(std::size_t(k)))
      return missing(r.name(Field(k)) + " assignment in Initmenu", sts[init].line());

  std::size_t open = make;
  for (std::size_t i = menuproc + 1; i < make; ++i)
    if (isopenwin(sts[i], lang)) {
      open = i;
      break;
    }
  if (open == make)
    return missing(lang == Grammar::Basic ? "CALL Openwin(...)" : "openwin(...) call", sts[menuproc].line());
  if (!readopenwin(sts[open], lang, out.win, fault)) return false;
  for (std::size_t i = open + 1; i < make; ++i)
    if (istitlewin(sts[i], lang) && !readtitlewin(sts[i], lang, out.win, fault)) return false;

  // The item count, the items and the case arms must agree.
  const int n = out.menu.itemcount();
  std::bitset<16> want;
  for (int i = 1; i <= n && i <= 15; ++i) want.set(std::size_t(i));
  const std::string count = r.name(ITEMCOUNT) + " is " + std::to_string(n) + ", but ";
  int k = 0;
  if (r.items != want || n > 15) {
    std::string list = numberlist(r.items, "", k);
    fault = {r.countline, count + (k == 0   ? "no item is set"
                                   : k == 1 ? "only item " + list + " is set"
                                            : "items " + list + " are set")};
    return false;
  }
  std::bitset<16> arms;
  std::string extra;
  for (std::size_t i = make + 1; i < end; ++i) {
    int label = 0;
    if (!armlabel(sts[i], lang, label)) continue;
    if (label >= 1 && label <= 15)
      arms.set(std::size_t(label));
    else
      extra = std::to_string(label);  // one is enough to say what is wrong
  }
  if (arms != want || !extra.empty()) {
    std::string list = numberlist(arms, extra, k);
    const std::string arm = dialectof(lang)->armname;
    fault = {r.countline, count + (k == 0   ? "there is no " + arm + " for an item"
                                   : k == 1 ? "there is only a " + arm + " for " + list
                                            : "the " + arm + "s are for " + list)};
    return false;
  }
  return true;
}

namespace {

// The statement that ends a program: "end." in Pascal, END alone in Basic.
bool isprogramend(const Statement& st, Grammar lang) {
  LineScan s(st);
  if (!s.keyword("end")) return false;
  return lang == Grammar::Basic ? s.atend() : s.sym('.') && s.atend();
}

}  // namespace

bool findprogram(const Statements& sts, Grammar lang, std::size_t& first,
                 std::size_t& last) {
  // Its Initmenu; else its makevmenu call, so that a menu program that lost
  // its Initmenu is refused as such rather than read as its window.
  std::size_t init = sts.size();
  for (std::size_t i = sts.size(); i-- > 0 && init == sts.size();)
    if (isinitmenu(sts[i], lang)) init = i;
  for (std::size_t i = sts.size(); i-- > 0 && init == sts.size();)
    if (ismakevmenu(sts[i], lang)) init = i;
  if (init == sts.size()) return false;
  first = 0;
  for (std::size_t i = init; i-- > 0;)
    if (isprogramend(sts[i], lang)) {
      first = i + 1;
      break;
    }
  last = sts.size();
  for (std::size_t i = init + 1; i < sts.size(); ++i)
    if (isprogramend(sts[i], lang)) {
      last = i + 1;
      break;
    }
  return true;
}
