// The menu program generators: the text of a complete Pascal or Basic
// menu program for the menu in `menuparams` shown in the window in
// `winparams`, and the save forms that append it to a file.
#pragma once
#include <string>
#include <vector>

#include "menudesign/menuparams.h"
#include "shared/dialect.h"
#include "windesign/winparams.h"

// The program's lines, without line ends, in the order they are written.
std::vector<std::string> pasmenulines(const MenuParams& m, const WinParams& w,
                                      const std::string& suffix);
std::vector<std::string> basmenulines(const MenuParams& m, const WinParams& w,
                                      const std::string& suffix);

// The Basic sub name's letter case: the first character upper-cased, every
// later capital lower-cased (letters a to z only).
std::string basname(const std::string& name);
// The one-letter prefix of the Basic variables: 32 codes above the name's
// upper-cased first character, so a letter gives itself in lower case.
// An empty name gives 'm', and so does a name whose prefix would be f or F
// (no variable may begin with FN, which Basic keeps for DEF FN functions).
char menuprefix(const std::string& name);

// The save forms.
void writepasmenu();
void writebasmenu();

// A menu program writer: the language it writes, the program's lines and
// its save form. There is one for each output language.
struct MenuWriter {
  const Dialect* dialect;
  std::vector<std::string> (*lines)(const MenuParams& m, const WinParams& w,
                                    const std::string& suffix);
  void (*saveform)();
};

// The writer of the language `d`; null when there is none.
const MenuWriter* menuwriter(const Dialect& d);
// The program `menuwriter(d)` writes; no lines when there is no writer.
std::vector<std::string> menuprogram(const Dialect& d, const MenuParams& m, const WinParams& w,
                                     const std::string& suffix);
