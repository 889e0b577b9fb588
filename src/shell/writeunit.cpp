#include "shell/writeunit.h"

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>

#include "base/exitstatus.h"
#include "menudesign/unitwriter.h"
#include "shell/atomicfile.h"
#include "shell/opendesign.h"
#include "quorvane_version.h"

namespace {

// What a unit in one language needs beyond the output language's table:
// how its file is named, which names it takes, what ends its comments.
struct UnitLanguage {
  const Dialect* dialect;
  const char* extensions[2];   // of the file to write, lower case
  const char* what;            // "a Pascal unit"
  const char* idname;          // what a name must be
  bool underscorefirst;        // a name may begin with _
  bool reserved;               // Pascal's reserved words are refused
  bool nofn;                   // FN may not begin a name
  const char* commentends;     // characters a comment cannot hold
  std::vector<std::string> library;  // the library's names the unit calls
};

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Free Pascal's reserved words, in every mode: none may name anything.
const char* const kReserved[] = {
    "absolute", "and", "array", "as", "asm", "begin", "case", "class", "const", "constructor",
    "destructor", "dispinterface", "div", "do", "downto", "else", "end", "except", "exports",
    "false", "file", "finalization", "finally", "for", "function", "goto", "if",
    "implementation", "in", "inherited", "initialization", "inline", "interface", "is", "label",
    "library", "mod", "nil", "not", "object", "of", "on", "operator", "or", "out", "packed",
    "procedure", "program", "property", "raise", "record", "reintroduce", "repeat",
    "resourcestring", "self", "set", "shl", "shr", "string", "then", "threadvar", "to", "true",
    "try", "type", "unit", "until", "uses", "var", "while", "with", "xor"};

// A shell word as typed: quoted when it holds anything but the safe characters.
std::string shellword(const std::string& s) {
  bool plain = !s.empty();
  for (char c : s)
    plain = plain && (letter(c) || digit(c) || std::string_view("_-+=:,./@%").find(c) != std::string_view::npos);
  if (plain) return s;
  std::string t = "'";
  for (char c : s) t += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return t + "'";
}

// Text that goes into the unit's comments: none of the characters that
// would end a comment or a line.
bool commentsafe(const std::string& s, const UnitLanguage& l) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 32 || c == 127 || std::strchr(l.commentends, c)) return false;
  return true;
}

struct Named {
  std::string name, arg;
  std::unique_ptr<NamedDesign> design;
};

const UnitLanguage kUnitLanguages[] = {
    {&kPascalDialect, {".pas", ".pp"}, "a Pascal unit", "a Pascal identifier", true, true, false,
     "{}", {"openwin", "closewin", "titlewin", "makevmenu", "attr", "vmenurec", "integer",
            "boolean", "crt", "system"}},
    {&kBasicDialect, {".bi", nullptr}, "a Basic include file", "a Basic name", false, false, true,
     "", {"openwin", "closewin", "titlewin", "makevmenu", "fnattr"}},
};

const UnitLanguage* unitlanguage(const std::string& ext) {
  for (const UnitLanguage& l : kUnitLanguages)
    for (const char* e : l.extensions)
      if (e && ext == e) return &l;
  return nullptr;
}

const UnitLanguage& unitlanguage(const Dialect& d) {
  for (const UnitLanguage& l : kUnitLanguages)
    if (l.dialect == &d) return l;
  return kUnitLanguages[0];
}

std::string namefault(const std::string& name, const UnitLanguage& l) {
  const std::string shape = std::string(" (a letter") + (l.underscorefirst ? " or _" : "") +
                            " first, then letters, digits and _)";
  bool ok = !name.empty() && (letter(name[0]) || (l.underscorefirst && name[0] == '_'));
  for (char c : name) ok = ok && (letter(c) || digit(c) || c == '_');
  if (!ok) return (name.empty() ? std::string("an empty name") : name) + " is not " + l.idname + shape;
  if (name.size() > 40) return name + " is longer than 40 characters";
  if (l.nofn && lower(name.substr(0, 2)) == "fn")
    return name + " begins with FN, which " + l.dialect->name + " keeps for DEF FN functions";
  if (l.reserved)
    for (const char* r : kReserved)
      if (lower(name) == r) return name + " is a reserved word of " + l.dialect->name;
  return "";
}

}  // namespace

std::string namefault(const std::string& name, const Dialect& d) {
  return namefault(name, unitlanguage(d));
}

int writeunit(const std::vector<std::string>& args, std::string& err) {
  constexpr int kBad = exitstatus::kCannotOpen;
  if (args.size() < 4) {
    err = "--unit needs the file to write and at least one design: "
          "quorvane --unit OUT.pas|OUT.bi NAME=FILE[:N]...";
    return kBad;
  }
  const std::string& out = args[2];
  const std::string base = out.substr(out.rfind('/') + 1);
  const std::size_t dot = base.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : lower(base.substr(dot));
  UnitText u;
  const UnitLanguage* lp = unitlanguage(ext);
  if (!lp) {
    std::string kinds;
    for (const UnitLanguage& l : kUnitLanguages) {
      std::string e;
      for (const char* x : l.extensions)
        if (x) e += (e.empty() ? "" : " or ") + std::string(x);
      kinds += (kinds.empty() ? "" : " or ") + e + " (" + l.what + ")";
    }
    err = out + ": the file to write ends in " + kinds;
    return kBad;
  }
  const UnitLanguage& lang = *lp;
  u.dialect = lang.dialect;
  u.unitname = base.substr(0, dot);
  u.filename = base;
  // A unit is named after its file; an include file has no name.
  if (u.dialect->menurecord) {
    if (std::string why = namefault(u.unitname, lang); !why.empty()) {
      err = out + ": the unit is named after its file, and " + why;
      return kBad;
    }
  }
  if (!commentsafe(out, lang)) {
    err = out + ": the name cannot stand in the unit's comments (a brace or a control character)";
    return kBad;
  }

  // Each NAME=FILE[:N] checked and read before anything is written.
  std::vector<Named> named;
  std::map<std::string, std::string> names;  // lower case -> the argument that has it
  for (std::size_t i = 3; i < args.size(); ++i) {
    const std::string& a = args[i];
    const std::size_t eq = a.find('=');
    if (eq == std::string::npos || eq + 1 == a.size()) {
      err = a + ": expected NAME=FILE or NAME=FILE:N";
      return kBad;
    }
    Named n{a.substr(0, eq), a, std::make_unique<NamedDesign>()};
    if (std::string why = namefault(n.name, lang); !why.empty()) {
      err = a + ": " + why;
      return kBad;
    }
    if (auto it = names.find(lower(n.name)); it != names.end()) {
      err = a + ": the name " + n.name + " is given twice (" + it->second + ")" +
            "; " + u.dialect->name + " does not tell letter case apart";
      return kBad;
    }
    names[lower(n.name)] = a;
    if (!commentsafe(a, lang)) {
      err = a + ": the file's name cannot stand in the unit's comments (a brace or a control character)";
      return kBad;
    }
    readnamed(a.substr(eq + 1), *n.design);
    if (!n.design->error.empty()) {
      err = n.design->error;
      return kBad;
    }
    named.push_back(std::move(n));
  }

  // A unit written over a file it reads from would lose that file, unless
  // the file is itself a generated unit, which is written whole anyway.
  struct stat outst {};
  if (::stat(out.c_str(), &outst) == 0)
    for (const Named& n : named) {
      struct stat st {};
      const DesignSpan& span = n.design->designs.designs[n.design->number - 1];
      if (::stat(n.design->file.c_str(), &st) == 0 && st.st_dev == outst.st_dev &&
          st.st_ino == outst.st_ino && !span.unit) {
        err = n.arg + ": " + out + " is the design's own file, which the unit would replace";
        return kBad;
      }
    }

  // The library the designs name: one unit uses one.
  std::string suffixfrom;
  bool suffixfound = false;
  for (const Named& n : named) {
    const DesignRead& d = n.design->read;
    if (!d.suffixfound) continue;
    if (suffixfound && d.suffix != u.suffix) {
      err = n.arg + ": its program names the library's suffix " + d.suffix + ", but " + suffixfrom +
            " names " + u.suffix + "; the unit uses one library";
      return kBad;
    }
    u.suffix = d.suffix;
    suffixfound = true;
    suffixfrom = n.arg;
  }

  u.generator = "quorvane " QUORVANE_VERSION;
  u.command = "quorvane";
  for (std::size_t i = 1; i < args.size(); ++i) u.command += " " + shellword(args[i]);
  for (const Named& n : named) {
    bool seen = false;
    for (const std::string& f : u.files) seen = seen || f == n.design->file;
    if (!seen) u.files.push_back(n.design->file);
    const DesignRead& d = n.design->read;
    const DesignSpan& span = n.design->designs.designs[n.design->number - 1];
    UnitPart p;
    // A design taken from a unit keeps where it first came from.
    p.marker = span.unit ? *span.unit : UnitMarker{};
    p.marker.name = n.name;
    p.marker.menu = d.menu;
    if (!span.unit) {
      p.marker.number = int(n.design->number);
      p.marker.file = n.design->file;
    }
    p.marker.dialect = d.dialect;
    p.marker.procname = d.menu ? d.menuparams.procname() : "";
    p.marker.menuname = d.menu && d.dialect->menurecord ? d.menuparams.menuname() : "";
    if (!commentsafe(p.marker.procname, lang) || !commentsafe(p.marker.menuname, lang)) {
      err = n.arg + ": the design's names cannot stand in the unit's comments (a brace or a control character)";
      return kBad;
    }
    p.win = d.win;
    p.menu = d.menuparams;
    u.parts.push_back(p);
  }

  // Every name the unit declares, once, and none the library's or the
  // language's own.
  std::map<std::string, std::string> declared;  // lower case -> whose
  std::vector<std::string> library = lang.library;
  if (u.dialect->menurecord) {
    library.push_back(lower(u.dialect->libname + u.suffix));
    library.push_back(lower(u.unitname));
  }
  for (const std::string& l : library) declared[l] = "the library's or the unit's own";
  if (lang.reserved)
    for (const char* r : kReserved) declared[r] = "a reserved word";
  for (std::size_t i = 0; i < u.parts.size(); ++i) {
    for (const std::string& id : partidentifiers(u.parts[i], *u.dialect)) {
      auto [it, fresh] = declared.emplace(lower(id), "design " + u.parts[i].marker.name + "'s");
      if (!fresh) {
        err = named[i].arg + ": the unit would declare " + id + ", which is " +
              (it->second.rfind("design ", 0) == 0 ? "also " + it->second + " name" : it->second) +
              "; choose another name";
        return kBad;
      }
    }
  }

  std::string bytes;
  for (const std::string& l : unitlines(u)) bytes += l + "\r\n";
  std::string why;
  if (!writewhole(out, bytes, why)) {
    err = why;
    return kBad;
  }
  return exitstatus::kOk;
}
