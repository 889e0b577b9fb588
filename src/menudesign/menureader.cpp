#include "menudesign/menureader.h"

#include <bitset>

#include "windesign/winreader.h"

namespace {

using Lines = std::vector<std::string_view>;

// The declaration of a procedure (Pascal) or SUB (Basic); its name in
// `name`, before the statement end where the language has one.
bool isdecl(std::string_view line, const Dialect& d, std::string& name) {
  LineScan s(line, 0);
  if (!s.keyword(d.procword)) return false;
  std::string_view r = s.rest();
  const std::string_view end = d.end;
  if (!end.empty()) {
    std::size_t semi = r.rfind(end);
    if (semi == std::string_view::npos) return false;
    r = trimblanks(r.substr(0, semi));
  }
  name = std::string(r);
  return true;
}

bool ismakevmenu(std::string_view line) {
  LineScan s(line, 0);
  s.keyword("call");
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

// The suffix after the library's name: between "ZUV" and ".INC" on an
// include line (Basic), or after "ZOK" in a uses clause (Pascal).
bool findsuffix(std::string_view line, const Dialect& d, std::string& suffix) {
  const std::string_view lib = d.libname;
  if (d.includeword) {
    if (findletters(line, d.includeword) == std::string_view::npos) return false;
    std::size_t at = findletters(line, lib);
    if (at == std::string_view::npos) return false;
    std::size_t inc = findletters(line, d.libext, at + lib.size());
    if (inc == std::string_view::npos) return false;
    suffix = std::string(line.substr(at + lib.size(), inc - at - lib.size()));
    return true;
  }
  for (std::size_t at = findletters(line, lib); at != std::string_view::npos;
       at = findletters(line, lib, at + 1)) {
    if (at > 0 && isnamechar(line[at - 1])) continue;
    std::size_t end = at + lib.size();
    while (end < line.size() && line[end] != ';' && line[end] != ',' && line[end] != ' ' &&
           line[end] != '\t')
      ++end;
    suffix = std::string(line.substr(at + lib.size(), end - at - lib.size()));
    return true;
  }
  return false;
}

// How a fault names a call the program lacks: "CALL Openwin(...)" where
// statements begin with a prefix, else "openwin(...) call".
std::string callshown(const Dialect& d, const char* name) {
  if (*d.prefix) return std::string(d.prefix) + name + "(...)";
  return std::string(name) + "(...) call";
}

// The fields Initmenu sets, in the order a fault about a missing one names them.
enum Field { ITEMCOUNT, STARTPOS, CURNTPOS, LIVEITEM, BARTYPE, FLON, HLATTR, FLATTR, NOATTR,
             ITEM, kFields };
const char* const kFieldNames[kFields] = {"itemcount", "startpos", "curntpos", "liveitem",
                                           "bartype",   "flon",     "hlattr",   "flattr",
                                           "noattr",    "item"};

// Reads Initmenu's assignments, one line at a time.
struct InitReader {
  const Dialect& d;
  bool anyprefix;
  MenuProgram& out;
  ReadFault& fault;
  std::bitset<kFields> seen;
  std::bitset<16> items;  // item numbers 1..15 set
  int countline = 0;      // where itemcount is set

  std::string name(Field f) const {
    return std::string(kFieldNames[f]) + (f == LIVEITEM || f == ITEM ? d.textmark : "");
  }

  // The field the assignment on this line sets; the scan is then past its name.
  bool field(LineScan& s, Field& f) const {
    s.blanks();
    if (d.menurecord) {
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
    if (!d.menurecord && s.pos < s.text.size() && (s.text[s.pos] == ' ' || s.text[s.pos] == '\t'))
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
    for (const char* c = d.assign; *c != 0; ++c)
      if (!s.sym(*c)) {
        fault = expected(s, std::string(d.assign) + " after " + what);
        return false;
      }
    return true;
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

  bool line(std::string_view text, int lineno) {
    LineScan s(text, lineno);
    Field f;
    if (!field(s, f)) return true;  // not one of the menu's assignments
    const char quote = d.quote;
    std::string what = name(f);
    std::string str;
    int16 index = 0;
    if (f == ITEM) {
      const char open = d.indexopen, close = d.indexclose;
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
        if (!readquoted(s, quote, MenuParams::kItemCap, what, str, fault)) return false;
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
        if (!readquoted(s, quote, MenuParams::kLiveCap, what, str, fault)) return false;
        out.menu.setliveitem(str);
        break;
      case FLON:
        if (!d.trueword) {
          if (!number(s, MenuParams::FLON, what, 2)) return false;
        } else if (s.keyword(d.trueword)) {
          out.menu.setflon(1);
        } else if (s.keyword(d.falseword)) {
          out.menu.setflon(0);
        } else {
          fault = expected(s, std::string(d.trueword) + " or " + d.falseword + " for flon");
          return false;
        }
        break;
      case HLATTR: if (!attrpair(s, MenuParams::HLFORE, what)) return false; break;
      case FLATTR: if (!attrpair(s, MenuParams::FLFORE, what)) return false; break;
      case NOATTR: if (!attrpair(s, MenuParams::NOFORE, what)) return false; break;
      default: break;
    }
    seen.set(std::size_t(f));
    return true;
  }
};

// A case arm's number: "CASE 3 ..." after the arm word (Basic), else
// "  3 : ..." (Pascal).
bool armlabel(std::string_view line, const Dialect& d, int& label) {
  LineScan s(line, 0);
  if (d.armword && !s.keyword(d.armword)) return false;
  std::string_view t = s.token(":");
  if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  if (!d.armword) {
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
  if (extra.empty() && n.size() > 2 && n.front() == 1 && n.back() == int(n.size()))
    return "1 to " + std::to_string(n.size());
  std::string t;
  for (int v : n) t += (t.empty() ? "" : ", ") + std::to_string(v);
  if (!extra.empty()) t += (t.empty() ? "" : ", ") + extra;
  return t;
}

}  // namespace

bool readmenuprogram(const Lines& lines, std::size_t first, std::size_t last, const Dialect& d,
                     MenuProgram& out, ReadFault& fault, const MenuShape& shape) {
  out = MenuProgram{};
  const std::string where =
      "the menu program of lines " + std::to_string(first + 1) + " to " + std::to_string(last + 1);
  auto missing = [&](const std::string& what) {
    fault = {int(first) + 1, where + " has no " + what};
    return false;
  };
  const char* proc = d.procword;
  std::string name;

  std::size_t init = last;
  for (std::size_t i = first + 1; i < last; ++i)
    if (isdecl(lines[i], d, name) && sameletters(name, shape.init)) {
      init = i;
      break;
    }
  if (init == last)
    return missing(std::string(proc) + " " + (shape.formnames ? "Initmenu" : std::string(shape.init)));
  std::size_t make = last;
  for (std::size_t i = init + 1; i < last; ++i)
    if (ismakevmenu(lines[i])) {
      make = i;
      break;
    }
  if (make == last) return missing(callshown(d, d.programnames.makevmenu));
  // The menu's own procedure is the one that calls makevmenu.
  std::size_t menuproc = make;
  std::string menuname;
  for (std::size_t i = make; i-- > init + 1;)
    if (isdecl(lines[i], d, menuname)) {
      menuproc = i;
      break;
    }
  if (menuproc == make) return missing(std::string(proc) + " that calls makevmenu");

  for (std::size_t i = first + 1; i < init && !out.suffixfound; ++i)
    out.suffixfound = findsuffix(lines[i], d, out.suffix);

  // A name the save form could not hold would not be written back as read.
  auto fits = [&](const std::string& found, std::size_t at, const char* what) {
    if (!shape.formnames || found.size() <= std::size_t(MenuParams::kNameCap)) return true;
    fault = {int(at) + 1, std::string(what) + " is " + std::to_string(found.size()) +
                              " characters long, more than its field holds (15)"};
    return false;
  };
  if (d.menurecord) {
    std::size_t at = init;
    std::string rec;
    for (std::size_t i = first + 1; i < init && at == init; ++i)
      if (isrecorddecl(lines[i], rec)) at = i;
    if (at == init) return missing("menu record (NAME : vmenurec;)");
    if (!fits(rec, at, "the menu record's name") ||
        !fits(menuname, menuproc, "the menu procedure's name"))
      return false;
    out.menu.setprocname(rec);
    out.menu.setmenuname(menuname);
  } else {
    if (!fits(menuname, menuproc, "the menu SUB's name")) return false;
    out.menu.setprocname(menuname);
  }

  InitReader r{d, shape.anyprefix, out, fault, {}, {}, 0};
  for (std::size_t i = init + 1; i < menuproc; ++i)
    if (!r.line(lines[i], int(i) + 1)) return false;
  for (int k = 0; k < ITEM; ++k)
    if (!r.seen.test(std::size_t(k)))
      return missing(r.name(Field(k)) + " assignment in Initmenu");

  std::size_t open = make;
  for (std::size_t i = menuproc + 1; i < make; ++i)
    if (isopenwin(lines[i])) {
      open = i;
      break;
    }
  if (open == make) return missing(callshown(d, d.programnames.openwin));
  if (!readopenwin(lines[open], int(open) + 1, out.win, fault)) return false;
  for (std::size_t i = open + 1; i < make; ++i)
    if (istitlewin(lines[i]) && !readtitlewin(lines[i], int(i) + 1, d, out.win, fault))
      return false;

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
  for (std::size_t i = make + 1; i < last; ++i) {
    int label = 0;
    if (!armlabel(lines[i], d, label)) continue;
    if (label >= 1 && label <= 15)
      arms.set(std::size_t(label));
    else
      extra = std::to_string(label);  // one is enough to say what is wrong
  }
  if (arms != want || !extra.empty()) {
    std::string list = numberlist(arms, extra, k);
    const std::string arm = d.armname;
    fault = {r.countline, count + (k == 0   ? "there is no " + arm + " for an item"
                                   : k == 1 ? "there is only a " + arm + " for " + list
                                            : "the " + arm + "s are for " + list)};
    return false;
  }
  return true;
}
