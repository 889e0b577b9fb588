// --unit OUT.pas|OUT.bi NAME=FILE[:N]...: the named designs as a Pascal
// unit or a Basic include file, written whole. No terminal is needed.
#pragma once
#include <string>
#include <vector>

#include "shared/dialect.h"

// The line for standard error when nothing was written; the exit status.
int writeunit(const std::vector<std::string>& args, std::string& err);

// `name` as a name in a unit of the language `d`: "" when it will do,
// else what is wrong with it.
std::string namefault(const std::string& name, const Dialect& d);
