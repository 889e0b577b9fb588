// The window statements read back: an openwin statement and its titlewin
// statements, Pascal or Basic, as the statement generator writes them and
// as a person may have retouched them (letter case, blanks, comments, an
// edited number, a call over several lines, several on a line).
#pragma once
#include <string_view>
#include <vector>

#include "shared/dialect.h"
#include "windesign/statements.h"
#include "windesign/stmtscan.h"
#include "windesign/winparams.h"

// Past the words that only lead into a statement (Pascal's begin, end,
// else, repeat, and the heads of with, while, for, if and case), so that
// the scan stands on the statement itself.
void skipheads(LineScan& s, Grammar lang);

// Past the word a call statement of `d` begins with (Basic's CALL); true
// when it stands there, or when `d` writes none.
bool prefixed(LineScan& s, const Dialect& d);

// The statement is an openwin (titlewin) call, with CALL in Basic; its
// arguments are not looked at.
bool isopenwin(const Statement& st, Grammar lang);
bool istitlewin(const Statement& st, Grammar lang);

// Fields row to zoom of `p` from an openwin statement.
bool readopenwin(const Statement& st, Grammar lang, WinParams& p, ReadFault& fault);
// One title with its colours from a titlewin statement.
bool readtitlewin(const Statement& st, Grammar lang, WinParams& p, ReadFault& fault);

// The last window of windows.txt: its last openwin statement, in whichever
// language it is written, and every titlewin statement after it. `lines`
// are the whole file; `lang` becomes its grammar. False with a fault when
// the file holds no openwin statement or one cannot be read; the screen
// background, which the statements do not carry, is 0.
bool readwindows(const std::vector<std::string_view>& lines, WinParams& p, Grammar& lang,
                 ReadFault& fault);

// Where each window of windows.txt begins: the line (0-based) of each
// openwin statement and its language; several on one line count once.
struct OpenwinAt {
  std::size_t line;
  Grammar lang;
};
std::vector<OpenwinAt> findopenwins(const std::vector<std::string_view>& lines);
