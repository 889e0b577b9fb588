// The window statements: one openwin line and a titlewin line for every
// title that is not empty, in Basic ('B') or Pascal ('P').
#pragma once
#include <string>
#include <vector>

#include "windesign/winparams.h"

std::vector<std::string> winstmts(const WinParams& p, char letter);

// Append the statements to "windows.txt" and show the result window.
void writewinstmts(char letter);
