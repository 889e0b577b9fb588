/*
 * Supplies the Basic and Pascal entries that other code asks for language facts, and the lookups
 * that pick one. An entry is found by its grammar or its menu position, both searches walking the
 * same table in order. The two quoting functions are reached only through an entry's quotetext
 * pointer, so a caller can quote a text without knowing the language.
 */
#include "shared/dialect.h"

namespace {

// An apostrophe inside a Pascal text is doubled ('Don''t'), as the
// compiler reads it.
std::string inapostrophes(std::string_view text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// A double quote cannot stand inside a Basic string: it is joined on as
// CHR$(34), so the line stays valid Basic (say "hi" is "say " + CHR$(34) +
// "hi" + CHR$(34) + "").
std::string indoublequotes(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\" + CHR$(34) + \"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

// The header declares this extern, which gives a const object external linkage. The initialisers
// must keep the order of the struct's members, and a pointer left out becomes null, which for some
// members has a meaning of its own.
const Dialect kBasicDialect{
    .name = "Basic",
    .menupos = 1,
    .menulabel = "Basic ",
    .framestart = "'",
    .frameend = "",
    .grammar = Grammar::Basic,
    .quote = '"',
    .quotetext = indoublequotes,
    .prefix = "CALL ",
    .end = "",
    .windowsnames = {"Openwin", "Titlewin", "FNAttr", "Makevmenu", "Closewin"},
    .programnames = {"Openwin", "Titlewin", "FNAttr", "Makevmenu", "Closewin"},
    .procword = "SUB",
    .assign = "=",
    .indexopen = '(',
    .indexclose = ')',
    .textmark = "$",
    .trueword = nullptr,
    .falseword = nullptr,
    .armword = "CASE",
    .armname = "CASE",
    .menurecord = false,
    .includeword = "$INCLUDE",
    .libname = "ZUV",
    .libext = ".INC",
    .extension = ".bas",
    .defaultname = "TESTMENU",
};

const Dialect kPascalDialect{
    .name = "Pascal",
    .menupos = 2,
    .menulabel = "Pascal",
    .framestart = "{ ",
    .frameend = " }",
    .grammar = Grammar::Pascal,
    .quote = '\'',
    .quotetext = inapostrophes,
    .prefix = "",
    .end = ";",
    .windowsnames = {"Openwin", "Titlewin", "Attr", "Makevmenu", "Closewin"},
    .programnames = {"openwin", "titlewin", "attr", "makevmenu", "closewin"},
    .procword = "procedure",
    .assign = ":=",
    .indexopen = '[',
    .indexclose = ']',
    .textmark = "",
    .trueword = "true",
    .falseword = "false",
    .armword = nullptr,
    .armname = "case arm",
    .menurecord = true,
    .includeword = nullptr,
    .libname = "ZOK",
    .libext = "",
    .extension = ".pas",
    .defaultname = "TESTMENU",
};

namespace {

// The menupos values must run from 1 without gaps or repeats: initmenus stores each label at its
// menupos but takes the item count from the size of this table.
const Dialect* const kDialects[] = {&kBasicDialect, &kPascalDialect};

}  // namespace

std::string Dialect::defaultfile() const {
  // Extensions are kept in lower case, so the joined name is raised here: TESTMENU and .bas give
  // TESTMENU.BAS.
  std::string s = std::string(defaultname) + extension;
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

std::span<const Dialect* const> dialects() { return kDialects; }

// The first match wins, so a second entry with the same grammar would never be found.
const Dialect* dialectof(Grammar grammar) {
  for (const Dialect* d : kDialects)
    if (d->grammar == grammar) return d;
  return nullptr;
}

const Dialect* dialectatmenupos(int16 pos) {
  for (const Dialect* d : kDialects)
    if (d->menupos == pos) return d;
  return nullptr;
}
