// --list FILE[:N]: the designs a file holds, one a line, numbered as FILE:N
// names them, with what tells each apart. No terminal is needed.
#pragma once
#include <string>
#include <vector>

// The listing for standard output, or the line for standard error; the
// exit status.
int listdesigns(const std::vector<std::string>& args, std::string& out, std::string& err);
