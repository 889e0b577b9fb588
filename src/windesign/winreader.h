// The window statements read back: an openwin line and its titlewin lines,
// Pascal or Basic, as the statement generator writes them and as a person
// may have retouched them (letter case, blanks, an edited number).
#pragma once
#include <string_view>
#include <vector>

#include "shared/dialect.h"
#include "windesign/stmtscan.h"
#include "windesign/winparams.h"

// The line is an openwin (titlewin) statement, with or without CALL; its
// arguments are not looked at.
bool isopenwin(std::string_view line);
bool istitlewin(std::string_view line);
// The language a statement is in: the one whose statement prefix (CALL)
// begins it, else the one whose statements have none.
const Dialect& statementdialect(std::string_view line);

// Fields row to zoom of `p` from an openwin statement.
bool readopenwin(std::string_view line, int lineno, WinParams& p, ReadFault& fault);
// One title with its colours from a titlewin statement in the language `d`.
bool readtitlewin(std::string_view line, int lineno, const Dialect& d, WinParams& p,
                  ReadFault& fault);

// The last window of windows.txt: its last openwin line and every titlewin
// line after it, in the language of that openwin line, which `dialect`
// points at after the call. `lines` are the whole file.
// False with a fault when the file holds no openwin line or one cannot be
// read; the screen background, which the statements do not carry, is 0.
bool readwindows(const std::vector<std::string_view>& lines, WinParams& p, const Dialect*& dialect,
                 ReadFault& fault);
