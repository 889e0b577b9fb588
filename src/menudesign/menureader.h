// A menu program read back: the menu record's values from Initmenu, the
// window from the menu procedure's openwin and titlewin calls, the item
// count checked against the items and the case arms, and the library
// suffix from the uses clause or the include line. Pascal or Basic, as the
// generators write them and as a person may have worked on them: code in
// the case arms and elsewhere, other letter case, blanks and layout,
// comments, edited values.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "menudesign/menuparams.h"
#include "windesign/statements.h"
#include "windesign/stmtscan.h"
#include "windesign/winparams.h"

struct MenuProgram {
  MenuParams menu;      // items, settings, procname (and menuname in Pascal)
  WinParams win;        // the window; screen background 0
  std::string suffix;   // the library suffix the program names
  bool suffixfound = false;
};

// How a menu's parts are named. A menu program has Initmenu and names that
// fit the save form; a generated unit holds several menus in one name
// space, so each has its own set-up procedure and the unit's longer names,
// and in Basic its variables carry the design's name rather than one letter.
struct MenuShape {
  std::string_view init = "initmenu";  // the procedure (SUB) that fills the record
  bool formnames = true;               // record and procedure names must fit the save form
  bool anyprefix = false;              // shared variables: any prefix before a field's name
};

// The statements of one program in `lang`, which lies on lines
// `firstline` to `lastline` (1-based, for a fault that names the program).
bool readmenuprogram(const Statements& sts, Grammar lang, int firstline, int lastline,
                     MenuProgram& out, ReadFault& fault, const MenuShape& shape = {});

// The last program of `lang` among the statements (its Initmenu, or its
// makevmenu call when Initmenu is gone), found by its procedures rather
// than its asterisk lines: [first, last) of `sts`. False when there is none.
bool findprogram(const Statements& sts, Grammar lang, std::size_t& first,
                 std::size_t& last);
