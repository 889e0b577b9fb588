// Open a generator's output file for appending: a missing file is created
// (an existing one never emptied); any other failure ends the program
// through the runtime error report.
#pragma once
#include <string>

#include "console/textfile.h"

void openappend(TextFile& f, const std::string& name);
