// Open a generator's output file for appending: a missing file is created
// (an existing one never emptied); any other failure ends the program
// through the runtime error report.
#pragma once
#include <string>

#include "console/textfile.h"

// The names came from a file system that matched them without regard to
// letter case: when `name` is missing but a file whose name differs from it
// only in case is there (the one --open read, WINDOWS.TXT beside a save to
// windows.txt), the save appends to that one. Returns the name opened.
std::string openappend(TextFile& f, const std::string& name);

// How the save's message names the file written: in capitals, as the
// system the names come from showed them, unless the name in capitals is
// another file beside it; then as written.
std::string shownname(const std::string& written);
