// The window statements: one openwin line and a titlewin line for every
// title that is not empty, in one output language. The same lines open the
// window of the menu programs.
#pragma once
#include <string>
#include <vector>

#include "shared/dialect.h"
#include "windesign/winparams.h"

// The attribute function called on two colours: "attr(15,1)".
std::string attrcall(const CallNames& names, int16 fore, int16 back);

// The statements with the library's names spelt as `names` has them.
std::vector<std::string> winstatements(const WinParams& p, const Dialect& d,
                                       const CallNames& names);
// As windows.txt has them.
std::vector<std::string> winstmts(const WinParams& p, const Dialect& d);

// Append the statements to "windows.txt" and show the result window.
void writewinstmts(const Dialect& d);
