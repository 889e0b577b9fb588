// The output languages, one entry each: what the writers put into the code
// they generate and what the readers of that code look for. A language is
// added by adding an entry here; code that has to tell two languages apart
// asks an entry for the fact it needs, never for the language's name.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "base/types.h"
#include "shared/grammar.h"

// How a window's library calls are spelt in one kind of output.
struct CallNames {
  const char* openwin;
  const char* titlewin;
  const char* attr;       // the attribute function, without its parenthesis
  const char* makevmenu;
  const char* closewin;
};

struct Dialect {
  const char* name;        // for people: "Basic", "Pascal"
  int16 menupos;           // its place in the language menu, from 1
  const char* menulabel;   // its item there

  // A menu program begins and ends with a comment line of asterisks
  // between these two.
  const char* framestart;
  const char* frameend;

  // How its code is cut into statements and comments and its texts read
  // back (windesign/statements.h).
  Grammar grammar;
  char quote;                                     // around a text
  std::string (*quotetext)(std::string_view text);  // a text between quotes
  const char* prefix;      // before each statement
  const char* end;         // after each statement
  CallNames windowsnames;  // in the statements of windows.txt
  CallNames programnames;  // in a menu program

  // The menu program's words and signs, as its writer writes them (the
  // readers take them in any letter case).
  const char* procword;    // a procedure's declaration begins with it
  const char* assign;      // between a variable and its value
  char indexopen, indexclose;  // around an item's number
  const char* textmark;    // after the name of a text variable
  const char* trueword;    // flon's two values; null: flon is a number
  const char* falseword;
  const char* armword;     // before a case arm's number; null: "N :"
  const char* armname;     // what a fault calls a case arm
  // True: the menu is a record whose fields Initmenu sets (its procedure
  // name is the record, its menu name the procedure). False: ten variables
  // named by one prefix letter, shared by the subs; the one name is the sub.
  bool menurecord;
  const char* includeword; // before the library's file name; null: a uses clause
  const char* libname;     // the library's unit or include file, before the suffix
  const char* libext;      // after the suffix

  const char* extension;   // of a program's file, lower case, with its dot
  const char* defaultname; // the file's name when the save form leaves it empty

  std::string quoted(std::string_view text) const { return quotetext(text); }
  // The file a save with an empty file name writes: "TESTMENU.PAS".
  std::string defaultfile() const;
};

// Every output language, in the order of the language menu.
std::span<const Dialect* const> dialects();
// The language whose code is cut by `grammar`.
const Dialect* dialectof(Grammar grammar);
// The language at `pos` in the language menu; null for any other position
// (Esc, Left or Right leave the menu with 0).
const Dialect* dialectatmenupos(int16 pos);

// The entries by name, for the writer of each language and for tests.
extern const Dialect kBasicDialect;
extern const Dialect kPascalDialect;
