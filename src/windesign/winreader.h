// The window statements read back: an openwin line and its titlewin lines,
// Pascal or Basic, as the statement generator writes them and as a person
// may have retouched them (letter case, blanks, an edited number).
#pragma once
#include <string_view>
#include <vector>

#include "windesign/stmtscan.h"
#include "windesign/winparams.h"

// The line is an openwin (titlewin) statement, with or without CALL; its
// arguments are not looked at.
bool isopenwin(std::string_view line);
bool istitlewin(std::string_view line);
// The statement begins with CALL, as the Basic dialect writes it.
bool isbasiccall(std::string_view line);

// Fields row to zoom of `p` from an openwin statement.
bool readopenwin(std::string_view line, int lineno, WinParams& p, ReadFault& fault);
// One title with its colours from a titlewin statement; `quote` is the
// dialect's (' or ").
bool readtitlewin(std::string_view line, int lineno, char quote, WinParams& p, ReadFault& fault);

// The last window of windows.txt: its last openwin line and every titlewin
// line after it. `lines` are the whole file; `lang` becomes 'B' or 'P'.
// False with a fault when the file holds no openwin line or one cannot be
// read; the screen background, which the statements do not carry, is 0.
bool readwindows(const std::vector<std::string_view>& lines, WinParams& p, char& lang,
                 ReadFault& fault);
