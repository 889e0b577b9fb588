// The window form's geometry rules and the trimming of titles.
#pragma once
#include <string>

#include "windesign/winparams.h"

// Number of the last of the eight geometry rules that fails, 0 when all
// pass; the numbers are those of the messages in `errmsg`.
int16 winerror(const WinParams& p);

// `s` cut after its last character that is not a space.
std::string trimtrail(const std::string& s);
